/*
 * Shows one row of the popup table and pays currencies, either at once or after an advert. The
 * opener sets m_iFlag first; onEnable copies that row and showRow fills the card by its type.
 * Currency offers are rolled into m_gifts and wait there until grantOffer credits them, whereas
 * the online award is paid while the card is being filled.
 */
#include "game/economy/rewards/ui_dragon_popup_panel.h"

#include "game/battle_ui/hud/ui_game_panel.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kCurrencyKinds = 4;

float rollDragonGift(CoinsType type, int stage) {
    constexpr int kLastStageOfLuck = 251;
    switch (type) {
    case CoinsType::gold:
        // The floor matters only below stage 1, since stage 1 already gives 6 × 500 = 3000.
        return std::max(1000.0f, 6 * stageGold(stage));
    case CoinsType::spar:
        return 2 * stageYellowDiamonds(stage);
    case CoinsType::ansab:
        return 2 * stagePurpleDiamonds(stage);
    default:
        // The roll gives 30 to 50, as its upper end is excluded; later stages get the top without
        // a roll.
        return stage > kLastStageOfLuck ? 50 : static_cast<float>(engine::random().integer(30, 51));
    }
}

} // namespace

REGISTER_COMPONENT(UIDragonPopupPanel);

void UIDragonPopupPanel::OnInit() {
    id = UIPanelID::ID_DragonPopupPanel;
    showMode = UIShowMode::M_Spe;

    m_textTips = node().get<engine::Text>("Window/Tips");
    for (std::size_t place = 0; place < m_imgIcon.size(); ++place) {
        const engine::Node& gift = node().at("Window/Gifts").child(static_cast<int>(place));
        m_imgIcon[place] = gift.get<engine::Image>("Icon");
        m_textCount[place] = gift.get<engine::Text>("Count");
    }
    m_objMask = node().at("Window/Gifts/First/Debris");
    m_btnAds = bindClick(this, "Window/AdsBtn", [this] { watchAdvert(ADSWatchType::DragonRewards); }).node();
    listenToAdverts();
}

void UIDragonPopupPanel::onEnable() {
    offerAdvert(*m_iFlag < kOnlineAwardRow);
    m_textTips->node().setActive(*m_iFlag != kOnlineAwardRow);
    // Copied, so a later change of the flag does not alter what the open popup pays. A flag
    // outside the table throws.
    m_dragonPopupData = StoreDataManager::Instance().m_listDragonPopupData.at(static_cast<std::size_t>(*m_iFlag));
    showRow();
}

void UIDragonPopupPanel::onPointerClick(const engine::PointerEvent& /*event*/) {
    close();
}

void UIDragonPopupPanel::offerAdvert(bool offered) {
    m_btnAds->setActive(offered);
    // The mark and the button exclude each other: an offer is either open or already received.
    setShown(node(), "Window/Received", !offered);
}

void UIDragonPopupPanel::showRow() {
    const DragonPopupType type = m_dragonPopupData.type;
    // The second place belongs to currency rows alone; the other types fill only the first.
    m_imgIcon[1]->node().parent()->setActive(type == DragonPopupType::Coin);
    m_objMask->setActive(type == DragonPopupType::HolyDebris);
    m_textTips->setText(rowName(m_dragonPopupData.id));

    const StoreDataManager& store = StoreDataManager::Instance();
    switch (type) {
    case DragonPopupType::Coin:
        offerCurrencies();
        break;
    case DragonPopupType::Legend:
        showRelic(store.RandomLegend(), "");
        break;
    case DragonPopupType::Holy:
        showRelic(store.RandomHolyDebris(), "");
        break;
    case DragonPopupType::OnlineRewards:
        payOnlineAward();
        break;
    case DragonPopupType::HolyDebris: {
        // The halidom guide pays this gift: it fills the halidom's shards, so the card names as many as that takes.
        const HolyData debris = store.GetHolyData();
        // A debris whose halidom is not found is still shown, but without a number.
        const auto halidom = GameDateManager::Instance().GetHalidomData(debris.itemID);
        showRelic(debris, halidom ? std::to_string(halidom->m_MaxHaDebrisCount) : "");
        break;
    }
    case DragonPopupType::Null:
        break;
    }
}

void UIDragonPopupPanel::offerCurrencies() {
    // Both places draw on one shuffled order instead of choosing a kind separately.
    const std::vector<int> order = StoreDataManager::Shuffle(kCurrencyKinds);
    for (std::size_t place = 0; place < m_gifts.size(); ++place) {
        const auto type = static_cast<CoinsType>(order[place]);
        // Kept for the payment, because the diamond roll would differ if made again. At stage 120,
        // gold is 6 × 120000 = 720000 and purple is 2 × 220 = 440.
        m_gifts[place] = {type, rollDragonGift(type, playerCache().m_iCurLevel)};
        showGift(place, m_gifts[place]);
    }
}

void UIDragonPopupPanel::payOnlineAward() {
    const int stage = playerCache().m_iCurLevel;
    const std::array awards{Gift{CoinsType::gold, 100 * stageGold(stage)},
                            Gift{CoinsType::spar, 4 * stageYellowDiamonds(stage)},
                            Gift{CoinsType::ansab, 4 * stagePurpleDiamonds(stage)}, Gift{CoinsType::diamond, 100}};
    // The flag counts from 1, so 1 means gold. A flag of 0 becomes -1 and wraps to a huge index,
    // which the range check rejects along with anything above 4, so nothing is paid or shown.
    const auto index = static_cast<std::size_t>(*UIGamePanel::m_iAwardFlag - 1);
    if (index < awards.size()) {
        addCurrency(awards[index].type, awards[index].amount);
        showGift(0, awards[index]);
    }
}

void UIDragonPopupPanel::showGift(std::size_t place, const Gift& gift) {
    m_imgIcon.at(place)->setSprite(TaskManager::Instance().currencyIcon(gift.type));
    m_textCount.at(place)->setText(Util::StringSimple(gift.amount));
}

void UIDragonPopupPanel::showRelic(const HolyData& row, std::string_view count) {
    // Relics use the first place, the only one left visible for their types.
    m_imgIcon[0]->setSprite(Util::LoadAllTexture(Define::NewWeaponPath, row.itemID));
    m_textCount[0]->setText(count);
}

// The kind of offer is ignored because this panel starts only one.
void UIDragonPopupPanel::grantOffer(ADSWatchType /*offer*/) {
    ADGetDragonRewards();
}

void UIDragonPopupPanel::ADGetDragonRewards() {
    if (m_dragonPopupData.type == DragonPopupType::Coin) {
        // Credits the stored gifts, so the player gets exactly what the card promised.
        for (const Gift& gift : m_gifts) {
            addCurrency(gift.type, gift.amount);
        }
    }
    m_textTips->setText(rowTips(m_dragonPopupData.id));
    // Takes the button away, so the same offer cannot be watched again while the popup stays open.
    offerAdvert(false);
}

} // namespace game
