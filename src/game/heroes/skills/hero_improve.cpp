// Skills that improve other skills: they rewrite the hero's own skill records, or file a bonus that the interpreter
// reads back. Nothing here is saved; it all ends when the hero leaves the party.
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "game/frame/bus/c_base_event.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/hero.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// m_iForSkillID of an improvement of all skills.
constexpr int kEverySkill = -1;
/// A sub-skill's id is its parent's times this, plus its group and variant.
constexpr int kSubSkillIdFactor = 10000;
/// The emerald's reset shows on the button only once the cast that set it off has been seen.
constexpr float kEchoDisplayDelay = 2;

/// An amount is a share of the configured cool-down or, without a percent, a number of seconds.
float cooldownSeconds(const SkillCfgData& improvement, const SkillCfgData& configured) {
    // With a configured cool-down of 10 s, 0.2 gives 2 s. A percent of 0 and a value of 3 give 3
    // s.
    return improvement.m_fPercent == 0 ? improvement.m_fValue : improvement.m_fPercent * configured.m_fCoolDown;
}

// Keeps cool-down changes away from skills that have none. A recharge also needs a skill that has
// been released, because kNeverReleased is a marker and subtracting from it would turn it into an
// ordinary time.
bool canTakeChange(const SkillCfgData& target, SkillChange change) {
    switch (change) {
    case SkillChange::CoolDown:
        return target.m_fCoolDown > 0;
    case SkillChange::Recharge:
        return target.m_fCoolDown > 0 && target.m_fPasstime != kNeverReleased;
    default:
        return true;
    }
}

// Some changes assign and some accumulate, which decides what a repeat does. Amount, Infection,
// Chance, Duration and Sharing overwrite the previous improvement, CoolDown starts again from the
// configured record, and Recharge and Cap build on the live value.
void applySkillChange(SkillCfgData& target, const SkillCfgData& configured, const SkillCfgData& improvement,
                      SkillChange change) {
    const float percent = improvement.m_fPercent;
    switch (change) {
    case SkillChange::Amount:
        if (percent == 0) {
            target.m_fAddValue = improvement.m_fValue;
        } else {
            target.m_fAddPercent = percent;
        }
        break;
    case SkillChange::Infection:
        target.m_fInfect = percent;
        break;
    case SkillChange::CoolDown:
        // Starting from the configured value keeps repeats from compounding: 10 s cut by 0.2 is 8
        // s, however often it is applied. It also wipes out other reductions, which is why
        // restoreLastingReduction follows when a cut ends.
        target.m_fCoolDown = configured.m_fCoolDown - cooldownSeconds(improvement, configured);
        break;
    case SkillChange::Recharge:
        // Shifts the recorded time and leaves the length of the cool-down alone. A percent is
        // taken of the configured length, even if the live one is shorter by now.
        target.m_fPasstime -= cooldownSeconds(improvement, configured);
        break;
    case SkillChange::Chance:
        target.m_fRate = percent;
        break;
    case SkillChange::Duration:
        target.m_fAddStillTime = improvement.m_fValue;
        break;
    case SkillChange::Sharing:
        target.m_iTargetType = SkillTargetType::AllOurSide;
        target.m_fConvertRatio = percent;
        break;
    case SkillChange::Cap:
        target.m_fAddMaxPercent += percent;
        break;
    }
}

/// Calls `visit(sub, configuredSub)` for each sub-skill.
template <typename Visit>
void forEachSubSkill(const SkillCfgData& skill, const SkillCfgData& configured, Visit visit) {
    // Sub-skills are paired with their configured records by position, so both lists must keep the
    // same order; the longer one's surplus is ignored. The skill is const here, yet `visit` may
    // change its sub-skills.
    const auto subs = skill.subSkills();
    const auto configuredSubs = configured.subSkills();
    for (std::size_t i = 0; i < subs.size() && i < configuredSubs.size(); ++i) {
        visit(subs[i], configuredSubs[i]);
    }
}

/// Changes the sub-skills whose ids have all the bits of `group`.
void changeSubSkills(const SkillCfgData& skill, const SkillCfgData& configured, const SkillCfgData& improvement,
                     SkillChange change, int group) {
    forEachSubSkill(skill, configured, [&](SkillCfgData& sub, const SkillCfgData& configuredSub) {
        // A group of 0 matches every id; a group of 6 matches 7 and 14 but not 5. For a cool-down
        // it is the parent that must have one, not the sub-skill.
        if ((sub.m_iCfgID & group) == group && canTakeChange(change == SkillChange::CoolDown ? skill : sub, change)) {
            applySkillChange(sub, configuredSub, improvement, change);
        }
    });
}

/// A passing change of cool-downs ends by setting them back, which must not lose the lasting reductions: their
/// sources will take them back one day.
void restoreLastingReduction(SkillCfgData& skill, const SkillCfgData& configured, const PropertyTable& filed) {
    const int property = idOf(SkillEID_Gain::ReduceSkillCD);
    // The two queries do not overlap: the first takes entries for the whole hero, the second those
    // that name this skill. Shares of 0.1 and 0.2 on a configured 10 s restore 7 s.
    const float share =
        filed.GetHeroValue(property).fTotalAddPercent + filed.GetHeroValue(property, skill.m_iCfgID).fTotalAddPercent;
    const auto restore = [&](SkillCfgData& part, const SkillCfgData& configuredPart) {
        part.m_fCoolDown = configuredPart.m_fCoolDown - share * configuredPart.m_fCoolDown;
    };
    restore(skill, configured);
    forEachSubSkill(skill, configured, restore);
}

/// The emerald's bonus reaches the main skill only when the main skill set it off.
bool sparesMainSkill(const SkillCfgData& improvement, int skillId, int mainSkillId) {
    // True means that the main skill is to be left out.
    return improvement.m_iSkillID == GemSkillIDs::Lv02 && skillId == mainSkillId &&
           improvement.m_iRealTimeTakerID != mainSkillId;
}

constexpr auto kEverySubSkill = [](const SkillCfgData&) { return true; };

/// Calls `change` for every level of the skill, and for those of its sub-skills that `takesPart` where it has several.
template <typename Change, typename Filter = decltype(kEverySubSkill)>
void changeEveryLevel(std::vector<SkillCfgData>& skills, int skillId, Change change,
                      Filter takesPart = kEverySubSkill) {
    for (SkillCfgData& skill : skills) {
        if (skill.m_iCfgID != skillId) {
            continue;
        }
        change(skill);
        // A single sub-skill is left untouched; only from two upwards are they visited, and then
        // each must pass the filter.
        if (skill.subSkills().size() >= 2) {
            for (SkillCfgData& sub : skill.subSkills()) {
                if (takesPart(sub)) {
                    change(sub);
                }
            }
        }
    }
}

/// Files the improvement and gives how much the totals for its skill grew by that.
WatchSkillPercent fileImprovement(PropertyTable& table, const SkillCfgData& improvement) {
    // Has to be read before filing, as the difference is the result. A Single source going from
    // 0.1 to 0.3 yields 0.2, and taking it back later yields -0.3.
    const WatchSkillPercent before = table.GetHeroValue(improvement.m_iProperty, improvement.m_iForSkillID);
    table.SetValueDictProperty(improvement.m_iProperty, improvement);
    const WatchSkillPercent after = table.GetHeroValue(improvement.m_iProperty, improvement.m_iForSkillID);
    return {.fTotalAddPercent = after.fTotalAddPercent - before.fTotalAddPercent,
            .fTotalAddValue = after.fTotalAddValue - before.fTotalAddValue};
}

void addSkillRounds(Hero& hero, const SkillCfgData& improvement) {
    const auto filedRounds = [&] {
        return engine::toInt(
            hero.m_DictSkillImprove.GetHeroValue(improvement.m_iProperty, improvement.m_iForSkillID).fTotalAddValue);
    };
    // Whole rounds are taken from the totals, not from the single amount, so fractional shares can
    // add up to a round. An undo gives a negative difference and removes the rounds again.
    const int before = filedRounds();
    hero.m_DictSkillImprove.SetValueDictProperty(improvement.m_iProperty, improvement);
    const int added = filedRounds() - before;
    // Only the sub-skills that run in rounds of their own take extra ones.
    changeEveryLevel(
        hero.m_HeroSkills, improvement.m_iForSkillID,
        [&](SkillCfgData& skill) {
            skill.m_iDoTimes += added;
            // Keeps the extra rounds on record apart from the full number.
            skill.m_iAddDoTimes += added;
        },
        [](const SkillCfgData& sub) { return sub.m_iDoTimes >= 1; });
}

constexpr std::pair<SkillEID_Gain, SkillChange> kRecordChanges[] = {
    {SkillEID_Gain::TempSpeedUpSkillCD, SkillChange::Recharge},
    {SkillEID_Gain::AddSkillTime, SkillChange::Duration},
    {SkillEID_Gain::PoisonInfect, SkillChange::Infection},
    {SkillEID_Gain::SetSkillRate, SkillChange::Chance},
    {SkillEID_Gain::SkillSetAddPercent, SkillChange::Amount},
    {SkillEID_Gain::SkillSetAddMaxPercent, SkillChange::Cap},
    {SkillEID_Gain::ShareBuff, SkillChange::Sharing},
};

} // namespace

// Unlike OnAddHeroProperty, this applies the improvement at once and looks at neither a delay nor
// a count.
void Hero::OnImproveSkill(const CBaseEvent& event) {
    if (event.Params.target == &node() && acceptsSkill(event.Params.skill->Skill)) {
        HandleImproveSkill(event.Params.skill->Skill);
    }
}

void Hero::HandleImproveSkill(const SkillCfgData& Skill) {
    if (CheckInvincibleAntiDebuff(Skill)) {
        return;
    }
    switch (Skill.m_iProperty) {
    case idOf(SkillEID_Gain::ReduceSkillCD):
    // Both properties end up under ReduceSkillCD, since ReduceAllSkillCD rewrites the property
    // before filing. That is also the one restoreLastingReduction reads.
    case idOf(HeroPropertyType::Hero_ReduceSkillCD):
        ReduceAllSkillCD(Skill);
        break;
    case idOf(SkillEID_Gain::AddSkillHurt):
    case idOf(SkillEID_Gain::AddSkillCritRate):
        // Only filed; the skill records themselves stay as they are.
        m_DictSkillImprove.SetValueDictProperty(Skill.m_iProperty, Skill);
        break;
    case idOf(SkillEID_Gain::TempAddSkillHurt):
        if (CheckLessMaxLimit(Skill)) {
            m_DictSkillImprove.SetValueDictProperty(Skill.m_iProperty, Skill);
        }
        break;
    case idOf(SkillEID_Gain::AddSkillCount):
        addSkillRounds(*this, Skill);
        break;
    case idOf(SkillEID_Gain::AddSkillCritHurt):
        changeEveryLevel(m_HeroSkills, Skill.m_iForSkillID,
                         [&](SkillCfgData& skill) { skill.m_fCritHurtRate = Skill.m_fCritHurtRate; });
        break;
    default:
        // A property that is not in the table matches nothing and leaves the hero unchanged.
        for (const auto& [effect, change] : kRecordChanges) {
            if (Skill.m_iProperty == effect) {
                DirectChgSkillWarp(Skill, change);
            }
        }
    }
}

// Rewrites the live skill records, with the configured ones as the reference. m_iForSkillID
// selects the target: -1 means every skill, a multiple of 100 means a group of sub-skills, and
// other ids name one skill. 0 is refused, as it would otherwise pass for a group.
void Hero::DirectChgSkillWarp(const SkillCfgData& getSkillInfo, SkillChange iType) {
    const int forSkill = getSkillInfo.m_iForSkillID;
    if (forSkill == 0) {
        engine::logError("DirectChgSkillWarp 配表错误0，不能指定为0");
        return;
    }
    // The id 1230100 is a multiple of 100, so it names sub-skills of skill 123, the result of
    // dividing it by 10000. The -1 has to be ruled out separately, because its remainder is also
    // below 1.
    const bool namesSubSkills = forSkill != kEverySkill && forSkill % 100 < 1;
    // A cut that left no cool-down at all must still end.
    const bool endsCut = iType == SkillChange::CoolDown && isUndo(getSkillInfo);
    for (std::size_t i = 0; i < m_HeroSkills.size(); ++i) {
        SkillCfgData& skill = m_HeroSkills[i];
        // The backup must match m_HeroSkills index for index; at() throws if it is shorter.
        const SkillCfgData& configured = m_Backup_HeroSkills.at(i);
        if (namesSubSkills) {
            if (skill.m_iCfgID == forSkill / kSubSkillIdFactor) {
                changeSubSkills(skill, configured, getSkillInfo, iType, forSkill);
            }
            continue;
        }
        if ((forSkill != kEverySkill && skill.m_iCfgID != forSkill) ||
            !canTakeChange(endsCut ? configured : skill, iType)) {
            continue;
        }

        applySkillChange(skill, configured, getSkillInfo, iType);
        if (forSkill == kEverySkill) {
            // Group 0 lets each sub-skill through the id test, so canTakeChange alone decides.
            changeSubSkills(skill, configured, getSkillInfo, iType, 0);
        } else if (iType == SkillChange::Recharge && getSkillInfo.m_fPercent != 0) {
            forEachSubSkill(skill, configured, [&](SkillCfgData& sub, const SkillCfgData& configuredSub) {
                applySkillChange(sub, configuredSub, getSkillInfo, iType);
            });
        }
        if (endsCut) {
            restoreLastingReduction(skill, configured, m_DictSkillImprove);
        } else if (iType == SkillChange::Recharge && skill.m_iCfgID == mainSkillId()) {
            UITempResetCD(getSkillInfo, skill.m_iSkillID, {m_iHeroID, cooldownSeconds(getSkillInfo, configured)});
        }
    }
}

void Hero::UITempResetCD(const SkillCfgData& getSkill, int iChgSkillID, CooldownCut fParam) {
    if (getSkill.m_iSkillID != GemSkillIDs::Lv02) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGanePanel_ReduceCD, fParam);
    } else if (!sparesMainSkill(getSkill, iChgSkillID, mainSkillId())) {
        engine::logDebug("绿宝石技能300302，限定只有大招才能重置大招");
        startRoutine(DelayTempResetCD(fParam));
    }
}

// Takes the cut by value, because the routine runs on after its caller has returned.
engine::Routine Hero::DelayTempResetCD(CooldownCut fParam) {
    co_await engine::seconds(kEchoDisplayDelay);
    UIEventMessage::BroadcastEvent(UIEvent::UIGanePanel_ReduceCD, fParam);
}

// Shortens cool-downs by what the filed total has gained, not by the record's own share. The
// record is a copy, since its property is rewritten. Because the shares are taken of the
// configured length, sources can come and go in any order: on 10 s, 0.1 and 0.2 leave 7 s, and
// withdrawing the 0.1 brings back 8 s.
void Hero::ReduceAllSkillCD(SkillCfgData Skill) {
    Skill.m_iProperty = idOf(SkillEID_Gain::ReduceSkillCD);
    if (!CheckLessMaxLimit(Skill)) {
        return;
    }
    // Going by the growth of the total lets a source replace its share, or take it back.
    const WatchSkillPercent growth = fileImprovement(m_DictSkillImprove, Skill);
    const auto shorten = [&](SkillCfgData& skill, const SkillCfgData& configured, SkillDataType unit) {
        if (!skill.m_bHasCoolDown) {
            return;
        }
        if (unit == SkillDataType::Value) {
            engine::logError("ReduceAllSkillCD直接用Value值减法没测过，需要从新测试");
            skill.m_fCoolDown -= growth.fTotalAddValue;
        } else {
            skill.m_fCoolDown -= growth.fTotalAddPercent * configured.m_fCoolDown;
        }
    };

    for (std::size_t i = 0; i < m_HeroSkills.size(); ++i) {
        SkillCfgData& skill = m_HeroSkills[i];
        const SkillCfgData& configured = m_Backup_HeroSkills.at(i);
        // An id of 0 or below addresses all skills, which agrees with how the table picks
        // whole-hero entries.
        if ((Skill.m_iForSkillID >= 1 && skill.m_iCfgID != Skill.m_iForSkillID) ||
            sparesMainSkill(Skill, skill.m_iSkillID, mainSkillId())) {
            continue;
        }
        if (Skill.m_iSkillID == GemSkillIDs::Lv02 && skill.m_iSkillID == mainSkillId()) {
            engine::logDebug("绿宝石技能，限定只有大招才能重置大招");
        }
        shorten(skill, configured, Skill.m_DataType);
        forEachSubSkill(skill, configured, [&](SkillCfgData& sub, const SkillCfgData& configuredSub) {
            shorten(sub, configuredSub, sub.m_DataType);
        });
        // Several levels can share the main skill's id, so only the active one is announced, and
        // only after its sub-skills are done.
        if (skill.m_bHasCoolDown && skill.m_bIsActive && skill.m_iCfgID == mainSkillId()) {
            announceMainSkill(skill);
        }
    }
}

// Turns single-target skills into ones that hit all monsters, and back. The changed skills are
// remembered under iSkillID, so a reset touches only what this state widened and spares skills
// that were configured for all monsters from the start.
void Hero::ChgAllSkillToAOE(int iSkillID, bool bResetToCfg) {
    std::vector<SkillCfgData>& widened = m_DictHighState[iSkillID].chgSkills;
    for (SkillCfgData& skill : m_HeroSkills) {
        if (bResetToCfg) {
            // Matching by configured id covers the other levels of a widened skill too.
            if (std::ranges::find(widened, skill.m_iCfgID, &SkillCfgData::m_iCfgID) != widened.end()) {
                skill.m_iTargetType = SkillTargetType::OneofMonster;
            }
        } else if (skill.m_iTargetType == SkillTargetType::OneofMonster) {
            skill.m_iTargetType = SkillTargetType::AllMonsteres;
            widened.push_back(skill);
        }
    }
    if (bResetToCfg) {
        // An emptied list makes a second reset harmless and lets the next widening start afresh.
        widened.clear();
    }
}

} // namespace game
