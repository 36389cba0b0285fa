/*
 * Works out chances, gem values, item stats and the price of hero levels, mostly from the config
 * tables. The gem functions change the gem or sum they are given, while GetEquLvData hands out a
 * fresh item. Hero stats are left to the hero itself: GetCurLvProp has it replay its level steps,
 * and ResetHero restores table values before it derives the shown ones again.
 */
#include "game/state/game_rules.h"

#include "engine/base/random.h"
#include "game/config/gear_tables.h"
#include "game/config/gem_properties.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// What the reset reckons a hero's levels to have cost, all at the rates of its first level.
float reckonLevelCost(const HeroMoreData& base, int highLevel, int lowLevel) {
    constexpr int kReckonedSubSteps = 5;
    const auto factor = [&](HeroLvType type) {
        return CfgLvUpHero::Instance()
            .GetHeroUpData(base.m_BaseData.m_iID, type, base.m_BaseData.m_iHighLv)
            .m_fCostCoins;
    };
    // With a price of 10 and a low factor of 1.1, five low steps cost 10, 11, 12, 13 and 14 and
    // leave a price of 15. A high factor of 1.2 then makes the high step cost 18, which is also
    // the first price of the next level.
    float cost = base.m_fLvUpCost;
    float total = 0;
    const auto takeLowSteps = [&](int count) {
        for (int step = 0; step < count; ++step) {
            total += cost;
            cost = roundHalfEven(factor(HeroLvType::Low) * cost);
        }
    };
    for (int level = 1; level < highLevel; ++level) {
        takeLowSteps(kReckonedSubSteps);
        cost = roundHalfEven(factor(HeroLvType::High) * cost);
        total += cost;
    }
    // A hero at level 0 costs nothing, and a low level of 0 or 1 adds no step.
    if (highLevel >= 1) {
        takeLowSteps(lowLevel - 1);
    }
    return total;
}

} // namespace

float roundHalfEven(float value) {
    // nearbyint follows the current rounding mode, so this relies on the default one: 2.5 gives 2
    // and 3.5 gives 4.
    return std::nearbyint(value);
}

bool Util::RandomProbability(float percent) {
    // At 30 percent the rolls 0 to 29 succeed.
    return static_cast<float>(engine::random().integer(0, 100)) <= percent - 1;
}

std::string Util::GetPropDesc(HeroPropertyType property) {
    if (property == HeroPropertyType::Hero_ReduceLvCostPercent) {
        return "升级费用减少 ";
    }
    const GemProperty* known = findGemProperty(static_cast<int>(property));
    return known ? std::string(known->label) : std::string();
}

void Util::GetGemPropPer(int propertyId, float percent, AddPropSum& sum) {
    if (const GemProperty* known = findGemProperty(propertyId)) {
        sum.*known->sum += percent;
    }
}

void Util::addGemTo(const GemData& gem, AddPropSum& sum) {
    GetGemPropPer(gem.m_GemMainProp.m_HeroPropID, gem.m_GemMainProp.m_HeroGeneraPer, sum);
    for (const HeroGeneraProp& property : gem.m_HeroPropList) {
        GetGemPropPer(property.m_HeroPropID, property.m_HeroGeneraPer, sum);
    }
}

GemData& Util::GetRandGemData(GemData& gem) {
    for (HeroGeneraProp& property : gem.m_HeroPropList) {
        const int roll = engine::random().integer(0, 100);
        // The limits are cumulative: with rows up to 10 and 25, a roll of 17 takes the second. So
        // the rows must ascend, and the last must reach the highest roll, since the result is
        // dereferenced. Slots roll independently, and one property may come up twice.
        const auto* rolled = std::find_if(kGemProperties.begin(), kGemProperties.end(),
                                          [&](const GemProperty& known) { return roll <= known.rollsUpTo; });
        property = {.m_HeroPropID = static_cast<int>(rolled->id)};
        GemUpDataCache::Instance().GetLvValue(gem.m_iLevel, property);
    }
    return gem;
}

void Util::setGemLevel(GemData& gem, int level) {
    gem.m_iLevel = level;
    GemUpDataCache::Instance().GetLvValue(level, gem.m_GemMainProp);
    for (HeroGeneraProp& property : gem.m_HeroPropList) {
        GemUpDataCache::Instance().GetLvValue(level, property);
    }
}

float Util::gemRefund(const GemData& gem) {
    // A gem of level 5 is looked up at level 4; levels 1 and 2 both use level 1.
    return GemUpDataCache::Instance().GetLvCost(std::max(gem.m_iLevel - 1, 1));
}

std::shared_ptr<EquData> Util::GetEquLvData(int id, int star) {
    std::shared_ptr<EquData> item = EquipmentDataCache::Instance().GetEquiDataList(id)->Clone();
    if (star <= 1) {
        return item;
    }
    const LvUpData row = *EquiUpDataCache::Instance().GetEquiLvUpData(item->m_iEqHeroID, star);
    item->m_iEquStarLV = row.m_iStartLv;
    item->m_fEquUpValue = static_cast<float>(row.m_iCostOf);
    // The row replaces only what the item already has; a skill level or bonus of zero stays zero
    // at higher stars.
    if (item->m_iEquSkillLV != 0) {
        item->m_iEquSkillLV = row.m_iEquSkillLV;
    }
    if (item->m_fEquAddHp > 0) {
        item->m_fEquAddHp = row.m_fEquAddHp;
    }
    if (item->m_fEquAddDmg > 0) {
        item->m_fEquAddDmg = row.m_fEquAddDmg;
    }
    if (item->m_DefPer > 0) {
        item->m_DefPer = row.m_fEquDenfPer;
    }
    return item;
}

void Util::GetCurLvProp(HeroData& hero, int level) {
    // The steps add to the present stats, so the hero must come in with its table row's values.
    hero.replaySteps(level, 0);
    HeroBaseData& base = hero.m_HeroData.m_BaseData;
    base.m_fHP = base.m_fMaxHP;
    base.m_iHighLv = level;
}

float Util::ResetHero() {
    float total = 0;
    for (const auto& hero : GameDateManager::Instance().m_playerCache.m_AllHeroList) {
        if (!hero->isInParty()) {
            continue;
        }
        HeroMoreData& stats = hero->m_HeroData;
        const HeroMoreData base = CfgHeroDataCache::Instance().GetDataByHeroID(hero->id());
        total += reckonLevelCost(base, stats.m_BaseData.m_iHighLv, stats.m_BaseData.m_iLowLv);

        // The cost above needed the old levels, and InitPanelProp below needs the restored price,
        // HP and damage, so the reset has to sit between them.
        stats.m_BaseData.m_iHighLv = base.m_BaseData.m_iHighLv;
        stats.m_BaseData.m_iLowLv = base.m_BaseData.m_iLowLv;
        stats.m_fLvUpCost = base.m_fLvUpCost;
        stats.m_fCurHeroHP = base.m_fCurHeroHP;
        stats.m_fCurHeroDMG = base.m_fCurHeroDMG;
        // The table's row has no price, and knows nothing of the hero's gear and stars.
        hero->InitPanelProp();
    }
    return total;
}

} // namespace game
