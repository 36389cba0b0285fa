// The bonuses of a hero's gems or equipment, summed. Each is in percent: 5 means +5 %.
#pragma once

namespace game {

struct AddPropSum {
    float m_DmgPer = 0;
    float m_HpPer = 0;
    float m_DefPer = 0;
    float m_AtkSpeedPer = 0;
    float m_CriPer = 0;
    float m_DodgePer = 0;
    float m_ShieldPer = 0;
    float m_GoldPer = 0;
    float m_CriDmgPer = 0;
    float m_AbsorbHpPer = 0;

    void Init() { *this = {}; }

    bool operator==(const AddPropSum&) const = default;
};

} // namespace game
