/*
 * Holds the skills that gear gives a hero, runs them through a SkillParser and takes their effects
 * back when they go. The levelled carrier compares the wanted skills with the active ones by id
 * and level. What is no longer wanted is undone, rearmed and kept as a snapshot; what is new comes
 * from that snapshot or from the table. On a change of level the old record must be taken off
 * before the new one is put on, or there is no current snapshot to carry the cool-down over.
 */
#include "game/heroes/carriers/gear_carrier.h"

#include "engine/base/log.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

/// Effects that happen and are over: there is nothing to take back, and an undo would only set them off again.
constexpr std::array kMomentaryEffects{
    idOf(HeroPropertyType::Hero_HurtOnce),
    idOf(HeroPropertyType::Hero_HP),
    idOf(HeroPropertyType::Hero_HPtoHurt),
    idOf(SkillEID_Attack::ImmediateKill),
    idOf(SkillEID_Attack::PoisonClose),
    idOf(SkillEID_Attack::DownMonsterHPPercent),
    idOf(SkillEID_Defense::ShieldToHurt),
    idOf(SkillEID_Gain::TempSpeedUpSkillCD),
    idOf(SkillEID_Gain::AddCurHP),
    idOf(SkillEID_Gain::AddCurHPValue),
    idOf(SkillEID_Gain::RebornNow),
    idOf(SkillEID_Reward::GetTreasureBox),
    idOf(SkillEID_Reward::Rob),
    idOf(SkillEID_Reward::HolyGetRes),
    idOf(SkillEID_Reward::HolyGetBossRes),
    idOf(SkillEID_Creative::Spiritism),
};

/// States are not lasting either: they run out by themselves.
bool leavesLastingEffect(const SkillCfgData& skill) {
    // A part that fails any of these tests is left alone by AntiInitSkill.
    return skill.m_iProperty != 0 && skill.m_iState == 0 && !targetsMonsters(skill.m_iTargetType) &&
           std::ranges::find(kMomentaryEffects, skill.m_iProperty) == kMomentaryEffects.end();
}

void rearm(SkillCfgData& skill) {
    // A Multi skill keeps the count it has reached, so taking the gear off and putting it on again
    // does not start it from zero.
    if (skill.m_iInitLimit != SkillInitType::Multi) {
        skill.m_iInitCount = 0;
    }
    // What was given for this wave has been taken back, so it is due again.
    skill.m_iLastPassCount = -1;
}

/// The chance goes too: for some effects it is what the hero keeps.
void ReInitSkillData(SkillCfgData& getSkill) {
    CfgSkillDataCache::ConstructAntiInitSkillData(getSkill);
    getSkill.m_fRate = 0;
}

/// Has the hero apply the record with nothing in it, which replaces what it gave before.
void takeBackFrom(Hero& hero, SkillCfgData skill) {
    // The record is a by-value parameter because its rate is zeroed here, while the caller's
    // record is still to be used again.
    ReInitSkillData(skill);
    // The percentage total recorded for this skill is cleared before the hero's handlers run, so
    // that they start from zero.
    if (const auto granted = hero.m_DictPercentAddLimit.find(skill.m_iSkillID);
        granted != hero.m_DictPercentAddLimit.end()) {
        granted->second.fTotalAddPercent = 0;
    }

    if (skill.m_iForSkillID != 0) {
        hero.HandleImproveSkill(skill);
    } else {
        hero.HandleAddProperty(skill);
    }
}

} // namespace

GearCarrier::GearCarrier() = default;
GearCarrier::~GearCarrier() = default;

void GearCarrier::onStart() {
    // registerSkills and poll go through this parser, so onStart has to come before either of them
    // has skills to handle.
    m_Parser = std::make_unique<SkillParser>();
    m_Parser->SetGameCtrl(GameCtrl::Instance());
    m_Parser->SetHero(hero());
    m_Parser->InitSkillParser();
}

bool GearCarrier::IsIDInSkills(int iSuitSkillID, const SkillList& getSkills) {
    return std::ranges::find(getSkills, iSuitSkillID, &SkillCfgData::m_iSkillID) != getSkills.end();
}

Hero& GearCarrier::hero() {
    // Found on first use, so callers need not wait for onStart; the Hero must sit on the same
    // node.
    if (!m_CurHero) {
        m_CurHero = node().get<Hero>();
    }
    return *m_CurHero;
}

bool GearCarrier::heroCanAct() {
    return hero().m_bActiveHero && !hero().m_bDead;
}

void GearCarrier::registerSkills() {
    // The flag is cleared as it is read, so one change of the list is registered once.
    if (std::exchange(m_bIsUpdateSkills, false)) {
        m_Parser->InitSkillWatchList(m_UpdateSkills);
        m_Parser->InitCountsLogDict(m_UpdateSkills);
        m_Parser->InitPercentLogDict(m_UpdateSkills);
    }
}

void GearCarrier::CheckOnHeroLvUp(std::string_view note) {
    for (SkillCfgData& skill : m_UpdateSkills) {
        if (skill.m_iChkOnLvUp == SkillReCheckOnLvUp::CheckOnLvUp) {
            AntiInitSkill(skill);
            // The record's own count is cleared whatever its type, whereas rearm spares the count
            // of a Multi sub-skill.
            skill.m_iInitCount = 0;
            std::ranges::for_each(skill.subSkills(), rearm);
            engine::logDebug("{}", note);
        }
    }
}

void GearCarrier::poll() {
    // On a copy and by index: an effect may reach a screen that adds to the list.
    for (std::size_t i = 0; i < m_UpdateSkills.size(); ++i) {
        SkillCfgData skill = m_UpdateSkills[i];
        m_Parser->DoPassiveSkill(skill, false);
        // The effect may have shortened or reordered the list. The worked-on copy goes back only
        // if the same record still stands at this index; otherwise it would overwrite a different
        // skill.
        if (i < m_UpdateSkills.size() && m_UpdateSkills[i].m_iCfgID == skill.m_iCfgID) {
            m_UpdateSkills[i] = std::move(skill);
        }
    }
}

// The undo goes straight to the heroes. The interpreter would refuse it during a cool-down, for an event-driven skill
// or under a false condition, and the gear would go on working.
void GearCarrier::AntiInitSkill(const SkillCfgData& Skill) {
    noteUndo(Skill);
    const auto takeBack = [&](SkillCfgData part) {
        // A sub-skill is undone on the targets of its main skill, unless that has none. This has
        // to precede the test below, which looks at the target too.
        if (Skill.m_iTargetType != SkillTargetType::NoTarget) {
            part.m_iTargetType = Skill.m_iTargetType;
        }
        if (!leavesLastingEffect(part)) {
            return;
        }
        if (part.m_iTargetType == SkillTargetType::OnlySelf) {
            takeBackFrom(hero(), part);
            return;
        }
        // Any other target that gets this far is undone on every hero in the list.
        for (const engine::Handle<Hero>& ally : GameCtrl::Instance().m_HeroList) {
            takeBackFrom(*ally, part);
        }
    };
    takeBack(Skill);
    std::ranges::for_each(Skill.subSkills(), takeBack);
}

bool LevelledGearCarrier::IsIDAndLvInSkills(int iSuitSkillID, int iLv, const SkillList& getSkills) {
    return std::ranges::any_of(
        getSkills, [&](const SkillCfgData& skill) { return skill.m_iSkillID == iSuitSkillID && skill.m_iLv == iLv; });
}

bool LevelledGearCarrier::WarpIsSkillLvUp(int iSuitSkillID, int iLv) const {
    return CheckSkillLvUp(iSuitSkillID, iLv, m_UpdateSkills);
}

bool LevelledGearCarrier::CheckSkillLvUp(int iSuitSkillID, int iLv, const SkillList& getSkills) {
    return std::ranges::any_of(
        getSkills, [&](const SkillCfgData& skill) { return skill.m_iCfgID == iSuitSkillID && skill.m_iLv < iLv; });
}

void LevelledGearCarrier::OnUsingSkills(const SkillList& Skills) {
    if (hero().m_iHeroIdx < 0) {
        return;
    }
    const std::size_t before = m_UpdateSkills.size();
    for (const SkillCfgData& wanted : Skills) {
        // A skill already active at this level is left untouched, so its counts and cool-down go
        // on.
        if (IsIDAndLvInSkills(wanted.m_iSkillID, wanted.m_iLv, m_UpdateSkills)) {
            continue;
        }
        SkillCfgData skill = recall(wanted.m_iSkillID, wanted.m_iLv);
        if (skill.m_iSkillID < 1 || skill.m_iLv < 1) {
            engine::logError("{}", m_texts.badRecord);
            // Ends the loop but not the method: records added before the bad one stay and are
            // still announced below.
            break;
        }
        m_UpdateSkills.push_back(std::move(skill));
    }
    if (m_UpdateSkills.size() != before) {
        SetUpdateSkills();
    }
}

SkillCfgData LevelledGearCarrier::recall(int id, int level) const {
    const auto snapshot = m_DictSkillsDB.find(id);
    // After level 2 was taken off, asking for level 2 resumes the saved record, while level 3
    // takes a fresh one from the table and inherits only the time passed.
    if (snapshot != m_DictSkillsDB.end() && snapshot->second.m_iLv == level) {
        return snapshot->second.ownCopy();
    }
    SkillCfgData skill = CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(m_table, id, level);
    if (snapshot != m_DictSkillsDB.end()) {
        // An upgrade does not end the cool-down.
        skill.m_fPasstime = snapshot->second.m_fPasstime;
        if (!m_texts.upgraded.empty()) {
            engine::logDebug("{}{}:{}", m_texts.upgraded, id, level);
        }
    }
    return skill;
}

void LevelledGearCarrier::OnTakeOffSkills(const SkillList& Skills) {
    const std::size_t before = m_UpdateSkills.size();
    // Runs from the end, so that erasing a record does not shift those still to be visited.
    for (std::size_t i = before; i-- > 0;) {
        // Skills names what stays on. With skill 7 at level 1 and skill 9 at level 2 active, and
        // only skill 7 at level 2 wanted, both records go.
        if (IsIDAndLvInSkills(m_UpdateSkills[i].m_iSkillID, m_UpdateSkills[i].m_iLv, Skills)) {
            continue;
        }
        SkillCfgData skill = std::move(m_UpdateSkills[i]);
        m_UpdateSkills.erase(m_UpdateSkills.begin() + static_cast<std::ptrdiff_t>(i));
        AntiInitSkill(skill);
        onWithdrawn(skill);

        rearm(skill);
        std::ranges::for_each(skill.subSkills(), rearm);
        // There is one snapshot per skill id, so a later level replaces an earlier one. The counts
        // were rearmed above, but m_fPasstime is kept for recall.
        m_DictSkillsDB[skill.m_iSkillID] = std::move(skill);
    }
    if (m_UpdateSkills.size() != before) {
        if (!m_texts.takenOff.empty()) {
            engine::logDebug("{}", m_texts.takenOff);
        }
        SetUpdateSkills();
    }
}

} // namespace game
