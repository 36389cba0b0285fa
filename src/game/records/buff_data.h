// The timed buffs that items and adverts put on a hero, each in percent.
#pragma once

#include "game/records/item_data.h"

namespace game {

struct BuffData {
    float m_BuffAddGold = 0;
    float m_BuffAddReduceDmg = 0;
    float m_BuffAddAtkSpeed = 0;
    float m_BuffAdddmg = 0;

    void BuffInit() { *this = {}; }

    void SetBuff(ItemEffectType type, float value) {
        switch (type) {
        case ItemEffectType::MoreGold:
            m_BuffAddGold = value;
            break;
        case ItemEffectType::AtkSpeed:
            m_BuffAddAtkSpeed = value;
            break;
        case ItemEffectType::Reduce:
            m_BuffAddReduceDmg = value;
            break;
        case ItemEffectType::Atk:
            m_BuffAdddmg = value;
            break;
        default:
            break;
        }
    }
};

} // namespace game
