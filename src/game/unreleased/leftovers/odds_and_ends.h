// Prototypes that play never reaches, each too small for a file of its own.
#pragma once

#include "game/frame/singleton.h"

namespace game {

class PlayerData : public MonoSingleton<PlayerData> {
public:
    float m_GoldValue = 10000;
    float m_DiamondValue = 10000;
};

struct LevelAwardData {
    int m_AwardLevel = 0;
    int m_IsActive = 0;
    float m_Upexpend = 0;
    float m_AddHp = 0;
    float m_AddDmg = 0;
    int m_AddSkillCount = 0;
    float m_HalidomDmg = 0;
};

/// The place for a halidom table that was never made.
class CfgHoly : public engine::Component {};

} // namespace game
