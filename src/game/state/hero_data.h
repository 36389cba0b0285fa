// Everything that the player owns of one hero: stats grown by levels, stars, stat points, gear
// and skills. There is one for every hero of the table, locked ones included, and the screens and
// the fighting hero all share it.
#pragma once

#include "game/records/add_prop_sum.h"
#include "game/records/buff_data.h"
#include "game/records/equ_data.h"
#include "game/records/gem_data.h"
#include "game/records/hero_more_data.h"
#include "game/records/lv_up_hero.h"
#include "game/records/skills/skill_cfg_data.h"
#include "game/records/spe_skill_data.h"

#include <memory>
#include <vector>

namespace game {

class HeroData : public std::enable_shared_from_this<HeroData> {
public:
    int id() const { return m_HeroData.m_BaseData.m_iID; }
    int level() const { return m_HeroData.m_BaseData.m_iHighLv; }
    bool isUnlocked() const { return m_HeroData.m_iHeroUnLock == 1; }
    bool isInParty() const { return m_HeroData.m_iHeroFight == 1; }

    /// Takes a table row for a new game.
    void SetValue(const HeroMoreData& row);
    /// Takes a table row for a saved hero, whose level steps are then replayed.
    void SaveInitValue(const HeroMoreData& row);
    /// Works out HP, damage and price for a hero that has taken no step, and heals it fully.
    void InitPanelProp();

    /// Applies one level step, which also heals a tenth of the maximum HP. The caller moves the level.
    void GetRealProp(HeroLvType type, int highLevel, int lowLevel);
    /// Applies every step from level 1 up to a level and sub-step, and leaves the hero at that level.
    void replaySteps(int highLevel, int lowLevel);
    /// Stores in `m_fNextLvHurt` the damage that the next step would add.
    void GetNextHeroDmg(HeroLvType type);

    void InitHeroProp() { UpdateHeroEquPrpo(); }
    /// Recomputes the equipment sums and the skill levels that equipment raises.
    void UpdateHeroEquPrpo();
    void GetEquAddPer();
    /// Gives a skill the levels that an item adds. False if the item is for another skill.
    static bool raiseSkill(SkillCfgData& skill, const EquData& item);
    /// Activates every unlocked skill at its bought level plus its equipment bonus.
    void UpdateHeroSKill();
    /// Gives back every skill and stat point.
    void ResetSp();

    /// Recomputes which suit bonuses are active, and the skills that they grant.
    void GetGemSuitProp();
    void ActiveSuit(const GemSuitpProp& suit, int gemCount);

    HeroMoreData m_HeroData;

    // The table's values, which level steps do not change.
    float m_fBaseAtkSpeed = 0;
    float m_fBaseDodgeRate = 0;
    float m_fBaseCritRate = 0;
    float m_fBaseCritHurtRate = 0;
    float m_fBaseSuckBlood = 0;
    float m_fBaseMoreGoldRate = 0;
    float m_fBaseShield = 0;
    float m_fBaseReduceHurt = 0;

    // What the fight adds to each, as the fielded hero reports it.
    float m_fAddAtkSpeed = 0;
    float m_fAddDodgeRate = 0;
    float m_fAddCritRate = 0;
    float m_fAddCritHurtRate = 0;
    float m_fAddSuckBlood = 0;
    float m_fAddMoreGoldRate = 0;
    float m_fAddShield = 0;
    float m_fAddReduceHurt = 0;

    // Stat points spent.
    int m_HpCount = 0;
    int m_DmgCount = 0;
    int m_AsCount = 0; ///< Attack speed.
    int m_CriCount = 0;
    int m_DenfCount = 0; ///< Damage reduction.
    int m_DodgeCount = 0;
    int m_CrivCount = 0; ///< Critical damage.
    int m_sliCount = 0;  ///< Shield.
    int m_GoldCount = 0;

    float m_StarLvMul = 1; ///< Multiplies maximum HP and damage.
    float m_HpPer = 0;     ///< The share of HP that the save held.
    BuffData m_buffData;
    float m_fArtifactHpAddPer = 0;
    float m_fArtifactDmgAddPer = 0;
    AddPropSum m_GemPropSum;
    AddPropSum m_EquPropSum;

    std::vector<std::shared_ptr<GemData>> m_GemList;
    std::vector<SkillCfgData> m_NewAllSkillList; ///< The hero's own skills, each at its current level.
    std::vector<SkillCfgData> m_GemSuitSkillList;
    std::vector<std::shared_ptr<EquData>> m_EquList;
    /// Never null; one list shared by all heroes once an artifact has been used.
    std::shared_ptr<std::vector<SkillCfgData>> m_ArtSKillList = std::make_shared<std::vector<SkillCfgData>>();
    std::vector<std::shared_ptr<SpeSkillData>> m_HalidonSkillList;
    std::vector<std::shared_ptr<SpeSkillData>> m_RuneSkillList;

private:
    /// A grown stat with a bonus in percent and the star multiplier, as a whole number.
    float boosted(float grown, float percent) const;
    float damageBonusPercent() const;
    void updateRealCost();
};

} // namespace game
