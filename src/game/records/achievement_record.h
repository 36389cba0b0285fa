// The counters behind the achievements. Each is raised where its deed happens.
#pragma once

namespace game {

struct AchievementRecord {
    int ikill = 0;  ///< Monsters killed, bosses aside.
    int iSkill = 0; ///< Skills released by the player.
    int iBoss = 0;
    int iEquip = 0; ///< Highest equipment star.
    int iDie = 0;
    int iArtifact = 0; ///< Artifact levels bought.
    int iCrit = 0;
    int iSite = 0;    ///< Best stage.
    int iRelife = 0;  ///< Prestiges.
    int iDiamond = 0; ///< Diamonds spent on chests.
    int iHero = 0;    ///< Heroes unlocked.
    float iHarm = 0;  ///< Highest hero damage.
    float iHP = 0;    ///< Highest hero maximum HP.
    int iWin = 0;     ///< Stages begun since a hero last died.
};

} // namespace game
