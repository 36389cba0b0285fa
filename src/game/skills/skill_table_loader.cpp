// Reads a skill table: one element per level of a skill, one child element per value.
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "game/config/table_reader.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_words.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace game {
namespace {

using SkillCellReader = void (*)(SkillCfgData&, const TableNode&);

/// A skill with one of these conditions is run by its carrier's event handlers and never polled.
constexpr std::array kEventConditions{
    SkillCondition::AnyMonsterDead,   SkillCondition::KillPerMonster, SkillCondition::DoPerSkill,
    SkillCondition::KillMonsterCount, SkillCondition::AttackCount,    SkillCondition::UnderAttackCount,
    SkillCondition::CritAttackCount,  SkillCondition::LoseShield,     SkillCondition::KillBoss,
    SkillCondition::BossDead,         SkillCondition::AttackTheSame,  SkillCondition::NotBeenAtkSec,
};

// A null cell leaves its member as it is, unless a reader below says otherwise.

void readSkillCell(int& member, const TableNode& cell) {
    member = cell.ValueIsNon() ? member : cell.asInt();
}

void readSkillCell(float& member, const TableNode& cell) {
    member = cell.ValueIsNon() ? member : cell.asFloat();
}

void readSkillCell(bool& member, const TableNode& cell) {
    member = cell.ValueIsNon() ? member : cell.asFlag();
}

// Tests first instead of assigning the member to itself as the numeric overloads do, which spares
// a needless string copy.
void readSkillCell(std::string& member, const TableNode& cell) {
    if (!cell.ValueIsNon()) {
        member = cell.text();
    }
}

// The converters return nothing both for a null cell and for a misspelt word. Only the second is
// noted, and both give the fallback.
template <typename Value>
Value skillWordOr(const TableNode& cell, std::optional<Value> (*read)(std::string_view), Value otherwise = {}) {
    const std::optional<Value> value = read(cell.text());
    if (!value && !cell.ValueIsNon()) {
        cell.noteIgnored("unknown word");
    }
    return value.value_or(otherwise);
}

template <typename Value>
void readSkillWord(Value& member, const TableNode& cell, std::optional<Value> (*read)(std::string_view),
                   Value otherwise = {}) {
    // Null and unknown differ here: a null cell keeps the member, while an unknown word overwrites
    // it with the fallback.
    member = cell.ValueIsNon() ? member : skillWordOr(cell, read, otherwise);
}

// The member is a template argument, so each column gets a plain function of its own that fits in
// a SkillCellReader pointer. The member's type picks the readSkillCell overload.
template <auto member>
void plainCell(SkillCfgData& row, const TableNode& cell) {
    readSkillCell(row.*member, cell);
}

template <auto member, auto read>
void wordCell(SkillCfgData& row, const TableNode& cell) {
    readSkillWord(row.*member, cell, read);
}

/// A word whose null cell clears the member.
template <auto member, auto read>
void clearingWordCell(SkillCfgData& row, const TableNode& cell) {
    // Goes straight to skillWordOr, without the null test of readSkillWord, so a null cell stores
    // the type's zero value.
    row.*member = skillWordOr(cell, read);
}

// A misspelt target makes the skill act on its carrier. A null cell leaves the member alone, so a
// sub-skill can still take its parent's target in inheritFromParent.
void targetCell(SkillCfgData& row, const TableNode& cell) {
    readSkillWord(row.m_iTargetType, cell, StringtoTargetType, SkillTargetType::OnlySelf);
}

/// The cells of condition 1 or condition 2.
template <UseCondition SkillCfgData::*condition>
struct ConditionCells {
    template <auto member>
    static void plain(SkillCfgData& row, const TableNode& cell) {
        // The member pointers apply from left to right: first the condition within the row, then
        // the value within that condition.
        readSkillCell(row.*condition.*member, cell);
    }

    static void who(SkillCfgData& row, const TableNode& cell) {
        readSkillWord((row.*condition).m_iWho, cell, StringtoTargetType, SkillTargetType::OnlySelf);
    }

    static void flag(SkillCfgData& row, const TableNode& cell) {
        readSkillWord((row.*condition).m_iFlag, cell, StringtoSkillFlag);
    }

    static void kind(SkillCfgData& row, const TableNode& cell) {
        SkillCondition& member = (row.*condition).m_iCondition;
        readSkillWord(member, cell, StringtoCondition);
        // Looks at the member after reading, not at the cell's text. RealTime is set here and
        // never taken back, so one event condition out of the two is enough, whichever column
        // comes first.
        if (std::ranges::find(kEventConditions, member) != kEventConditions.end()) {
            row.m_CallType = SkillCallType::RealTime;
        }
    }
};

// At first all three ids are the same. For a sub-skill inheritFromParent later replaces the base
// id, while the other two stay.
void skillIdCell(SkillCfgData& row, const TableNode& cell) {
    row.m_iSkillID = row.m_iCfgID = row.m_iBaseID = cell.asInt();
}

void levelCell(SkillCfgData& row, const TableNode& cell) {
    row.m_iLv = cell.ValueIsNon() ? 1 : cell.asInt();
    // Depends on the id cell having been read already, since readSkillRow takes the cells in the
    // order of the file; m_iSkillID has to stand before m_iLv. The message says that a sub-skill
    // cannot have a level and is reset to 1.
    if (row.m_iSkillID >= kFirstSubSkillId && row.m_iLv > 1) {
        engine::logError("错误！ 技能ID[{}]是子技能，不能设置等级，重设为1", row.m_iSkillID);
        row.m_iLv = 1;
    }
}

// The text "101;102" gives two ids, two sub-skill slots and a count of 2. The two vectors stay
// equally long, and resolveSubSkills relies on that when it uses one index for both.
void subSkillIdsCell(SkillCfgData& row, const TableNode& cell) {
    if (cell.ValueIsNon()) {
        return;
    }
    std::vector<int> ids;
    for (const std::string_view part : engine::split(cell.text(), ';')) {
        // An empty part becomes id 0 instead of an error.
        const std::optional<int> id = part.empty() ? 0 : engine::parseInt(part);
        if (!id) {
            // This call must not return, because the next line reads the id without another test.
            cell.fail(fmt::format("sub-skill id \"{}\" is not a whole number", part));
        }
        ids.push_back(*id);
    }
    row.m_SkillCombine.iSkillCounts = static_cast<int>(ids.size());
    // The slots hold default rows until resolveSubSkills fills them. Copies of the skill share
    // this vector through the pointer, so filling it once serves them all. It must be sized before
    // ids is moved away below.
    row.m_SkillCombine.CombineSkillDatas = std::make_shared<std::vector<SkillCfgData>>(ids.size());
    row.m_SkillCombine.iSkillIDs = std::make_shared<const std::vector<int>>(std::move(ids));
}

SkillCellReader findSkillCellReader(std::string_view key) {
    using Row = SkillCfgData;
    using First = ConditionCells<&Row::m_Condition1>;
    using Second = ConditionCells<&Row::m_Condition2>;
    // Built on the first call and kept, since the lookup runs for every cell of a table. The keys
    // are views of string literals, which last as long as the program. A column listed here must
    // match in case too.
    static const std::unordered_map<std::string_view, SkillCellReader> kExactKeys{
        {"m_iHeroID", plainCell<&Row::m_iHeroID>},
        {"m_iSkillID", skillIdCell},
        {"m_iLv", levelCell},
        {"m_iLimitLV", plainCell<&Row::m_iLimitLV>},
        {"m_iMaxLv", plainCell<&Row::m_iMaxLv>},
        {"m_fNextLvCost", plainCell<&Row::m_fNextLvCost>},
        {"m_iWatchSkillID1", First::plain<&UseCondition::m_iWatchSkillID>},
        {"m_iWho1", First::who},
        {"m_iCondition1", First::kind},
        {"m_iFlag1", First::flag},
        {"m_fPrama1", First::plain<&UseCondition::m_fPrama>},
        {"m_fRateUnderCondition1", First::plain<&UseCondition::m_fRateUnderCondition>},
        {"m_iConditionRelation", wordCell<&Row::m_iConditionRelation, StringtoRelation>},
        {"m_iWatchSkillID2", Second::plain<&UseCondition::m_iWatchSkillID>},
        {"m_iWho2", Second::who},
        {"m_iCondition2", Second::kind},
        {"m_iFlag2", Second::flag},
        {"m_fPrama2", Second::plain<&UseCondition::m_fPrama>},
        {"m_fRateUnderCondition2", Second::plain<&UseCondition::m_fRateUnderCondition>},
        {"m_fRate", plainCell<&Row::m_fRate>},
        {"m_iInitLimit", wordCell<&Row::m_iInitLimit, StringtoInitType>},
        {"m_iResetType", wordCell<&Row::m_iResetType, StringtoResetType>},
        {"m_iAnimationID", plainCell<&Row::m_iAnimationID>},
        {"m_fAnimTime", plainCell<&Row::m_fAnimTime>},
        {"m_bIsClicktoUse", plainCell<&Row::m_bIsClicktoUse>},
        {"m_fCoolDown", plainCell<&Row::m_fCoolDown>},
        {"m_fPasstime", plainCell<&Row::m_fPasstime>},
        {"m_fStillTime", plainCell<&Row::m_fStillTime>},
        {"m_fCostMP", plainCell<&Row::m_fCostMP>},
        {"m_iDoTimes", plainCell<&Row::m_iDoTimes>},
        {"m_iAnimCount", plainCell<&Row::m_iAnimCount>},
        {"m_fParticleSpaceTime", plainCell<&Row::m_fParticleSpaceTime>},
        {"m_iAttackCounts", plainCell<&Row::m_iAttackCounts>},
        {"m_iTargetType", targetCell},
        {"m_iHurtType", clearingWordCell<&Row::m_iHurtType, StringtoHurtType>},
        {"m_iProperty", clearingWordCell<&Row::m_iProperty, StringtoProperty>},
        {"m_iState", clearingWordCell<&Row::m_iState, StringtoState>},
        {"m_fTickTime", plainCell<&Row::m_fTickTime>},
        {"m_iForSkillID", plainCell<&Row::m_iForSkillID>},
        {"m_iSummation", wordCell<&Row::m_iSummation, StringtoSummationType>},
        {"m_fPercent", plainCell<&Row::m_fPercent>},
        {"m_fMaxPercent", plainCell<&Row::m_fMaxPercent>},
        {"m_fValue", plainCell<&Row::m_fValue>},
        {"m_fMaxValue", plainCell<&Row::m_fMaxValue>},
        {"m_fAtrRate", plainCell<&Row::m_fAtrRate>},
        {"m_fScaling", plainCell<&Row::m_fScaling>},
        {"m_iChkOnLvUp", wordCell<&Row::m_iChkOnLvUp, StringToCheckOnLvUp>},
        {"m_DataType", wordCell<&Row::m_DataType, StringToDataType>},
        {"m_CombineIDs", subSkillIdsCell},
        {"m_strSkillName", plainCell<&Row::m_strSkillName>},
    };
    static constexpr std::pair<std::string_view, SkillCellReader> kAnyCaseKeys[] = {
        {"m_iuptype", wordCell<&Row::m_iUpType, StringToUpType>},
        {"m_iupid", plainCell<&Row::m_iUpID>},
        {"m_iuplimit", plainCell<&Row::m_iUpLimit>},
        {"m_fsetrate", plainCell<&Row::m_fSetRate>},
    };

    // Exact names are tried first, so the slower scan runs only for columns that are not in the
    // map.
    if (const auto found = kExactKeys.find(key); found != kExactKeys.end()) {
        return found->second;
    }
    for (const auto& [name, reader] : kAnyCaseKeys) {
        // isSameWord lowers both sides, so m_iUpID and m_iupid find the same reader.
        if (isSameWord(key, name)) {
            return reader;
        }
    }
    // A null result is not an error; readSkillRow notes the column and goes on with the next one.
    return nullptr;
}

// Fills in what the cells left open, so it runs after the last of them. Zero counts as not given
// for level, repeat count and scaling, and each becomes 1. The active flag below tests a range of
// SkillCarrier, so the order of its enumerators matters: one inserted between Gem and Legend would
// start active as well.
void finishSkillRow(SkillCfgData& row, SkillCarrier carrier) {
    if (row.m_iLv == 0) {
        row.m_iLv = 1;
    }
    if (row.m_iHurtType == SkillHurtType::SHurtType_Non) {
        row.m_iHurtType = SkillHurtType::SHurtType_Per;
    }
    if (row.m_iDoTimes == 0) {
        row.m_iDoTimes = 1;
    }
    if (row.m_fScaling == 0) {
        row.m_fScaling = 1;
    }
    // Derived from the cooldown, so code that changes the cooldown later must update this flag
    // too, as inheritFromParent does.
    row.m_bHasCoolDown = row.m_fCoolDown > 0;
    // Overrides whatever an m_fPasstime cell supplied.
    row.m_fPasstime = kNeverReleased;
    row.m_iLastStage = row.m_iLastWave = row.m_iLastPassCount = -1;
    // Heroes learn their skills; gear and monsters simply have theirs.
    row.m_bIsActive = carrier >= SkillCarrier::Gem && carrier <= SkillCarrier::Legend;
    row.m_Carrier = carrier;
}

SkillCfgData readSkillRow(const TableNode& element, SkillCarrier carrier) {
    SkillCfgData row;
    for (const TableNode& cell : element.children()) {
        if (const SkillCellReader read = findSkillCellReader(cell.name())) {
            read(row, cell);
        } else {
            cell.noteIgnored("unknown column");
        }
    }
    finishSkillRow(row, carrier);
    return row;
}

/// A sub-skill fires when its parent does, so it takes over the parent's trigger.
void inheritFromParent(SkillCfgData& sub, const SkillCfgData& parent) {
    sub.m_iParentID = parent.m_iSkillID;
    // The base id was copied from the skill's own id while reading; now it becomes the key that
    // SkillIDtoKey gives.
    sub.m_iBaseID = CfgSkillDataCache::SkillIDtoKey(sub);
    sub.m_bIsClicktoUse = parent.m_bIsClicktoUse;
    // A parent's cooldown wins over the sub-skill's own: 8 on the parent replaces 3 on the sub,
    // while 0 on the parent leaves the 3 in place.
    if (parent.m_fCoolDown > 0) {
        sub.m_fCoolDown = parent.m_fCoolDown;
        sub.m_bHasCoolDown = true;
    }
    // The condition is copied as a whole, so the parent's threshold, flag and rate come along with
    // its kind. A parent without a condition leaves the sub-skill's own standing.
    if (parent.m_Condition1.m_iCondition != SkillCondition::SkillConditionNon) {
        sub.m_Condition1 = parent.m_Condition1;
    }
    if (parent.m_iConditionRelation != SkillConditionRelation::SNON) {
        sub.m_iConditionRelation = parent.m_iConditionRelation;
    }
    if (parent.m_Condition2.m_iCondition != SkillCondition::SkillConditionNon) {
        sub.m_Condition2 = parent.m_Condition2;
    }
    // Here the sub-skill has precedence, unlike with the conditions above: the parent's target
    // only fills a gap.
    if (sub.m_iTargetType == SkillTargetType::NoTarget) {
        sub.m_iTargetType = parent.m_iTargetType;
    }
    // Set whatever the carrier, overriding what finishSkillRow decided for the row.
    sub.m_bIsActive = true;
}

} // namespace

// All rows are appended before any sub-skill is resolved, because a row may name a sub-skill that
// stands further down in the same file.
void CfgSkillDataCache::LoadSkillDatabyXml(const std::string& filePath, SkillCarrier iLoadType) {
    const TableFile table(filePath, "SkillConfig", TableSource::DownloadIfAny);
    for (const TableNode& element : table.rows()) {
        appendUnlessRepeated(SkillPrtTo(iLoadType), readSkillRow(element, iLoadType));
    }
    resolveSubSkills(iLoadType);
}

// Walks the rows of earlier files too: this file may bring a sub-skill that one of them was missing.
void CfgSkillDataCache::resolveSubSkills(SkillCarrier carrier) {
    SkillList& rows = SkillPrtTo(carrier);
    for (const SkillCfgData& row : rows) {
        // Passes over skills without sub-skills and those already filled in. An id above 0 in the
        // first slot is the sign of the latter, so loading another file does not redo them.
        if (row.subSkills().empty() || row.subSkills().front().m_iSkillID > 0) {
            continue;
        }
        // Works on a copy because SetDataToSkill below is given the very list being walked. The
        // copy still shares its slots with the row, so what is written to subs reaches the row as
        // well.
        const SkillCfgData parent = row;
        const std::span<SkillCfgData> subs = parent.subSkills();
        for (std::size_t i = 0; i < subs.size(); ++i) {
            // Sub-skills are looked up at level 1, the only level that levelCell lets them have.
            subs[i] = GetSkillDataBySkillIDandLV(carrier, parent.m_SkillCombine.iSkillIDs->at(i), 1);
            inheritFromParent(subs[i], parent);
            // The list gets the completed sub-skill too, so that its own entry and the parent's
            // slot agree.
            SetDataToSkill(rows, subs[i]);
        }
    }
}

} // namespace game
