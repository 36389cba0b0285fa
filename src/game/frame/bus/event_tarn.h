// The codes of the game bus, each with its sender and the members of `EventParams` (c_base_event.h) that it fills.
#pragma once

namespace game {

enum class EVENT_TARN {
    EVENTTARNSTART = 90000,
    GAME_OVER,
    GAME_WIN,
    PAUSE,
    ShowTauntIcon, // no parameters
    GAME_DATA,
    HERO_REBORN,            // from the hero
    ON_HERO_LVUP,           // target
    ON_HERO_Hit,            // from the monster: damage (0 is a miss), target, delay, bySkill
    ON_HERO_AddProperty,    // skill, target, delay
    ON_HERO_AddState,       // skill, target, delay, everyone
    ON_HERO_ImproveSkill,   // skill, target
    ON_MONSTER_Hit,         // from the hero: damage, target, delay, everyone, crit, bySkill, immediateKill, canIgnore
    ON_MONSTER_AddProperty, // skill, target, delay
    ON_MONSTER_AddState,    // skill, target, delay, everyone
    KillMonster,            // from the dead monster: killer
    AnyMonsterDead,         // no parameters
    UI_Reflush_BtnUP,
    NET_Test,              // serverTime
    NET_Test_UpdateToCall, // gameTime
    ON_WatchAdsOK,         // no parameters
    On_Monster_DownHP,     // target, hpShare, maxCut
};

} // namespace game
