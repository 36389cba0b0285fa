// A skill that a halidom or a rune puts on a hero.
#pragma once

namespace game {

struct SpeSkillData {
    int m_SkillID = 0;
    int m_SkiiLv = 0;
    int m_Index = 0; ///< The rune's hole; 0 for a halidom.

    void Init(int id, int level) {
        m_SkillID = id;
        m_SkiiLv = level;
    }

    void Init(int id, int level, int index) {
        Init(id, level);
        m_Index = index;
    }
};

} // namespace game
