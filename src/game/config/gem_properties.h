// The ten hero properties that a gem can carry, and all that the game knows about each.
#pragma once

#include "game/records/add_prop_sum.h"
#include "game/records/gem_data.h"
#include "game/records/skills/skill_effects.h"

#include <array>
#include <string_view>

namespace game {

struct GemProperty {
    HeroPropertyType id;
    int rollsUpTo; ///< A secondary property is the first one that a roll of 0 to 99 does not exceed.
    float GemUpEntry::*valueAtLevel;
    float AddPropSum::*sum;
    std::string_view label; ///< Icon name, Chinese and English, joined by '/'.
};

// clang-format off
inline constexpr auto kGemProperties = std::to_array<GemProperty>({
    {HeroPropertyType::Hero_Hurt,            10, &GemUpEntry::m_GemDmgPer,   &AddPropSum::m_DmgPer,      "ATK/伤害/DMG"},
    {HeroPropertyType::Hero_HP,              20, &GemUpEntry::m_GemHpPer,    &AddPropSum::m_HpPer,       "Health/生命/HP"},
    {HeroPropertyType::Hero_DodgeRate,       30, &GemUpEntry::m_DodgePer,    &AddPropSum::m_DodgePer,    "Dodge/闪避/Dodge"},
    {HeroPropertyType::Hero_CritRate,        40, &GemUpEntry::m_CriPer,      &AddPropSum::m_CriPer,      "Crit/暴击/Crit"},
    {HeroPropertyType::Hero_AttackRate,      50, &GemUpEntry::m_AtkSpeedPer, &AddPropSum::m_AtkSpeedPer, "HITSPD/攻速/AttackSpeed"},
    {HeroPropertyType::Hero_SuckBlood,       60, &GemUpEntry::m_AbsorbHpPer, &AddPropSum::m_AbsorbHpPer, "LifeSteal/吸血/LifeSteal"},
    {HeroPropertyType::Hero_MoreGoldRate,    70, &GemUpEntry::m_GoldPer,     &AddPropSum::m_GoldPer,     "COIN/收益/Golds"},
    {HeroPropertyType::Hero_Shield,          80, &GemUpEntry::m_ShieldPer,   &AddPropSum::m_ShieldPer,   "Shield/护盾/Shield"},
    {HeroPropertyType::Hero_PhysicalDefense, 90, &GemUpEntry::m_DefPer,      &AddPropSum::m_DefPer,      "DEF/减伤/Defense"},
    {HeroPropertyType::Hero_CritHurtRate,    99, &GemUpEntry::m_CriDmgPer,   &AddPropSum::m_CriDmgPer,   "CriticalDamage/暴伤/CritDMG"},
});
// clang-format on

/// Null for a property that gems cannot carry.
constexpr const GemProperty* findGemProperty(int id) {
    for (const GemProperty& property : kGemProperties) {
        if (static_cast<int>(property.id) == id) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace game
