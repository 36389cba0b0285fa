// Halidoms: relics pieced together from debris, whose skill every hero runs while they are
// dressed. A timed halidom lends that skill for a while.
#pragma once

#include <algorithm>

namespace game {

inline constexpr int kMostHalidomSlots = 6;

struct HalidomData {
    int m_HalidomID = 0;
    int m_CurLevel = 0;
    int m_MaxLevel = 0;
    bool m_biActive = false;    ///< Dressed.
    int m_MaxHaDebrisCount = 0; ///< Debris that unlocks it.
    int m_CurHadebrisDataCount = 0;
    int m_SkillID = 0;

    /// Up to the target. A dressed halidom is left alone.
    void AddHadebisData(int num) {
        if (!m_biActive) {
            m_CurHadebrisDataCount = std::min(m_CurHadebrisDataCount + num, m_MaxHaDebrisCount);
        }
    }
};

/// One kind of a halidom's debris.
struct HadebrisData {
    int m_HaliDomID = 0;
    int m_HaType = 0;
};

/// A timed halidom lends its halidom's skill at this level.
inline constexpr int kLentHalidomLevel = 1;

struct TimeHalidomData {
    int m_HalidomID = 0;
    int m_SkillID = 0;
    bool IsActive = false; ///< Dressed.
    float m_CurTime = 0;   ///< Seconds left.
};

} // namespace game
