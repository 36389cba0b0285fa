// Prototypes that play never reaches, each too small for a file of its own.
#pragma once

#include "game/frame/singleton.h"

#include <string>

namespace engine {
class Button;
}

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

/// A row for a shop among the missions that was never opened: its buy button is bound, and buys nothing.
class MissionShopUnit : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override;

    void BuyBtnLinsten() {}

    int m_ShopCount = 0;
    int m_BuyExpenditure = 0;
    std::string m_ShopName;
    engine::Handle<engine::Button> m_BuyBtn;
};

} // namespace game
