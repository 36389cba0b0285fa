// The four tables about heroes: base stats, level bands, the worth of a stat point and star prices.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/hero_more_data.h"
#include "game/records/lv_up_hero.h"

#include <string>
#include <vector>

namespace game {

class CfgHeroDataCache : public SceneTable<CfgHeroDataCache> {
public:
    void LoadHeroDatabyXml(const std::string& filePath);
    /// All zero for an unknown id.
    HeroMoreData GetDataByHeroID(int id) const;

    std::vector<HeroMoreData> m_HeroDataList;
};

class CfgLvUpHero : public SceneTable<CfgLvUpHero> {
public:
    void LoadLvUpHerobyXml(const std::string& filePath);
    /// The first band that holds the level, else all zero. The sub-step plays no part in the choice.
    LvUpHero GetHeroUpData(int heroId, HeroLvType type, int highLevel, int lowLevel = 0) const;

    std::vector<LvUpHero> m_LvUpHeroList;
};

class CfgHeroAddSP : public SceneTable<CfgHeroAddSP> {
public:
    void LoadAddSPDatabyXml(const std::string& filePath);

    HeroAddSPRatio m_HeroAddSPRatio;
};

class CfgStarUpData : public SceneTable<CfgStarUpData> {
public:
    void LoadItemConfigDataOnXml(const std::string& filePath);
    /// The price of leaving a star level; 0 if it has no row.
    float GetLvCost(int star) const;

    std::vector<StartUpData> m_StartDataList;
};

} // namespace game
