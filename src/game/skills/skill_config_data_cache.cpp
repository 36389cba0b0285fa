/*
 * Flattens a two-level table, with skills nested under heroes, into one list of records in file
 * order. Loading adds to whatever the list holds, and a hero's rows are then picked out by a walk
 * over the whole list.
 */
#include "game/skills/skill_config_data_cache.h"

#include "engine/scene/scene_local.h"
#include "game/config/table_reader.h"

#include <algorithm>
#include <iterator>

namespace game {

SkillConfigDataCache& SkillConfigDataCache::Instance() {
    static engine::SceneLocal<SkillConfigDataCache> _instance;
    return *_instance;
}

void SkillConfigDataCache::LoadSkillConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "SkillConfig");
    for (const TableNode& hero : table.rows()) {
        for (const TableNode& skill : hero.children()) {
            SkillCfgData row;
            // The hero element's id goes in first; the skill's own `HeroID` column is read into
            // the same member afterwards.
            row.m_iHeroID = hero.attribute("m_iHeroID").asInt();
            row.m_iSkillID = skill.key("SkillID");
            readColumns(skill, {{"UnLockLv", row.m_iLimitLV},
                                {"HeroID", row.m_iHeroID},
                                {"order", row.m_iSortOrder},
                                {"Unlock", row.m_iSkillIsUnlock},
                                {"Cannot", row.m_iSkillIsUpgrade},
                                {"SkillDesc", row.m_strDesc}});
            appendUnlessRepeated(m_SkillDataList, std::move(row));
        }
    }
}

// The rows are copied, and a hero without rows gives an empty list.
std::vector<SkillCfgData> SkillConfigDataCache::GetHeroSkill(int nid) const {
    std::vector<SkillCfgData> rows;
    std::ranges::copy_if(m_SkillDataList, std::back_inserter(rows),
                         [&](const SkillCfgData& row) { return row.m_iHeroID == nid; });
    return rows;
}

} // namespace game
