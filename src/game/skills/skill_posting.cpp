// Turns one effect on one target into a message on the game bus.
// A skill with a show of its own has its effect delayed until the moment the show lands.
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "game/frame/bus/event_manager.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"

#include <span>

namespace game {
namespace {

/// The wolf's bite and its stun. Their variants are recognised by their bits, not by their digits.
constexpr int kWolfBite = 102020100;
// A variant matches when it has all the bits of this id, whatever else it has. 102020100 ends in
// binary 100, so 102020101 to 102020103 match kWolfBite, while 102020104 carries out of that bit
// and does not.
constexpr int kWolfPin = 102020200;
constexpr float kWolfBiteDelay = 1.3f;
/// This rune's hit counts as a weapon's, so magic defence does not reduce it.
constexpr int kCleavingRune = 60013;

// Says which id of the skill isMatch compares: its own, its parent's, its base id, or its own id
// taken as a set of bits.
enum class IdMatch { Own, Parent, Base, Bits };

// One row of a landing table. landingOf also returns this type for a skill that no row fits, so
// callers need no special case.
struct Landing {
    IdMatch match;
    int id;
    float delay;
    /// The hit is lost when its caster is frozen by the time it lands.
    bool canIgnore = false;
};

// In each table the first matching row holds.
constexpr Landing kHitLandings[] = {
    {IdMatch::Parent, idOf(Skill_IDs::Rose_LeiYunFengBao), 1.55f},
    {IdMatch::Own, idOf(Skill_IDs::Ivan_DanMu), 1.55f},
    {IdMatch::Parent, idOf(Skill_IDs::Beast_BladeStorm), 2.3f},
    {IdMatch::Parent, idOf(Skill_IDs::Seville_Knife), 1.5f},
    {IdMatch::Parent, idOf(Skill_IDs::Seville_Flash), 1.0f},
    {IdMatch::Parent, idOf(Skill_IDs::Seville_Rush), 1.5f},
    {IdMatch::Parent, idOf(Skill_IDs::Melody_Blessing), 3.2f, true},
    {IdMatch::Own, idOf(Skill_IDs::Melody_Spear), 2.2f, true},
    {IdMatch::Own, idOf(Skill_IDs::DiJing_01), 2.2f},
    {IdMatch::Own, idOf(Skill_IDs::EMo_03), 1.8f},
    {IdMatch::Own, kCleavingRune, 0.6f},
    {IdMatch::Own, idOf(Skill_IDs::EMo_031), 1.5f},
};

// The delays belong to the kind of effect, not to the skill alone: Seville_Knife lands its hit at
// 1.5 but its property at 1.0. Changing one table leaves the others as they are.
constexpr Landing kPropertyLandings[] = {
    {IdMatch::Parent, idOf(Skill_IDs::Seville_Knife), 1.0f},
    {IdMatch::Own, idOf(Skill_IDs::Melody_DevilKiss), 0.8f},
    {IdMatch::Parent, idOf(Skill_IDs::Death_02), 2.0f},
};

constexpr Landing kStateLandings[] = {
    {IdMatch::Base, idOf(LegendSkillIDs::LeiShenZhiChui02), 0.5f},
    {IdMatch::Own, idOf(LegendSkillIDs::BingShuangJian), 1.0f},
    {IdMatch::Own, idOf(Skill_IDs::EMo_01), 2.9f},
    {IdMatch::Parent, idOf(Skill_IDs::Seville_Rush), 1.5f},
    {IdMatch::Parent, idOf(Skill_IDs::Rose_DongJie), 1.0f},
    {IdMatch::Bits, kWolfPin, 1.0f},
    {IdMatch::Parent, idOf(Skill_IDs::Rose_LeiYunFengBao), 1.6f},
};

bool isMatch(const SkillCfgData& skill, IdMatch match, int id) {
    switch (match) {
    case IdMatch::Own:
        return skill.m_iCfgID == id;
    case IdMatch::Parent:
        return skill.m_iParentID == id;
    case IdMatch::Base:
        return skill.m_iBaseID == id;
    case IdMatch::Bits:
        // The comparison with id matters: a bare non-zero test would accept a skill that shares
        // just one bit with it.
        return (skill.m_iCfgID & id) == id;
    }
    return false;
}

Landing landingOf(const SkillCfgData& skill, std::span<const Landing> table) {
    for (const Landing& landing : table) {
        if (isMatch(skill, landing.match, landing.id)) {
            return landing;
        }
    }
    // With no fitting row the skill keeps the start delay from its own data, and canIgnore stays
    // false.
    return {IdMatch::Own, skill.m_iCfgID, skill.m_fStartDelay};
}

/// Every hero runs every halidom, but some of their effects come from one hero alone.
bool postsProperty(const Hero* carrier, const SkillCfgData& skill) {
    // A monster's effect arrives here with a null carrier. It counts as hero 0, so the tests below
    // need no null check of their own.
    const int heroId = carrier ? carrier->m_iHeroID : 0;
    if (skill.m_iParentID == HolySkill::ZhuZouKaiJia) {
        // Only the hero at index 0 posts this halidom's effects, which keeps the party from
        // posting them once per hero. The one base id named here is exempt and is posted for each
        // carrier.
        return (carrier && carrier->m_iHeroIdx == 0) || skill.m_iBaseID == HolySkill::ZhuZouKaiJia03;
    }
    if (skill.m_iCfgID == HolySkill::HuiMieZhiQiu) {
        return heroId == HeroIDs::Ivan || heroId == HeroIDs::Beast || heroId == HeroIDs::Melody ||
               heroId == HeroIDs::EMo;
    }
    if (skill.m_iBaseID == HolySkill::ShiWangDun03 || skill.m_iBaseID == HolySkill::ShiWangDun04) {
        return heroId == HeroIDs::DunShu;
    }
    // Whatever none of the rules above names passes, for heroes and monsters alike.
    return skill.m_iBaseID != HolySkill::TaiTanZhiLei03 || heroId == HeroIDs::Rose;
}

/// The bonus for all skills plus the one for this skill alone.
float skillDamageBonus(const Hero& hero, const SkillCfgData& skill) {
    const int property = idOf(SkillEID_Gain::AddSkillHurt);
    return hero.m_DictSkillImprove.GetHeroValue(property).fTotalAddPercent +
           hero.m_DictSkillImprove.GetHeroValue(property, CfgSkillDataCache::SkillIDtoKey(skill)).fTotalAddPercent;
}

// Called only for a bite, so other skills do not touch this bonus. The second lookup uses the
// plain kWolfBite id, which lets all variants of the bite share one entry.
float spendWolfBonus(Hero& hero) {
    const int property = idOf(SkillEID_Gain::TempAddSkillHurt);
    return hero.m_DictSkillImprove.GetHeroValueAutoReset0(property).fTotalAddPercent +
           hero.m_DictSkillImprove.GetHeroValueAutoReset0(property, kWolfBite).fTotalAddPercent;
}

/// What the lancer has built up by attacking this very target.
float spendFocusBonus(Hero& hero, const engine::Node& target) {
    // Targets are compared by address, so another monster of the same kind does not count. On any
    // mismatch the function returns before the stored bonus is touched, and it stays for a later
    // hit.
    if (hero.m_iHeroID != HeroIDs::Melody || !hero.m_TargetMonster || &hero.m_TargetMonster->node() != &target) {
        return 0;
    }
    const auto focus = hero.m_DictPercentAddLimit.find(idOf(Skill_IDs::Melody_HitSame031));
    // The exchange hands out the bonus and sets it to zero in one step, so each build-up pays for
    // one hit. Looking it up with find avoids creating an entry for a hero who has none.
    return focus == hero.m_DictPercentAddLimit.end() ? 0 : std::exchange(focus->second.fTotalAddPercent, 0.0f);
}

// The chance is in percentage points, as it is held against a draw from 1 to 100, unlike the
// damage bonuses, which are fractions. A sum of zero or less returns before any number is drawn.
bool rollSkillCrit(const Hero& hero) {
    const float chance = hero.m_DictSkillImprove.GetHeroValue(idOf(SkillEID_Gain::AddSkillCritRate)).fTotalAddPercent +
                         hero.GetTotalCritRate();
    return chance > 0 && engine::random().integer(1, 100) < engine::toInt(chance);
}

} // namespace

void SkillParser::PostSkillMsg(SkillCfgData Skill, SkillUseForType UseFor, engine::Node& TargetObj, bool bIsReset,
                               SkillMsgToWho MsgTo) {
    // The flag can only be switched on here: a skill that arrives with it set keeps it even when
    // bIsReset is false.
    Skill.m_bLimitOnceResetFlag |= bIsReset;
    switch (UseFor) {
    case SkillUseForType::SDirectHurt:
        // A current hero takes precedence. Without one, m_CurMonster must be set, because
        // postMonsterHit uses it unchecked.
        m_CurHero ? postHeroHit(Skill, TargetObj) : postMonsterHit(Skill, TargetObj);
        break;
    case SkillUseForType::SProperty:
        postProperty(std::move(Skill), TargetObj, MsgTo);
        break;
    case SkillUseForType::SState:
        postState(std::move(Skill), TargetObj, MsgTo);
        break;
    case SkillUseForType::SSkillID:
        gameBus().DispatchEvent(
            {EVENT_TARN::ON_HERO_ImproveSkill, m_CurHero, {.skill = payload(std::move(Skill)), .target = TargetObj}});
        break;
    default:
        break;
    }
}

// Bonuses multiply one after another. With a base hurt of 100, a skill percent of 1.5 and a bonus
// of 0.5 the hit is 200; a focus of 0.2 makes it 240, and a crit factor of 2 makes it 480.
void SkillParser::postHeroHit(const SkillCfgData& skill, engine::Node& target) {
    Hero& hero = *m_CurHero;
    Landing landing = landingOf(skill, kHitLandings);
    float damage = hero.GetTotalHurt(false) * (skill.m_fPercent + skillDamageBonus(hero, skill));
    if (isMatch(skill, IdMatch::Bits, kWolfBite)) {
        // Replaces the delay from the table but leaves canIgnore as landingOf returned it.
        landing.delay = kWolfBiteDelay;
        damage += damage * spendWolfBonus(hero);
    }
    if (const float focus = spendFocusBonus(hero, target); focus > 0) {
        damage += damage * focus;
    }
    const bool crit = rollSkillCrit(hero);
    if (crit) {
        // The added 1 stands for the hit itself: rates of 0.25 and 0.5 give a factor of 1.75, and
        // two zero rates leave the damage unchanged.
        damage *= skill.m_fCritHurtRate + hero.m_HeroData.m_fCritHurtRate + 1.0f;
    }

    gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit,
                             hero,
                             {.damage = damage,
                              .target = target,
                              .delay = landing.delay,
                              .crit = crit,
                              .bySkill = skill.m_iCfgID != kCleavingRune,
                              .canIgnore = landing.canIgnore}});

    // The heal is a share of the damage as posted, with bonuses and crit included, and it gets the
    // hit's own delay so that both arrive together.
    if (const float lifeSteal = hero.m_HeroData.m_fLegendSkillHurtSuckBlood; lifeSteal > 0) {
        hero.TempAddHPValue(hero.node(), damage * lifeSteal, landing.delay);
    }
}

// Monsters have no landing table, bonuses or crit roll here; the delay comes straight from the
// skill's data.
void SkillParser::postMonsterHit(const SkillCfgData& skill, engine::Node& target) {
    const float damage = m_CurMonster->GetTotalHurt(false) * skill.m_fPercent;
    gameBus().DispatchEvent({EVENT_TARN::ON_HERO_Hit,
                             m_CurMonster,
                             {.damage = damage, .target = target, .delay = skill.m_fStartDelay, .bySkill = true}});
}

void SkillParser::postProperty(SkillCfgData skill, engine::Node& target, SkillMsgToWho side) {
    if (!postsProperty(m_CurHero.get(), skill)) {
        return;
    }
    // The delay is written into the skill as well as the event, so a handler sees the same number
    // in either place. This has to come before the skill is moved into the payload.
    const float delay = skill.m_fStartDelay = landingOf(skill, kPropertyLandings).delay;
    const EVENT_TARN code =
        side == SkillMsgToWho::Hero ? EVENT_TARN::ON_HERO_AddProperty : EVENT_TARN::ON_MONSTER_AddProperty;
    gameBus().DispatchEvent({code, m_CurHero, {.skill = payload(std::move(skill)), .target = target, .delay = delay}});
}

void SkillParser::postState(SkillCfgData skill, engine::Node& target, SkillMsgToWho side) {
    EventParams params{.target = target, .delay = skill.m_fStartDelay};
    // A monster's state goes to the heroes whatever side was asked for, and keeps its plain start
    // delay.
    if (!m_CurHero) {
        params.skill = payload(std::move(skill));
        gameBus().DispatchEvent({EVENT_TARN::ON_HERO_AddState, m_CurMonster, params});
        return;
    }

    // This state ignores the target it was given and goes to the monster its hero is fighting. If
    // there is none, nothing is posted.
    if (skill.m_iBaseID == LegendSkillIDs::LeiShenZhiChui02) {
        if (!m_CurHero->m_TargetMonster) {
            return;
        }
        params.target = m_CurHero->m_TargetMonster->node();
    }
    params.delay = skill.m_fStartDelay = landingOf(skill, kStateLandings).delay;
    // Reads the skill's ids, so it must stay above the line that moves the skill away.
    params.everyone =
        skill.m_iCfgID == Skill_IDs::Rose_BingJia || isMatch(skill, IdMatch::Bits, idOf(Skill_IDs::Tang_01_02Base));
    params.skill = payload(std::move(skill));
    const EVENT_TARN code =
        side == SkillMsgToWho::Hero ? EVENT_TARN::ON_HERO_AddState : EVENT_TARN::ON_MONSTER_AddState;
    gameBus().DispatchEvent({code, m_CurHero, params});
}

// The skill is wrapped once in a shared constant object, so copies of the event can outlive this
// call without copying the skill or changing it for one another. The sender's id follows the same
// precedence as the hits: hero first, otherwise a monster that must be set.
std::shared_ptr<const Skill_Param> SkillParser::payload(SkillCfgData skill) const {
    const int senderId =
        m_CurHero ? m_CurHero->m_HeroData.m_BaseData.m_iID : m_CurMonster->m_MonsterData.m_BaseData.m_iID;
    return std::make_shared<const Skill_Param>(Skill_Param{.Skill = std::move(skill), .iSenderID = senderId});
}

} // namespace game
