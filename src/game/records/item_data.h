// Battle items, as table rows and as the player's stock, and the buffs that they leave running.
#pragma once

#include <memory>
#include <string>

namespace game {

enum class ItemEffectType {
    Null = 100,
    Time = 101,
    MoreGold = 102,
    AtkSpeed = 103,
    Reduce = 104,
    Atk = 105,
    Switch = 106,
    RingAtk = 107,
    DoubleTime = 108,
    DmgImmunity = 109,
    Overalldamage = 110,
};

enum class ConsumeType { Null = 10, Gold = 11, Diamon = 12 };

struct ItemData {
    int m_iItemID = 0;
    std::string m_ItemName;
    int m_iItemNum = 0; ///< How many the player owns.
    ItemEffectType m_IeType{};
    ConsumeType m_ConType{};
    float m_ConsumeValue = 0; ///< Diamonds per use.
    float m_ConTime = 0;      ///< Seconds that the buff lasts; 0 for an instant item.
    int m_BuffCount = 0;      ///< Charges of a counted buff.
    int m_iReset = 0;
    std::string m_ItemDesc;

    std::shared_ptr<ItemData> Clone() const { return std::make_shared<ItemData>(*this); }
};

/// An item's buff that was still running when the game was saved.
struct ItemBuffCache {
    int m_ItemID = 0;
    ItemEffectType m_Iet{};
    int m_BuffCount = 0;  ///< Charges left.
    float m_CoolDown = 0; ///< Seconds left.
};

} // namespace game
