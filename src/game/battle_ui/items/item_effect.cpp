/*
 * Carries out battle items: charges for them, applies them and takes their lasting effects back.
 * SelectAction finds the terms of the item, takes the payment, then runs applyAtOnce and
 * startBuff; CacheBuff runs startBuff alone. endBuff is keyed by effect type, while startBuff is
 * keyed by item. No remaining time is kept here, so the caller has to call endBuff when a buff
 * runs out.
 */
#include "game/battle_ui/items/item_effect.h"

#include "game/economy/store/store_data_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"

#include <algorithm>
#include <array>

namespace game::ItemEffect {
namespace {

constexpr float kItemTimeScale = 10;
// Time goes back to scale 2, not 1, when the speed item ends.
constexpr float kNormalTimeScale = 2;
constexpr float kGoldBuffPercent = 600;
constexpr float kRestoredGoldBuffPercent = 200;
constexpr float kTapFactor = 10;
constexpr float kGoldSackFactor = 1.8f;
constexpr float kGoldSackMinimum = 5000;
constexpr float kLuckyCoinGoldPerStage = 35;
constexpr float kLuckyCoinSkillChance = 40;
/// The party takes a duration of one second as the end of an item's effect.
constexpr float kEndOfEffect = 1;

// DiamondsOrTip differs from Diamonds only when the player has too few: it shows a tip, while
// Diamonds just fails.
enum class Payment { Free, Diamonds, DiamondsOrTip };

struct ItemTerms {
    BattleItem item;
    Payment payment;
    /// Whether its use goes to the analytics.
    bool reported;
};

// An item without a row here cannot be used: SelectAction returns false before any charge.
constexpr std::array kItemTerms{
    ItemTerms{BattleItem::SpeedItem, Payment::DiamondsOrTip, true},
    ItemTerms{BattleItem::GoldItem, Payment::DiamondsOrTip, true},
    ItemTerms{BattleItem::RewardTime, Payment::DiamondsOrTip, true},
    ItemTerms{BattleItem::CoinItem, Payment::Free, true},
    ItemTerms{BattleItem::PromoteRingAtk, Payment::DiamondsOrTip, false},
    ItemTerms{BattleItem::AutoSkillAndLv, Payment::Diamonds, true},
    ItemTerms{BattleItem::DoubleTime, Payment::Diamonds, false},
    ItemTerms{BattleItem::DmgImmunity, Payment::DiamondsOrTip, false},
    ItemTerms{BattleItem::Overalldamage, Payment::DiamondsOrTip, false},
};

bool payFor(const ItemData& item, Payment payment) {
    if (payment == Payment::Free) {
        return true;
    }
    // A balance equal to the price is enough: 100 diamonds pay for a price of 100.
    if (playerCache().m_iCurDiamond < item.m_ConsumeValue) {
        if (payment == Payment::DiamondsOrTip) {
            showShortageTip("TipsDiamond");
        }
        return false;
    }
    GameDateManager::Instance().AddDiamon(-item.m_ConsumeValue);
    return true;
}

// Gives the one-time part of an item. Items not named here have only a lasting part, which
// startBuff handles.
void applyAtOnce(BattleItem item) {
    GameDateManager& state = GameDateManager::Instance();
    if (item == BattleItem::GoldItem) {
        state.AddGold(goldSackWorth());
    } else if (item == BattleItem::CoinItem) {
        // At level 20 the coin gives 20 * 35 = 700 gold. The draw for the reset event comes on top
        // and does not change the gold.
        state.AddGold(static_cast<float>(playerCache().m_iCurLevel) * kLuckyCoinGoldPerStage);
        if (Util::RandomProbability(kLuckyCoinSkillChance)) {
            UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_ResetCD);
        }
    } else if (item == BattleItem::AutoSkillAndLv) {
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_AutoLv, true);
    }
}

/// Starts what lasts of an item; only the gold buff is weaker when it comes back with a restart.
void startBuff(const ItemData& item, float goldPercent) {
    switch (static_cast<BattleItem>(item.m_iItemID)) {
    case BattleItem::SpeedItem:
        engine::time().setScale(kItemTimeScale);
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SpeedStatue, true);
        break;
    case BattleItem::RewardTime:
        GameDateManager::Instance().GetBuff(ItemEffectType::MoreGold, goldPercent);
        break;
    case BattleItem::PromoteRingAtk:
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_RingAtk, kTapFactor);
        break;
    case BattleItem::DoubleTime:
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_DoubleTime, true);
        break;
    case BattleItem::DmgImmunity:
        // The event carries the duration itself; endBuff later sends kEndOfEffect over the same
        // event.
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_DmgImmunity, item.m_ConTime);
        break;
    case BattleItem::Overalldamage:
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_OverallDmg, item.m_ConTime);
        break;
    default:
        break;
    }
}

} // namespace

bool SelectAction(const ItemData& item) {
    const auto* terms = std::ranges::find(kItemTerms, static_cast<BattleItem>(item.m_iItemID), &ItemTerms::item);
    // The end test has to precede the use of terms. payFor stands last because it takes the
    // diamonds, so an unknown item or an empty stock is refused before anything is charged.
    if (terms == kItemTerms.end() || item.m_iItemNum <= 0 || !payFor(item, terms->payment)) {
        return false;
    }
    applyAtOnce(terms->item);
    startBuff(item, kGoldBuffPercent);
    if (terms->reported) {
        GameDateManager::Instance().UseItem(item.m_iItemID);
    }
    return true;
}

void CacheBuff(const ItemData& item) {
    startBuff(item, kRestoredGoldBuffPercent);
}

// Has to stay in step with startBuff: a new lasting item needs a case in both, or its effect is
// never taken back. AtkSpeed, Reduce and Atk are ended here although startBuff starts none of
// them.
void endBuff(ItemEffectType type) {
    switch (type) {
    case ItemEffectType::Time:
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SpeedStatue, false);
        engine::time().setScale(kNormalTimeScale);
        break;
    case ItemEffectType::MoreGold:
    case ItemEffectType::AtkSpeed:
    case ItemEffectType::Reduce:
    case ItemEffectType::Atk:
        GameDateManager::Instance().GetBuff(type, 0);
        break;
    case ItemEffectType::RingAtk:
        // Factor 1 replaces the kTapFactor of 10 sent at the start.
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_RingAtk, 1);
        break;
    case ItemEffectType::DoubleTime:
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetTimePer, 1);
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_DoubleTime, false);
        break;
    case ItemEffectType::DmgImmunity:
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_DmgImmunity, kEndOfEffect);
        break;
    case ItemEffectType::Overalldamage:
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_OverallDmg, kEndOfEffect);
        break;
    default:
        break;
    }
}

float goldSackWorth() {
    // If the store function returns 2000, 1.8 * 2000 = 3600 lies below the minimum and the sack
    // holds 5000; for 10000 it holds about 18000.
    return std::max(kGoldSackMinimum, kGoldSackFactor * StoreDataManager::ADGetGoldFunc());
}

} // namespace game::ItemEffect
