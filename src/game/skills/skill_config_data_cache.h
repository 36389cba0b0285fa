// The table that lays out each hero's skill tree: which skills, at which places, from which hero level.
// Its rows are skill records with only those members set; a new game builds each hero's skill list from them.
#pragma once

#include "game/records/skills/skill_cfg_data.h"

#include <string>
#include <vector>

namespace game {

class SkillConfigDataCache {
public:
    /// Empty at the start of each scene.
    static SkillConfigDataCache& Instance();

    /// Throws on a malformed table.
    void LoadSkillConfigDataOnXml(const std::string& filePath);
    /// The hero's rows in file order.
    std::vector<SkillCfgData> GetHeroSkill(int nid) const;

    std::vector<SkillCfgData> m_SkillDataList;
};

} // namespace game
