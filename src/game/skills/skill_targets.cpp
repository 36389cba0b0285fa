// Whom a skill acts on, and whom its conditions look at.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/skills/skill_parser.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

// AllHeroAlive compares with this number and not with the size of the party, so a party of four
// never passes, even with nobody dead.
constexpr int kFullParty = 5;
/// After this many draws that all hit the dead, the first living hero is taken.
constexpr int kLivingHeroDraws = 21;

// Reads through the handle without a null test, so each place in the party must hold a hero.
bool isStanding(const engine::Handle<Hero>& hero) {
    return !hero->m_bDead;
}

void clearSelection(SkillTargetParam& selection, SkillTargetType type) {
    selection.iTargetType = type;
    selection.iOurSideCount = selection.iMonsterCount = 0;
    selection.listHeroes.clear();
    selection.listMonster.clear();
}

// Draws again whenever a dead hero comes up, which gives the living equal chances. With one of
// five alive, a draw misses four times in five, and all 21 miss in about 0.9 percent of calls;
// only then is firstLiving used. The caller must have made sure that somebody lives.
std::size_t drawLivingHero(const std::vector<engine::Handle<Hero>>& party, int firstLiving) {
    for (int draw = 0; draw < kLivingHeroDraws; ++draw) {
        if (const std::size_t index = engine::random().index(party.size()); isStanding(party[index])) {
            return index;
        }
    }
    return static_cast<std::size_t>(firstLiving);
}

void selectMonsters(SkillTargetType type, const std::vector<engine::Handle<Monster>>& wave, const Hero* carrier,
                    SkillTargetParam& selection) {
    // Returns with the selection as the caller cleared it: no monsters and a count of 0. The draw
    // and the maximum below need at least one monster.
    if (wave.empty()) {
        return;
    }
    auto& chosen = selection.listMonster;
    switch (type) {
    case SkillTargetType::OneofMonster:
        chosen.push_back(wave[engine::random().index(wave.size())]);
        break;
    case SkillTargetType::AllMonsteres:
        chosen = wave;
        break;
    case SkillTargetType::HighHPMonster:
        // An empty handle counts as 0 health, so it is chosen only if nothing else has more. On a
        // tie the earlier monster wins.
        chosen.push_back(*std::ranges::max_element(wave, {}, [](const engine::Handle<Monster>& monster) {
            return monster ? monster->m_MonsterData.m_BaseData.m_fHP : 0;
        }));
        break;
    case SkillTargetType::OtherMonster:
        // Without a hero who has a target there is nothing to be other than, and the selection
        // stays empty.
        if (carrier && carrier->m_TargetMonster) {
            std::ranges::remove_copy(wave, std::back_inserter(chosen), carrier->m_TargetMonster);
            selection.iMonsterCount = static_cast<int>(wave.size()) - 1;
        }
        return;
    default:
        break;
    }
    selection.iMonsterCount = static_cast<int>(chosen.size());
}

/// The rule by which a condition's selection is made: the condition's own, unless the skill's target overrules it.
SkillTargetType conditionRule(SkillTargetType who, SkillTargetType skillTarget) {
    using enum SkillTargetType;
    if (who == NoTarget || who == OnlySelf) {
        return OnlySelf;
    }
    // The order of these tests is the order of precedence. A skill aimed at OneHero turns even a
    // condition on AllOurSide into a single random hero.
    if (who == OneofOurSide || skillTarget == OneHero) {
        return OneofOurSide;
    }
    // Must come before the AllHeroes test, which would otherwise widen OurSideNotSelf to the whole
    // party.
    if (who == AllOurSide || who == OurSideNotSelf) {
        return who;
    }
    // A condition on LowHPHero gets this far, so under a skill for AllHeroes it looks at the whole
    // party instead of the weakest hero.
    if (skillTarget == AllHeroes) {
        return AllOurSide;
    }
    if (who == AllOurDead || who == LowHPHero || who == HighHPHero || who == OneofMonster || who == AllMonsteres) {
        return who;
    }
    // NoTarget matches no case in select and so gives an empty selection.
    return skillTarget == HighHPMonster || skillTarget == OtherMonster ? skillTarget : NoTarget;
}

} // namespace

int SkillParser::GetHeroAliveCount() const {
    return static_cast<int>(std::ranges::count_if(m_GameCtrl->m_HeroList, isStanding));
}

// Gives -1 when the party is empty or all are dead; callers must test for it before using it as an
// index.
int SkillParser::GetAliveHeroIdx() const {
    const auto& party = m_GameCtrl->m_HeroList;
    const auto first = std::ranges::find_if(party, isStanding);
    return first == party.end() ? -1 : static_cast<int>(first - party.begin());
}

bool SkillParser::AllHeroAlive() const {
    return GetHeroAliveCount() == kFullParty;
}

// Adds to the lists and does not empty them, so clearSelection has to run first, as both callers
// see to.
void SkillParser::select(SkillTargetType type, SkillTargetParam& selection) const {
    if (targetsMonsters(type)) {
        selectMonsters(type, m_GameCtrl->m_MonsterManager->m_MonsterList, m_CurHero.get(), selection);
        return;
    }
    const auto& party = m_GameCtrl->m_HeroList;
    const auto health = [](const engine::Handle<Hero>& hero) { return hero->hpFraction(); };
    auto& chosen = selection.listHeroes;
    switch (type) {
    case SkillTargetType::OnlySelf:
        chosen.push_back(m_CurHero);
        break;
    case SkillTargetType::OneofOurSide:
    case SkillTargetType::OneHero:
        // The test also keeps an empty party away from the random draw.
        if (const int firstLiving = GetAliveHeroIdx(); firstLiving >= 0) {
            chosen.push_back(party[drawLivingHero(party, firstLiving)]);
        }
        break;
    case SkillTargetType::OurSideNotSelf:
        std::ranges::remove_copy(party, std::back_inserter(chosen), m_CurHero);
        break;
    case SkillTargetType::AllOurSide:
    case SkillTargetType::AllHeroes:
        chosen = party;
        break;
    case SkillTargetType::AllOurDead:
        std::ranges::remove_copy_if(party, std::back_inserter(chosen), isStanding);
        break;
    case SkillTargetType::LowHPHero:
    case SkillTargetType::HighHPHero:
        // An empty party has no smallest or largest element to read.
        if (!party.empty()) {
            chosen.push_back(type == SkillTargetType::LowHPHero ? *std::ranges::min_element(party, {}, health)
                                                                : *std::ranges::max_element(party, {}, health));
        }
        break;
    default:
        break;
    }
    selection.iOurSideCount = static_cast<int>(chosen.size());
}

// A sub-skill takes over the selection recorded for its parent, so if the parent drew a random
// monster, its sub-skills hit that same one. This works only when the parent is handled first;
// without a record the sub-skill selects for itself.
void SkillParser::DetectGetTarget(const SkillCfgData& Skill, SkillTargetParam& Param) {
    const bool aimless = Skill.m_iTargetType == SkillTargetType::NoTarget;
    if (Skill.isSubSkill()) {
        if (aimless) {
            engine::logError("SkillParser DetectGetTarget() 子技能攻击目标为空！");
            return;
        }
        if (const auto parent = m_RecParentTargetParam.find(Skill.m_iParentID);
            parent != m_RecParentTargetParam.end()) {
            Param = parent->second;
            return;
        }
    } else if (aimless && Skill.subSkills().empty()) {
        // Only a skill with neither a target nor sub-skills is refused. Param is left untouched
        // here, so it may still hold an earlier selection.
        engine::logError("SkillParser DetectGetTarget() m_iTargetType 无技能目标！");
        return;
    }

    clearSelection(Param, Skill.m_iTargetType);
    if (baseSkillId(Skill.m_iCfgID) == Skill_IDs::Death_02_ch1Base && m_CurHero &&
        m_CurHero->m_Holy->m_UsingHolyDict.contains(idOf(HolyIDs::ZhaoHunTa))) {
        // Changes only the type reported to the caller; the selection below still follows the
        // skill's own target type.
        Param.iTargetType = SkillTargetType::AllOurSide;
    }
    select(Skill.m_iTargetType, Param);

    if (!Skill.isSubSkill() && !aimless && !Skill.subSkills().empty()) {
        // Filed under the parent's id, which its sub-skills carry as m_iParentID. Each use
        // replaces the last record. An aimless parent leaves none, so its sub-skills choose for
        // themselves.
        m_RecParentTargetParam[Skill.m_iCfgID] = Param;
    }
}

void SkillParser::ConditionForTarget(const SkillCfgData& Skill, SkillTargetParam& Param, int iWhoIdx) const {
    const SkillTargetType who = Skill.condition(iWhoIdx).m_iWho;
    // Param keeps the type the condition asked for, even when conditionRule then selects by
    // another.
    clearSelection(Param, who);
    select(conditionRule(who, Skill.m_iTargetType), Param);
}

} // namespace game
