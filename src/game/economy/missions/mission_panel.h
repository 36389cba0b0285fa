// Lists the tasks and the achievements in two tabs. It only shows them: rewards are claimed through the bubbles.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace engine {
class ScrollView;
class Toggle;
} // namespace engine

namespace game {

class MissionPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void showChosenTab();
    void filterTasks();

    engine::Handle<engine::Toggle> m_toggleTask;
    engine::Handle<engine::Toggle> m_toggleAchievement;
    /// On hides the claimed tasks.
    engine::Handle<engine::Toggle> m_btnShowOrHide;
    engine::Handle<engine::ScrollView> m_objMissionScroll;
    engine::Handle<engine::ScrollView> m_objMissionScroll2;
};

} // namespace game
