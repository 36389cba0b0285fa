// Shows the reward of a task, an achievement or a battle chest, and grants it on a tap. A chest takes two taps: one
// opens it and one closes the popup.
#pragma once

#include "engine/draw/sprite.h"
#include "game/frame/panels/ui_base_panel.h"
#include "game/records/mission_rows.h"

#include <string_view>

namespace game {

enum class PopupType { Task = 1, Achievement = 2, TreasureChest = 3 };

/// A battle chest. What it holds is rolled when it is opened.
struct TreasureData {};

/// `Gem` pays gold and `DestinyCoins` a battle item; `Spar` is never rolled.
enum class OpenTreasureType { Gem, Equip, Diamond, Ansab, Spar, DestinyCoins };

/// For a roll from 1 to 100.
OpenTreasureType battleChestPrize(int roll);

class UIPopupPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;
    /// A chest is spent from the moment it is shown, so hiding the popup opens it, and so does quitting.
    void onDisable() override;

    void SetPopupData(const TaskData& task);
    void SetPopupData(const AchievementData& achievement);
    void SetPopupData(TreasureData chest);

private:
    void fill(PopupType type, std::string_view title, std::string_view description);
    void showReward(engine::Sprite icon, std::string_view amount);
    /// A chest's prize that has a name instead of an amount.
    void showPrize(engine::Sprite icon, int itemId);
    void prompt(std::string_view key);
    bool showsClosedChest() const;

    void SetClickEvent();
    void BtnCloseAndGetAward() { SetClickEvent(); }
    void claimTask();
    void claimAchievement();
    void openTreasure();

    PopupType m_enumPopupType = PopupType::Task;
    /// The task that is shown.
    int m_id = 0;
    /// The chest has been opened, so the next tap closes.
    bool m_bIsHidePanel = false;
    engine::Handle<engine::Node> m_rect;
    glm::vec3 m_restingPlace{0};
};

} // namespace game
