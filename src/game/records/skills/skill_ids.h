// Names for the heroes and skills that the code singles out. A name ending in Base is a sub-skill's id with its last
// two digits cleared. docs/content.md says what each of them assumes about its table row.
#pragma once

#include "game/records/skills/id_enum.h"

namespace game {

// Lists the ids that code compares against, built so that an id contains those of its owners. A
// hero's id times 100 plus a two-digit number is a skill, and one more digit makes a sub-skill:
// 102 leads to 10203 and then to 102033. Longer ids append four digits to the skill instead, so
// how many digits to strip depends on the length of the id.
enum class HeroIDs {
    Null = 0,
    Rose = 101,
    Ivan = 102,
    Beast = 103,
    Seville = 104,
    Melody = 105,
    DunShu = 106,
    DiJing = 107,
    EMo = 108,
    Death = 109,
    Tang = 110,
};

enum class Skill_IDs {
    SkillID_Start = 10000,
    // Fits the skill range but belongs to no hero: 10001 / 100 = 100, and HeroIDs begins at 101.
    HeroDead = 10001,
    Rose_LeiYunFengBao = 10101,
    Rose_DongJie = 10103,
    Rose_BingJia = 101031,
    Ivan_DanMu = 10201,
    Ivan_Wolf = 10202,
    Ivan_EagleEye = 10203,
    Ivan_WolfGroup = 102021,
    Ivan_UpAttack = 102022,
    Ivan_AddHP = 102023,
    Ivan_litKillBoss = 102024,
    Ivan_AddBoxRate = 102031,
    Ivan_MoreCoinStun = 102032,
    Ivan_AttackDebuff = 102033,
    Ivan_AttackAll = 102034,
    Beast_BladeStorm = 10301,
    Beast_ZhanHou = 10302,
    Beast_JiYiJingZhan = 10303,
    Beast_LowBladeStormCD = 103021,
    Beast_SuckBlood = 103022,
    Beast_MoreWarmBlood = 103023,
    Beast_LowCost = 103024,
    Beast_JumpRaise = 103031,
    Beast_AddEP = 103032,
    Beast_AddCoins = 103033,
    Beast_AddAttackRate = 103034,
    Seville_Knife = 10401,
    Seville_Flash = 10402,
    Seville_Rush = 10403,
    Seville_MoreBoxCoins = 104021,
    Seville_DownFlashCD = 104022,
    Seville_SpeedUp = 104023,
    Seville_AddMiss = 104024,
    Seville_AddHurt = 104031,
    Seville_Blind = 104032,
    Seville_AddGlod = 104033,
    Seville_HitPoison = 104034,
    Melody_Blessing = 10501,
    Melody_DevilKiss = 10502,
    Melody_Spear = 10503,
    Melody_LowOtherBronCD = 105021,
    Melody_LowHurt = 105022,
    Melody_AddKissTime = 105023,
    Melody_HitMe = 105024,
    Melody_HitSame031 = 105031,
    Melody_BornShield = 105032,
    Melody_HitHighHP = 105033,
    Melody_KillAddHurt = 105034,
    DunShu_01 = 10601,
    DunShu_02 = 10602,
    DunShu_03 = 10603,
    // The 031 in the name is skill 03 followed by sub-skill 1: 106031 / 10 = 10603.
    DunShu_031 = 106031,
    DiJing_01 = 10701,
    DiJing_02 = 10702,
    EMo_01 = 10801,
    EMo_02 = 10802,
    EMo_03 = 10803,
    EMo_031 = 108031,
    Death_01 = 10901,
    Death_02 = 10902,
    // An id such as 109020103 matches after its last two digits are cleared: 109020103 / 100 * 100
    // = 109020100. Dividing by 10000 gives the skill, 10902.
    Death_02_ch1Base = 109020100,
    Death_03 = 10903,
    Tang_01 = 11001,
    Tang_01_02Base = 110010200,
    Tang_03 = 11003,
};

/// Ids for bonuses that come from no skill row: adverts, battle items and property points.
enum class CustomSkills_IDs {
    // These run from 1 to 18, below SkillID_Start, so they cannot equal a value of Skill_IDs.
    ID_Start = 1,
    ID_ADS_Hurt = 2,
    ID_ADS_ReduceHurt = 3,
    ID_ADS_AttackRate = 4,
    ID_ADS_GameSpeedUp = 5,
    ID_TempSpeedUpSkill = 6,
    ID_TempInvincible = 7,
    ID_TempAddAllHurtAndHP = 8,
    ID_TempAddHPValue = 9,
    ID_ADDSP_HP = 10,
    ID_ADDSP_Atk = 11,
    ID_ADDSP_AtkRate = 12,
    ID_ADDSP_Crit = 13,
    ID_ADDSP_ReduceHurt = 14,
    ID_ADDSP_Dodge = 15,
    ID_ADDSP_CritValue = 16,
    ID_ADDSP_Shield = 17,
    ID_ADDSP_Gold = 18,
};

enum class GemSkillIDs {
    Lv02 = 300302,
};

enum class LegendSkillIDs {
    IDStart = 60000,
    BingShuangJian = 60001,
    ZhiYuZhanJia = 60004,
    ZhiYuZhanJia_AddShieldBase = 600040200,
    LeiShenZhiChui01 = 600100100,
    LeiShenZhiChui02 = 600100200,
    LingZhuFenNu0102 = 600110100,
};

enum class HolySkill {
    IDStart = 50000,
    // Has only two digits after the halidom's id, 5000304 / 100 = 50003, where the nine-digit ids
    // below have four.
    TianShiLianMeng = 5000304,
    ZhuZouKaiJia = 50004,
    ZhuZouKaiJia01 = 500040100,
    ZhuZouKaiJia02 = 500040200,
    ZhuZouKaiJia03 = 500040300,
    HuiMieZhiQiu = 50006,
    ShiWangDun = 50008,
    ShiWangDun03 = 500080300,
    ShiWangDun04 = 500080400,
    TaiTanZhiLei02 = 500100200,
    TaiTanZhiLei03 = 500100300,
};

enum class HolyIDs {
    // Shares the numbering of HolySkill, whose five-digit values fall in between, such as 50004
    // and 50006.
    ZhaoHunTa = 50001,
    HearthLantern = 50005,
    BellOfSilence = 50007,
};

enum class BossSkill {
    // No upper bound separates these from the runes' nine-digit ids: 600100100 is above this start
    // as well.
    IDStart = 600000,
    HouXue_A1 = 600001,
    JiaHP_A1 = 600002,
    FanShang_A1 = 600003,
    MoMian_A1 = 600004,
    // From here on the ids lie below IDStart, so a comparison with it misses them.
    QiYS = 9011,
    TuYS = 9012,
    ShuiYS = 9013,
    HuoYS = 9014,
    DuYS = 9015,
    MoFaYS = 9016,
};

} // namespace game
