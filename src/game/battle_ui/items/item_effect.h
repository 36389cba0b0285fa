// What each battle item does when it is used, when its buff comes back after a restart, and when the buff ends.
#pragma once

#include "game/records/item_data.h"

namespace game {

enum class BattleItem {
    SpeedItem = 2001,
    GoldItem = 2002,
    RewardTime = 2003,
    CoinItem = 2004,
    PromoteRingAtk = 2005,
    AutoSkillAndLv = 2006,
    DoubleTime = 2007,
    DmgImmunity = 2008,
    Overalldamage = 2009,
};

inline bool isItem(const ItemData& item, BattleItem kind) {
    return item.m_iItemID == static_cast<int>(kind);
}

namespace ItemEffect {

/// Charges the item's price and applies it. False, with nothing changed, without stock or diamonds.
bool SelectAction(const ItemData& item);
/// Starts again, free of charge, the lasting effect of an item whose buff was saved; a gold buff comes back at +200 %,
/// not the +600 % of a fresh use.
void CacheBuff(const ItemData& item);
void endBuff(ItemEffectType type);

/// What the sack of gold holds at this stage, which its description puts in the middle of a range.
float goldSackWorth();

} // namespace ItemEffect
} // namespace game
