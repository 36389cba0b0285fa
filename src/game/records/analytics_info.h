// Snapshots of the player's state, as the analytics events carry them.
#pragma once

namespace game {

struct AnalyticsResInfo {
    float fDiamond = 0;
    float fYellowStone = 0;
    float fPurStone = 0;
    float fGold = 0;
};

struct AnalyticsEquipInfo {
    int iEquipID = 0;
    int iEquipLv = 0;
};

/// Entry 1 is the gem's main property, entries 2 and 3 are its secondary ones.
struct AnalyticsGemInfo {
    int iGemID = 0;
    int iEntry1 = 0;
    int iEntry2 = 0;
    int iEntry3 = 0;
    int iEntry1Lv = 0;
    int iEntry2Lv = 0;
    int iEntry3Lv = 0;
};

/// The hero in each party slot, 0 for an empty one.
struct AnalyticsHeroGroup {
    int iHero1ID = 0;
    int iHero2ID = 0;
    int iHero3ID = 0;
    int iHero4ID = 0;
    int iHero5ID = 0;
};

struct AnalyticsHeroInfo {
    int iHeroID = 0;
    int iCurHighLv = 0;
};

struct AnalyticsGameState {
    AnalyticsHeroInfo HeroInfo;
    AnalyticsResInfo ResInfo;
};

} // namespace game
