/*
 * Shows one reward at a time, a task, an achievement or a battle chest, and pays it out.
 * SetPopupData fills the panel and fixes the kind, which then decides what a tap does. Tasks and
 * achievements close the panel and are claimed: the manager marks them, the reward is granted, and
 * events tell the bubbles to recount. A chest takes one tap to open and another to close. As it
 * was already taken off the player's count when shown, it is also opened if the panel is disabled
 * or the game quits first.
 */
#include "game/economy/missions/ui_popup_panel.h"

#include "engine/base/parse.h"
#include "game/battle_ui/items/fb_item_manager.h"
#include "game/config/language/language_manager.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/ui_new_hint_panel.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// upTo is the highest roll that still wins the prize; the band starts just above the entry before
// it.
struct ChestOdds {
    int upTo;
    OpenTreasureType prize;
};

// Out of 100 rolls, 50 give Gem, 10 Equip, 10 Diamond, 15 Ansab and 15 DestinyCoins. The limits
// must rise, because battleChestPrize does a binary search on them.
constexpr auto kBattleChestOdds = std::to_array<ChestOdds>({
    {50, OpenTreasureType::Gem},
    {60, OpenTreasureType::Equip},
    {70, OpenTreasureType::Diamond},
    {85, OpenTreasureType::Ansab},
    {100, OpenTreasureType::DestinyCoins},
});

/// Of the stage's reward unit.
constexpr float kBattleChestShare = 0.3f;
constexpr int kBattleChestItem = 2004;
/// With this hero the player has more than the party holds.
constexpr std::string_view kSixthHero = "103";

// A single piece is shown without a number.
std::string amountAboveOne(int amount) {
    return amount > 1 ? Util::StringSimple(static_cast<float>(amount)) : "";
}

void introduceHeroSwap() {
    interruptWithHint(HintType::Replace);
    // claimTask tests for 0, so this mark keeps the hint from coming a second time.
    playerCache().m_Replace = 1;
    UIEventMessage::BroadcastEvent(UIEvent::UIEQUSKILL_OpenReplace);
}

void grantTaskReward(const TaskData& task) {
    GameDateManager& state = GameDateManager::Instance();
    PlayerCache& player = playerCache();
    // Empty for names such as "diamond", which is fine for currencies and features. The kinds that
    // call value() below need a number and throw without one.
    const std::optional<int> itemId = engine::parseInt(task.itemID);
    switch (task.type) {
    case TaskType::hero:
        state.UnLockHero(itemId.value());
        break;
    case TaskType::item:
        addCurrency(currencyOf(task), static_cast<float>(task.amount));
        break;
    case TaskType::function:
        // One that names a feature instead of an item only announces it.
        if (itemId) {
            engine::logDebug("商店道具：{}", *itemId);
            FB_ItemManager::Instance().UnLockItem(*itemId);
        }
        break;
    case TaskType::artifact:
        UIEventMessage::BroadcastEvent(UIEvent::UI_UnlockArtifact, itemId.value());
        break;
    case TaskType::legend:
        // Adds one but stops at the limit: one below it becomes the limit, and a count already
        // there stays as it is. Halidom slots are counted in the same way.
        player.m_RuneUnitCount = std::min(player.m_RuneUnitCount, kMostRuneHoles - 1) + 1;
        UIEventMessage::BroadcastEvent(UIEvent::UIRune_UnLockUnit);
        break;
    case TaskType::holy:
        player.m_HalidomCount = std::min(player.m_HalidomCount, kMostHalidomSlots - 1) + 1;
        break;
    case TaskType::legendEquip:
        state.AddRune(itemId.value(), RuneSort::Common);
        break;
    case TaskType::gem:
        state.AddHeroGem(itemId.value(), task.amount);
        break;
    }
}

} // namespace

OpenTreasureType battleChestPrize(int roll) {
    // Finds the first band whose limit is not below the roll: 50 still gives Gem, 51 gives Equip
    // and 86 DestinyCoins. A roll above 100 has no band, and at() throws.
    const auto odds = std::ranges::lower_bound(kBattleChestOdds, roll, {}, &ChestOdds::upTo);
    return kBattleChestOdds.at(odds - kBattleChestOdds.begin()).prize;
}

REGISTER_COMPONENT(UIPopupPanel);

void UIPopupPanel::OnInit() {
    id = UIPanelID::ID_PopupPanel;
    showMode = UIShowMode::M_Spe;
    m_rect = node().at("BG/Image");
    // Noted before any shake has moved the icon, since onEnable puts it back here.
    m_restingPlace = m_rect->localPosition();
    UGUIEventListener::Get(node().at("BG")).onClick.add(this, [this](engine::Node&) { BtnCloseAndGetAward(); });
    bindClick(this, "BG/Image/BtnIcon", &UIPopupPanel::SetClickEvent);
    // Quitting with a closed chest on show would lose it, so it is opened here and the prize
    // saved.
    engine::world().quitting.add(this, [this] {
        if (isLive() && showsClosedChest()) {
            openTreasure();
            GameDateManager::Instance().Save();
        }
    });
}

void UIPopupPanel::onEnable() {
    constexpr float kGrowSeconds = 0.2f;
    engine::Node& icon = *m_rect;
    // An animation that was cut short may have left the icon off its place or half grown, so it is
    // stopped before position and scale are reset.
    engine::killTweens(icon);
    icon.setLocalPosition(m_restingPlace);
    icon.setLocalScale(0.1f);
    // The fourth power makes a slow start and a fast finish: halfway through, the scale is only
    // about 0.16, and at the end it is 1.
    engine::tween(icon, kGrowSeconds, [&icon](float t) { icon.setLocalScale(0.1f + 0.9f * t * t * t * t); })
        .ease(engine::Ease::Linear)
        .realTime();
    // The delay lets the icon reach full size before it shakes.
    engine::shakePosition(icon, 0.5f, 10).delay(kGrowSeconds).realTime();
}

void UIPopupPanel::onDisable() {
    // A chest that was opened by a tap no longer counts as closed, so it is not paid again here.
    if (!node().isDoomed() && showsClosedChest()) {
        openTreasure();
    }
}

bool UIPopupPanel::showsClosedChest() const {
    // m_bIsHidePanel is cleared by fill and set by openTreasure, so for a chest it means that the
    // prize has been paid.
    return m_enumPopupType == PopupType::TreasureChest && !m_bIsHidePanel;
}

void UIPopupPanel::SetPopupData(const TaskData& task) {
    // The claim finds the task again by this id.
    m_id = task.id;
    fill(PopupType::Task, goalText(task), rewardText(task));
    showReward(TaskManager::Instance().rewardIcon(task),
               task.type == TaskType::gem ? fmt::format("+{}", task.amount) : amountAboveOne(task.amount));
}

void UIPopupPanel::SetPopupData(const AchievementData& achievement) {
    // No id is kept, because claimAchievement takes the front of the queue. That is the one shown
    // here, as newly found achievements join at the back.
    fill(PopupType::Achievement, rowName(achievement.id), conditionText(achievement));
    showReward(AchievementManager::Instance().picture(AchievementManager::Picture::Diamonds),
               amountAboveOne(achievement.award));
}

void UIPopupPanel::SetPopupData(TreasureData /*chest*/) {
    // The prize is not drawn yet, so there is nothing to describe or count.
    fill(PopupType::TreasureChest, LanguageManager::Instance().GetText("BattleChest"), "");
    showReward(AchievementManager::Instance().picture(AchievementManager::Picture::Chest), "");
}

void UIPopupPanel::fill(PopupType type, std::string_view title, std::string_view description) {
    m_enumPopupType = type;
    // Type and flag must be set before the prompt is chosen, since showsClosedChest reads both.
    m_bIsHidePanel = false;
    setText(node(), "BG/name/Text", title);
    setText(node(), "BG/tips/Text", description);
    prompt(showsClosedChest() ? "RewardTapToOpen" : "RewardTapToCollect");
}

void UIPopupPanel::prompt(std::string_view key) {
    setText(node(), "BG/Prompt", LanguageManager::Instance().GetText(key));
}

void UIPopupPanel::showReward(engine::Sprite icon, std::string_view amount) {
    m_rect->get<engine::Image>().setSprite(icon);
    setText(*m_rect, "BtnIcon/Amount", amount);
}

void UIPopupPanel::showPrize(engine::Sprite icon, int itemId) {
    showReward(icon, "");
    setText(node(), "BG/tips/Text", LanguageManager::Instance().GetDesc(itemId).m_Name);
}

void UIPopupPanel::SetClickEvent() {
    // The first tap on a chest ends here and leaves the panel open to show the prize. On the next
    // tap the chest is no longer closed, and the panel just closes.
    if (showsClosedChest()) {
        openTreasure();
        playUiSound("UI/btn1");
        return;
    }
    closeWithSound();
    // Runs after closing, so the kind and m_id must outlast the panel's being hidden.
    if (m_enumPopupType == PopupType::Task) {
        claimTask();
    } else if (m_enumPopupType == PopupType::Achievement) {
        claimAchievement();
    }
}

void UIPopupPanel::claimTask() {
    TaskManager& tasks = TaskManager::Instance();
    // Marked before anything is granted, so a second claim of the same task gets null and pays
    // nothing.
    const auto task = tasks.markClaimed(m_id);
    if (!task) {
        return;
    }
    if (task->itemID == kSixthHero && playerCache().m_Replace == 0) {
        introduceHeroSwap();
    }
    grantTaskReward(*task);
    // Sent after the marking, so that the recount no longer includes this task.
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, true);
    tasks.UpdateTaskUI();
    // False redraws the arrow at once, without the two seconds' delay.
    UIEventMessage::BroadcastEvent(UIEvent::Gesture, false);
}

void UIPopupPanel::claimAchievement() {
    auto& ready = *PopupManager::m_achievementDatas;
    // Copies the shared pointer, so the achievement can still be used after it leaves the queue.
    const auto achievement = ready.at(0);
    ready.pop_front();
    AchievementManager::Instance().markClaimed(*achievement);
    // The bubble lowers its count by one on this event, which has to match the single entry
    // removed above.
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, true);
    GameDateManager::Instance().AddDiamon(static_cast<float>(achievement->award));
    AchievementManager::Instance().ChangeAchievementUI();
}

void UIPopupPanel::openTreasure() {
    using Picture = AchievementManager::Picture;
    const AchievementManager& pictures = AchievementManager::Instance();
    // Credits the currency and shows the same amount, so what the player reads is what was added.
    const auto pay = [this](CoinsType currency, engine::Sprite icon, float amount) {
        addCurrency(currency, amount);
        showReward(icon, Util::StringSimple(amount));
    };

    // Set before the prize is drawn, so that closing the panel or quitting from here on does not
    // open the chest again.
    m_bIsHidePanel = true;
    prompt("RewardTapToClose");
    switch (battleChestPrize(engine::random().integer(1, 101))) {
    case OpenTreasureType::Gem:
        pay(CoinsType::gold, pictures.picture(Picture::Gold),
            std::trunc(StoreDataManager::ADGetGoldFunc() * kBattleChestShare));
        break;
    case OpenTreasureType::Equip: {
        // One piece of equipment is asked for, and its id supplies both the picture and the name.
        const int equipmentId = GameDateManager::Instance().RandEqu(1, 0).at(0).id;
        showPrize(Util::LoadAllTexture(Define::EquipIconPath, equipmentId), equipmentId);
        break;
    }
    case OpenTreasureType::Diamond:
        pay(CoinsType::diamond, pictures.picture(Picture::Diamonds),
            static_cast<float>(engine::random().integer(3, 8)));
        break;
    case OpenTreasureType::Ansab:
        pay(CoinsType::ansab, TaskManager::Instance().currencyIcon(CoinsType::ansab),
            std::trunc(StoreDataManager::ADGetMysteryStoneFunc() * kBattleChestShare));
        break;
    // Takes the DestinyCoins band: one piece of item 2004, shown by name with the LuckyCoin
    // picture.
    default:
        FB_ItemManager::Instance().AddItem(kBattleChestItem, 1);
        showPrize(pictures.picture(Picture::LuckyCoin), kBattleChestItem);
        break;
    }
}

} // namespace game
