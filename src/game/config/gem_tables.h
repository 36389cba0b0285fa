// The tables of gem kinds, gem levels and suit bonuses.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/gem_data.h"
#include "game/records/gem_suit.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GemDataCache : public SceneTable<GemDataCache> {
public:
    void LoadGemDataConfigDataOnXml(const std::string& filePath);
    /// The stored row with its secondary properties rolled anew; null for an unknown id.
    /// Copy it before keeping it.
    std::shared_ptr<GemData> GetGemData(int id);

    std::vector<std::shared_ptr<GemData>> m_GemDataList;
};

class GemSuitDataCache : public SceneTable<GemSuitDataCache> {
public:
    void LoadGemSuitDataConfigDataOnXml(const std::string& filePath);
    /// Copies of a gem kind's rows, in table order.
    std::vector<GemSuitpProp> GetSuitPropData(int gemId) const;

    std::vector<GemSuitpProp> GemSuitPropList;
};

class GemUpDataCache : public SceneTable<GemUpDataCache> {
public:
    void LoadGemUpDataConfigDataOnXml(const std::string& filePath);
    /// The price of leaving a level; 0 if it has no row.
    float GetLvCost(int level) const;
    /// Gives `property` its value at a level. An unknown level or property leaves it unchanged.
    void GetLvValue(int level, HeroGeneraProp& property) const;

    std::vector<GemUpEntry> m_GemUpDataList;
};

class CfgSuitCache : public SceneTable<CfgSuitCache> {
public:
    void LoadSuitEntrybyXml(const std::string& filePath);
    /// All zero for an unknown id.
    GemSuit GetSuitEntryByID(int id) const;
    SkillCfgData GetSuitSkillBySuitID(int id) const;

    std::vector<GemSuit> m_SuitDataList;
};

} // namespace game
