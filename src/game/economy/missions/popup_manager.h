// The three reward bubbles at the edge of the battle screen: claimable tasks, ready achievements and battle chests.
// A tap on one opens the reward popup for the next reward of its kind.
#pragma once

#include "engine/resources/template.h"
#include "engine/scene/scene_local.h"
#include "game/records/mission_rows.h"

#include <deque>
#include <memory>

namespace game {

class PopupManager : public engine::Component {
public:
    static inline engine::SceneLocal<int> m_iTaskAccomplishCount;
    static inline engine::SceneLocal<int> m_iAchievementCount;
    /// Ready achievements in the order found. The popup claims the first.
    static inline engine::SceneLocal<std::deque<std::shared_ptr<AchievementData>>> m_achievementDatas;

    /// Claimable tasks open their popup by themselves, until the last is claimed. On at first, so that the tasks that a
    /// game starts with are handed over without a search; the first frame turns it off when there are none.
    static inline engine::SceneLocal<bool> m_bIsTempTaskCount{true};
    /// Runes were just unlocked; their hint turns this into `m_bIsTempTaskCount`.
    static inline engine::SceneLocal<bool> m_bIsPopupTaskAward;
    /// Halidoms were just unlocked; their hint shows the gift of debris.
    static inline engine::SceneLocal<bool> m_bIsPopupHolyDebrisAward;
    /// The holy store is due for new offers.
    static inline engine::SceneLocal<bool> m_bIsRefreshItem;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    struct Bubble {
        engine::Handle<engine::Node> node;
        /// Its picture among the children of the fly-in icon.
        int picture = 0;
        int count = 0;
    };

    void updateTasks(bool claimed);
    void updateAchievements(bool claimed);
    void updateTreasure(bool added);
    void updateArrow(bool delayed);

    void redraw(Bubble& bubble, int count, bool flyIn = false);
    void flyTo(Bubble& bubble);
    static void showCount(const Bubble& bubble);

    void openTask();
    void openAchievement();
    void openTreasure();

    Bubble m_objTaskPopup;
    Bubble m_objAchievementPopup;
    Bubble m_objTreasurePopup;
    engine::Handle<engine::Node> m_objGesture;
    engine::TemplateRef m_pfbPopup;
    /// False at first, so that what a saved game already had does not fly in.
    bool m_bIsAnima = false;
};

} // namespace game
