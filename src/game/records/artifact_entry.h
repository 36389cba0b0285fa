// A god artifact. The table's rows double as the player's progress, which the save restores.
#pragma once

#include <string>

namespace game {

struct ArtifactEntry {
    int m_iID = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strIcon;
    int m_iLv = 0;
    bool m_deblocking = false; ///< Unlocked.
    bool m_bIsActive = false;
    float m_fGetRate = 0;
    float m_fMinPercent = 0;
    float m_fMaxPercent = 0;
    int m_iSkillID = 0;
};

} // namespace game
