// A rune, as a table row or owned. Worn in a hero's hole, it gives that hero a legend skill.
#pragma once

#include <memory>

namespace game {

inline constexpr int kMostRuneHoles = 3;

enum class RuneSort { None = 0, Common = 1, TimeLimit = 2 };

struct RuneData {
    int m_RuneID = 0;
    int m_SkillID = 0;
    int m_iLv = 0;
    int m_iMaxLv = 0;
    RuneSort runeSort = RuneSort::None;
    int m_iEquipHeroID = 0; ///< The wearer; 0 while it is free.
    int m_Index = 0;        ///< The hole that it sits in.
    float m_CoolDown = 0;

    std::shared_ptr<RuneData> Clone() const { return std::make_shared<RuneData>(*this); }
};

} // namespace game
