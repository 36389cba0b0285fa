/*
 * Shows the advert offers, keeps their buttons in step with cool-downs and video loading, and pays
 * an offer once its video was watched. Seven offers come from one table whose index also selects
 * the slot, while holy debris has its own row, button and counter. Opening the panel rolls the
 * currency amounts and writes the descriptions; each update then refreshes the countdowns and
 * after them the buttons. A grant arrives from the base class, is counted, paid and followed by a
 * floating icon.
 */
#include "game/economy/adverts/ui_advertising_panel.h"

#include "game/battle_ui/items/buff_time.h"
#include "game/economy/adverts/ads.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/social_api.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"

#include <algorithm>

namespace game {
namespace {

// The order matters: entry i belongs to slot i and to child i of the scroll content. Moving an
// entry without its row would put the wrong name, cool-down and payment on a button. An entry
// without a fifth value is a currency.
constexpr auto kAdvertOffers = std::to_array<UIAdvertisingPanel::Offer>({
    {ADSWatchType::AddAtk, 700001, ADType::atk, CoinsType::atk, ItemEffectType::Atk},
    {ADSWatchType::AddReduceHurt, 700002, ADType::def, CoinsType::def, ItemEffectType::Reduce},
    {ADSWatchType::AddDiamon, 700003, ADType::diamond, CoinsType::diamond},
    {ADSWatchType::AddPurDiamon, 700004, ADType::ansab, CoinsType::ansab},
    {ADSWatchType::AddYeDiamon, 700005, ADType::spar, CoinsType::spar},
    {ADSWatchType::AddGold, 700006, ADType::gold, CoinsType::gold},
    {ADSWatchType::AddAtkSpeed, 700007, ADType::atkSpeed, CoinsType::atkSpeed, ItemEffectType::AtkSpeed},
});

constexpr int kDebrisOfferId = 700008;
constexpr int kViewsPerDebris = 10;
/// In game time, while the cool-downs run on real time.
constexpr float kAdvertBuffSeconds = 300;
constexpr Range<int> kLesserBuffPercent{10, 30};
constexpr float kLeastAdvertGold = 1000;

// Passes `high + 1` as the upper bound, so {10, 30} is drawn with 10 and 31. The result is a whole
// number held in a float, as the slots store it.
float rollAdvertAmount(Range<int> range) {
    return static_cast<float>(engine::random().integer(range.low, range.high + 1));
}

} // namespace

REGISTER_COMPONENT(UIAdvertisingPanel);

void UIAdvertisingPanel::OnInit() {
    id = UIPanelID::ID_AdvertisingPanel;
    showMode = UIShowMode::M_Hint;

    const engine::Node& rows = node().at("Window/Scroll/Content");
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // Rows are taken by position, so the first children of the content must be the seven table
        // offers in table order. The debris row is found by name instead.
        engine::Node& row = rows.child(static_cast<int>(i));
        m_slots[i] = {row.get<engine::Button>("Button"), row.get<engine::Text>("Button/Text"), row.at("Button/Watch"),
                      row};
    }
    m_objItem = rows.at("HolyDebris");
    m_btnHolyDebris = m_objItem->get<engine::Button>("Button");
    BindLinsten();

    bindClick(this, "Window/CloseBtn", &UIAdvertisingPanel::closeWithSound);
    UGUIEventListener::Get(node().at("BG")).onClick.add(this, [this](engine::Node&) { closeWithSound(); });
    UIEventMessage::AddListenr(UIEvent::UIADV_SetAdv, this, &UIAdvertisingPanel::SetAdv);
    listenToAdverts();
}

void UIAdvertisingPanel::BindLinsten() {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        m_slots[i].button->onClick.add(this, [this, i] { watchAdvert(kAdvertOffers[i].watchType); });
    }
    m_btnHolyDebris->onClick.add(this, [this] { watchAdvert(ADSWatchType::HolyDebris); });
}

void UIAdvertisingPanel::onEnable() {
    // The debris offer appears only once the highest level reached meets the unlock level, and
    // this is checked again at every opening.
    m_objItem->setActive(playerCache().m_HistoryLevel >= StoreDataManager::Instance().m_funUnlockData.holy);
    UpdateLang();
    SetUIPoint();
    UpdateTips();
    // Run once here so that the panel opens with current countdowns and button states instead of
    // those from its last showing.
    onUpdate();
}

// The countdowns go first because `SetADBtn` reads the `cooling` flags that they set.
void UIAdvertisingPanel::onUpdate() {
    UpdateCountDown();
    SetADBtn();
}

void UIAdvertisingPanel::UpdateLang() {
    showLanguageChild(node().at("Window/Title"));
}

void UIAdvertisingPanel::SetUIPoint() {
    rewindList(node().get<engine::ScrollView>("Window/Scroll"));
}

void UIAdvertisingPanel::UpdateTips() {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Offer& offer = kAdvertOffers[i];
        setText(*m_slots[i].row, "Name", rowName(offer.id));
        // One call yields both the range in the text and the amount to be paid, so for a currency
        // the two rest on the same stage even if the stage changes before the video ends.
        setText(*m_slots[i].row, "Tips", filledWith(rowTips(offer.id), rollOffer(offer, m_slots[i].amount)));
    }
    setText(*m_objItem, "Name", rowName(kDebrisOfferId));
    setText(*m_objItem, "Tips", rowTips(kDebrisOfferId));
    showDebrisCount();
}

// Only currencies write `amount`. Buffs leave it alone, because their percent is drawn in
// `grantBuff` when the video has been watched; of these only attack names a range here, and the
// others return an empty text.
std::string UIAdvertisingPanel::rollOffer(const Offer& offer, float& amount) {
    const int stage = playerCache().m_iCurLevel;
    switch (offer.icon) {
    case CoinsType::atk: {
        const Range<int> percent = advertAttackPercent(stage);
        return fmt::format("{}%-{}%", percent.low, percent.high);
    }
    case CoinsType::diamond: {
        const Range<int> diamonds = advertDiamonds(stage);
        amount = rollAdvertAmount(diamonds);
        return fmt::format("{}-{}", diamonds.low, diamonds.high);
    }
    case CoinsType::ansab:
    case CoinsType::spar: {
        const float usual = offer.icon == CoinsType::ansab ? stagePurpleDiamonds(stage) : stageYellowDiamonds(stage);
        const int low = engine::toInt(0.8f * usual);
        const int high = engine::toInt(1.2f * usual);
        // The `- 1` cancels the `+ 1` in `rollAdvertAmount`. A usual amount of 100 gives low 80
        // and high 120, and the draw is made with the bounds 80 and 120.
        amount = rollAdvertAmount({low, high - 1});
        return fmt::format("{}-{}", low, high);
    }
    case CoinsType::gold: {
        // The floor keeps early stages worth watching for: a stage worth 300 gold counts as 1000,
        // so the roll lies between 800 and 1200.
        const float usual = std::max(kLeastAdvertGold, stageGold(stage));
        amount = engine::random().real(0.8f * usual, 1.2f * usual);
        return fmt::format("{}-{}", Util::StringSimple(0.8f * usual), Util::StringSimple(1.2f * usual));
    }
    default:
        return {};
    }
}

void UIAdvertisingPanel::UpdateCountDown() {
    const FreeChetsCoolDown& coolDowns = FreeChetsCoolDown::Instance();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const ADType type = kAdvertOffers[i].coolDown;
        // The last second runs out during the video.
        const int wait = coolDowns.isCooling(type) ? engine::toInt(coolDowns.secondsLeft(type)) - 1 : 0;
        // With 61 seconds left the slot shows 60; with 1 left the wait is 0 and the slot already
        // counts as cooled down.
        CoolDownCount(m_slots[i], wait);
    }
}

// The countdown and the label take turns on the button: one is blank or hidden while the other
// shows. Zero and negative waits both mean ready.
void UIAdvertisingPanel::CoolDownCount(Slot& slot, int seconds) {
    slot.cooling = seconds > 0;
    slot.countdown->setText(slot.cooling ? clockText(seconds) : "");
    slot.label->setActive(!slot.cooling);
}

void UIAdvertisingPanel::SetADBtn() {
    const bool videoReady = *ADS::m_bIsRewardADSReady;
    for (const Slot& slot : m_slots) {
        slot.button->setInteractable(videoReady && !slot.cooling);
    }
    // Debris has no cool-down, so a loaded video is all that it needs.
    m_btnHolyDebris->setInteractable(videoReady);
}

void UIAdvertisingPanel::showDebrisCount() {
    setText(*m_objItem, "Count", fmt::format("{}/{}", playerCache().m_iHolyDebrisCount, kViewsPerDebris));
}

void UIAdvertisingPanel::grantOffer(ADSWatchType watched) {
    if (watched == ADSWatchType::HolyDebris) {
        grantDebris();
        return;
    }
    // The position in the table is also the slot's index. An offer that is in neither the table
    // nor the debris branch gives the end position, and `at` throws before anything is counted or
    // paid.
    const auto slot = std::ranges::find(kAdvertOffers, watched, &Offer::watchType) - kAdvertOffers.begin();
    const Offer& offer = kAdvertOffers.at(slot);
    // A reference, because `grantBuff` writes the drawn percent through it and the award icon then
    // shows that value.
    float& amount = m_slots.at(slot).amount;

    countView(offer.id);
    bool granted = true;
    if (offer.buff == ItemEffectType::Null) {
        addCurrency(offer.icon, amount);
    } else {
        granted = grantBuff(offer, amount);
    }
    // A buff that was refused because it is still running must not start a cool-down. Currencies
    // are always granted.
    if (granted) {
        FreeChetsCoolDown::Instance().ADCurTimeLinsten(offer.coolDown);
    }
    startRoutine(AwardUIShow(offer.icon, amount, {}));
}

void UIAdvertisingPanel::countView(int offerId) {
    const int views = ++m_views[offerId];
    AnalyticsAPI::Instance().LogWatchADS(playerCache().m_iCurLevel, offerId, views);
    SocialAPI::LogWatchADS(playerCache().m_iCurLevel, offerId, views);
}

bool UIAdvertisingPanel::grantBuff(const Offer& offer, float& percent) {
    // The insertion is both the test and the mark: it fails if the buff is already in the set, and
    // then nothing is drawn or applied.
    if (!m_BuffData.insert(offer.buff).second) {
        return false;
    }
    // The attack range follows the current stage, while the other buffs draw from the fixed 10 to
    // 30 percent.
    percent = rollAdvertAmount(offer.buff == ItemEffectType::Atk ? advertAttackPercent(playerCache().m_iCurLevel)
                                                                 : kLesserBuffPercent);
    GameDateManager::Instance().GetBuff(offer.buff, percent);
    BuffTime::show(std::make_shared<ItemData>(ItemData{.m_IeType = offer.buff, .m_ConTime = kAdvertBuffSeconds}));
    return true;
}

void UIAdvertisingPanel::grantDebris() {
    countView(kDebrisOfferId);
    int& views = playerCache().m_iHolyDebrisCount;
    // The stored count runs from 0 to 9. The view that finds 9 is the tenth: it pays one piece and
    // sets the count back to 0, so the row goes from 9/10 to 0/10.
    if (views >= kViewsPerDebris - 1) {
        const HolyData debris = StoreDataManager::Instance().drawDebrisGift();
        GameDateManager::Instance().AddHalidomdebris(debris.itemID, 1);
        startRoutine(AwardUIShow(CoinsType::holyDebris, 1, debris));
        views = 0;
    } else {
        ++views;
    }
    showDebrisCount();
}

// Takes the ended buff out of the running set; until then `grantBuff` refuses that type.
void UIAdvertisingPanel::SetAdv(const std::shared_ptr<ItemData>& item) {
    m_BuffData.erase(item->m_IeType);
}

engine::Routine UIAdvertisingPanel::AwardUIShow(CoinsType type, float amount, HolyData debris) {
    constexpr float kRise = 200;
    constexpr float kLeft = -60;
    co_await engine::realSeconds(0.5f);

    engine::Node& icon = CoinsAnimation::Instance().takeIcon(type, *node().parent());
    icon.setLocalPosition({kLeft, kRise, 0});
    icon.setLocalScale(1.6f);
    // Relies on the order of `CoinsType`: everything from `atk` onwards gets a percent sign, so a
    // new currency must be declared before it.
    const bool isBuff = type >= CoinsType::atk;
    setText(icon, "Text", fmt::format("+{}{}", Util::StringSimple(amount), isBuff ? "%" : ""));
    setShown(icon, "Text", true);
    CoinsAnimation::showDebris(icon, debris, true);

    engine::tweenValue(icon, 0.0f, kRise, 2,
                       [&icon](float y) {
                           icon.setLocalPosition({kLeft, y, 0});
                       })
        .realTime()
        .delay(0.5f)
        .onComplete(icon, [&icon, debris] {
            // The icon goes back to a pool, so its debris picture, text and scale are undone
            // first; otherwise the next user would get it enlarged. `debris` is captured by value
            // because this routine has ended by then and its parameters are gone.
            CoinsAnimation::showDebris(icon, debris, false);
            setShown(icon, "Text", false);
            icon.setLocalScale(1);
            PoolManager::Instance().Recycle(icon);
        });
}

} // namespace game
