// Swaps a fielded hero for one from the bench. The hero who steps out cannot come back for six minutes of real time.
#pragma once

#include "game/frame/panels/ui_base_panel.h"
#include "game/frame/timepiece.h"

#include <memory>
#include <vector>

namespace game {

class HeroData;
class UIReplaceHeroPanel;

class ReplaceHeroUnit : public engine::Component {
public:
    void ReInit(UIReplaceHeroPanel& panel, std::shared_ptr<HeroData> hero);
    /// Redraws the lock, the party mark and the level.
    void ReplaceHeroStatue();
    void ReplaceCoolDown();

    std::shared_ptr<HeroData> m_hero;

private:
    void ReBtnLinsten();
    void setCooling(bool cooling);
    void showTimeLeft(float seconds);

    engine::Handle<UIReplaceHeroPanel> m_tmpPanel;
    Timepiece::Ptr timepiece;
    bool IsCoolDown = false;
};

class UIReplaceHeroPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

    /// Fields this hero in place of the one for whom the panel was opened.
    void SetReplaceID(int newId);

private:
    int m_replaceID = 0;
    std::vector<engine::Handle<ReplaceHeroUnit>> ReplaceHeroUnits;
};

} // namespace game
