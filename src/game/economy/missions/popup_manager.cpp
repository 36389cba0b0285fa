/*
 * Counts the rewards that wait for the player, draws the counts on three bubbles and opens the
 * reward popup from them. Other code reports changes through UI events, whose flag says whether
 * something was claimed, added or should be delayed. Each handler works out its new count and
 * passes it to redraw, which either updates the bubble at once or first sends an icon flying to
 * it. The popup makes the claim itself and reports back through the same events, so the counts
 * fall only after that. Chests differ: one is taken off as soon as it is shown.
 */
#include "game/economy/missions/popup_manager.h"

#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/missions/ui_popup_panel.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/online/analytics_api.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// The arrow teaches the bubbles with the task of this stage.
constexpr int kFirstTaskStage = 2;

bool canClaim(const std::shared_ptr<TaskData>& task) {
    return isClaimable(*task);
}

// The panel is shown first and then looked up by its id, so callers fill it when it is already
// open.
UIPopupPanel& showRewardPopup() {
    showPanel(UIPanelID::ID_PopupPanel);
    const engine::Handle panel(UIPanelManager::Instance().getUIPanelFromAllDict(UIPanelID::ID_PopupPanel));
    return panel->node().get<UIPopupPanel>();
}

} // namespace

REGISTER_COMPONENT(PopupManager);

void PopupManager::onCreate() {
    // The numbers are the places of the pictures in the fly-in icon and must match the order of
    // its children.
    m_objTaskPopup = {node().at("taskPopup"), 0};
    m_objAchievementPopup = {node().at("achievementPopup"), 1};
    m_objTreasurePopup = {node().at("treasurePopup"), 2};
    m_objGesture = node().at("arrows");
    m_pfbPopup = Util::LoadPrefabs("Mirel/Prefabs/Popup");
    for (const Bubble* bubble : {&m_objTaskPopup, &m_objAchievementPopup, &m_objTreasurePopup}) {
        showCount(*bubble);
    }

    bindClick(this, "taskPopup/Button", &PopupManager::openTask);
    bindClick(this, "achievementPopup/Button", &PopupManager::openAchievement);
    bindClick(this, "treasurePopup/Button", &PopupManager::openTreasure);
    UIEventMessage::AddListenr(UIEvent::UI_Task, this, &PopupManager::updateTasks);
    UIEventMessage::AddListenr(UIEvent::UI_Achievement, this, &PopupManager::updateAchievements);
    UIEventMessage::AddListenr(UIEvent::UI_Treasure, this, &PopupManager::updateTreasure);
    UIEventMessage::AddListenr(UIEvent::Gesture, this, &PopupManager::updateArrow);
}

void PopupManager::onStart() {
    // The battle screen has counted the tasks by now; those that come later wait in their bubble.
    if (*m_iTaskAccomplishCount == 0) {
        *m_bIsTempTaskCount = false;
    }
    // False only draws the chests that the player already has; true would add one.
    updateTreasure(false);
    // Until then new tasks and achievements change their bubbles without a flight. An added chest
    // does not ask for this flag and flies in at once.
    callAfterReal(5, [this] { m_bIsAnima = true; });
}

void PopupManager::onUpdate() {
    // It waits for a guide, and for every dialog: what the popup shows now (a chest is spent from the moment it is
    // shown), or a hint or an opened box that the player is reading.
    if (*m_bIsTempTaskCount && *m_iTaskAccomplishCount > 0 && !GameDateManager::Instance().IsGuideAction &&
        !UIPanelManager::Instance().showsDialog()) {
        openTask();
    }
}

void PopupManager::updateTasks(bool claimed) {
    const int before = *m_iTaskAccomplishCount;
    // Counted afresh each time, so the event needs no number. A rise from 1 to 3 sends one icon,
    // and a claim lowers the count and sends none.
    const auto count = static_cast<int>(std::ranges::count_if(TaskManager::Instance().m_listTaskData, canClaim));
    *m_iTaskAccomplishCount = count;
    if (claimed && count == 0) {
        *m_bIsTempTaskCount = false;
    }
    redraw(m_objTaskPopup, count, count > before && m_bIsAnima);
}

void PopupManager::updateAchievements(bool claimed) {
    if (claimed) {
        // The popup has already taken the achievement out of the queue, so the count only has to
        // follow.
        redraw(m_objAchievementPopup, --*m_iAchievementCount);
        return;
    }
    AchievementManager& achievements = AchievementManager::Instance();
    auto& queue = *m_achievementDatas;
    for (const auto& link : achievements.m_listAchievementData) {
        if (!isReady(*link, playerCache().m_achievementRecord)) {
            continue;
        }
        // A link stays ready until it is claimed and is met again on each scan. This keeps it from
        // being queued twice.
        if (std::ranges::find(queue, link) == queue.end()) {
            queue.push_back(link);
        }
        // The insertion succeeds only for an id that is new to the set, so each unlock is logged
        // once in a run.
        if (achievements.m_listid.insert(link->id).second) {
            AnalyticsAPI::Instance().LogUnlockAchievement(playerCache().m_iCurLevel, link->id);
        }
    }
    const int before = std::exchange(*m_iAchievementCount, static_cast<int>(queue.size()));
    redraw(m_objAchievementPopup, *m_iAchievementCount, *m_iAchievementCount > before && m_bIsAnima);
}

void PopupManager::updateTreasure(bool added) {
    // A reference into the player's data, so the increment changes the stored number and not a
    // copy.
    int& chests = playerCache().m_iFightTreasure;
    if (added) {
        ++chests;
    }
    redraw(m_objTreasurePopup, chests, added);
}

void PopupManager::updateArrow(bool delayed) {
    // Decided when it is drawn, since the task may be claimed during the delay.
    const auto draw = [this] {
        // The arrow shows from stage 2 on, for as long as a task of stage 2 is unclaimed.
        const auto waits = [](const auto& task) { return task->site == kFirstTaskStage && !isClaimed(*task); };
        m_objGesture->setActive(playerCache().m_iCurLevel >= kFirstTaskStage &&
                                std::ranges::any_of(TaskManager::Instance().m_listTaskData, waits));
    };
    if (delayed) {
        callAfterReal(2, draw);
    } else {
        draw();
    }
}

void PopupManager::redraw(Bubble& bubble, int count, bool flyIn) {
    // Stored before the flight, because the icon's arrival draws whatever count the bubble holds
    // by then. A claim made during the flight is therefore not overwritten with an old number.
    bubble.count = count;
    if (flyIn && count > 0) {
        flyTo(bubble);
    } else {
        showCount(bubble);
    }
}

void PopupManager::flyTo(Bubble& bubble) {
    engine::Node& icon = PoolManager::Instance().GetGameObject(PoolKeys::kRewardPopup, m_pfbPopup);
    Util::AddChildToParent(*node().parent(), icon);
    showOnlyChild(icon, bubble.picture);
    engine::moveTo(icon, bubble.node->position(), 1).realTime().delay(0.5f).onComplete(*this, [&icon, &bubble] {
        showCount(bubble);
        PoolManager::Instance().Recycle(icon);
    });
}

// At 0 the bubble is hidden, at 1 it shows without a number, and from 2 on the number appears.
void PopupManager::showCount(const Bubble& bubble) {
    bubble.node->setActive(bubble.count > 0);
    setText(*bubble.node, "Button/amount/Text", std::to_string(bubble.count));
    setShown(*bubble.node, "Button/amount", bubble.count != 1);
}

void PopupManager::openTask() {
    const auto& tasks = TaskManager::Instance().m_listTaskData;
    // The tasks lie in order of stage, so the earliest claimable one is offered first.
    if (const auto task = std::ranges::find_if(tasks, canClaim); task != tasks.end()) {
        showRewardPopup().SetPopupData(**task);
    }
}

void PopupManager::openAchievement() {
    // With nothing queued, a tap only scans for ready achievements; it takes another tap to open
    // one.
    if (m_achievementDatas->empty()) {
        updateAchievements(false);
        return;
    }
    playUiSound("UI/popupWard");
    // The front entry stays in the queue while it is shown. claimAchievement removes it.
    showRewardPopup().SetPopupData(*m_achievementDatas->front());
}

void PopupManager::openTreasure() {
    playUiSound("UI/popupWard");
    showRewardPopup().SetPopupData(TreasureData{});
    // The chest is spent although it is still closed. UIPopupPanel makes up for that by opening it
    // if the panel is left before the player taps.
    --playerCache().m_iFightTreasure;
    updateTreasure(false);
}

} // namespace game
