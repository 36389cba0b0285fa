// Renders skill descriptions. A template is plain text with pairs of spans: a value span such as "<$10101.fPercent$>"
// and the gain span "<$up$>" that follows it.
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_words.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr std::string_view kSpanOpen = "<$";
constexpr std::string_view kSpanClose = "$>";
// Caps a template at 100 spans, which is 50 pairs, since a value span and its gain span are
// counted separately.
constexpr std::size_t kMaxSpans = 100;

/// One span of a template.
struct KeyAndStr {
    std::string SubDescString; ///< The text before the span; for the last span also the text after it.
    // A view into the template text, valid only while the caller's string lives. SubDescString is
    // a copy and has no such tie.
    std::string_view strKeyAndValue;
};

struct DescField {
    std::string_view word;
    float SkillDescData::*member;
    float scale;
};

// Scale 100 turns a stored fraction into a percentage, so 0.25 reads as 25. The words with that
// scale are also the ones that contain "percent" or "rate", which is what descUnit looks for when
// it adds the sign. A new entry has to keep the two in step.
constexpr DescField kDescFields[] = {
    {"frate", &SkillDescData::fRate, 100},
    {"fatrrate", &SkillDescData::fAtrRate, 100},
    {"fcooldown", &SkillDescData::fCoolDown, 1},
    {"fstilltime", &SkillDescData::fStillTime, 1},
    {"fpercent", &SkillDescData::fPercent, 100},
    {"fmaxpercent", &SkillDescData::fMaxPercent, 100},
    {"fvalue", &SkillDescData::fValue, 1},
    {"fprama1", &SkillDescData::fPrama1, 1},
    {"fprama2", &SkillDescData::fPrama2, 1},
    {"frateundercondition1", &SkillDescData::fRateUnderCondition1, 100},
    {"frateundercondition2", &SkillDescData::fRateUnderCondition2, 100},
    {"fsetrate", &SkillDescData::fSetRate, 100},
};

// Kept apart from kDescFields because a pointer to an int member has a different type. These
// values are shown unscaled.
constexpr std::pair<std::string_view, int SkillDescData::*> kWholeDescFields[] = {
    {"idotimes", &SkillDescData::iDoTimes},
    {"iforskillid", &SkillDescData::iForSkillID},
    {"istate", &SkillDescData::iState},
};

/// Nothing when a span is left open.
std::optional<std::vector<KeyAndStr>> parseSpans(std::string_view text) {
    // "Deals <$10101.fPercent$> damage<$up$>" gives two spans: "Deals " with 10101.fPercent, then
    // " damage" with up.
    std::vector<KeyAndStr> spans;
    while (spans.size() < kMaxSpans) {
        const std::size_t open = text.find(kSpanOpen);
        if (open == std::string_view::npos) {
            if (!spans.empty()) {
                spans.back().SubDescString += text;
            }
            break;
        }
        const std::size_t inner = open + kSpanOpen.size();
        // Searched from the start of the remaining text, so a closing mark that stands before the
        // next opening one also fails the template. A stray one after the last span stays plain
        // text.
        const std::size_t close = text.find(kSpanClose);
        if (close == std::string_view::npos || close < inner) {
            return std::nullopt;
        }
        spans.push_back({std::string(text.substr(0, open)), text.substr(inner, close - inner)});
        text.remove_prefix(close + kSpanClose.size());
    }
    return spans;
}

/// Whole numbers from 1 up print bare, all others with one decimal. Seven digits hide a float's rounding noise.
std::string descNumber(float number) {
    // 15.000001 prints as 15 and 12.5 as 12.5. Numbers below 1 keep their decimal, so 0 prints as
    // 0.0 and -5 as -5.0.
    const bool whole = number >= 1 && fmt::format("{:.7g}", number).find('.') == std::string::npos;
    return fmt::format("{:.{}f}", number, whole ? 0 : 1);
}

// Tries both marks at each position, so a word such as frateundercondition1 gets the sign too.
// substr clips the piece at the end of the word, so nothing past it is read.
std::string_view descUnit(std::string_view word) {
    for (const std::string_view mark : {"percent", "rate"}) {
        for (std::size_t at = 0; at < word.size(); ++at) {
            if (isSameWord(word.substr(at, mark.size()), mark)) {
                return "%";
            }
        }
    }
    return "";
}

/// Nothing unless the two are a value span that names an entry of the table, and a gain span.
std::optional<std::string> renderSpanPair(const KeyAndStr& valueSpan, const KeyAndStr& gainSpan,
                                          const SkillDescTable& values, const SkillDescTable& nextValues) {
    const std::vector<std::string_view> parts = engine::split(valueSpan.strKeyAndValue, '.');
    const std::optional<int> key = parts.size() >= 2 ? engine::parseInt(parts[0]) : std::nullopt;
    // The key is tested first because the lookup dereferences it. A key that the current level's
    // table lacks rejects the pair, whereas an unknown word passes and reads as 0.
    if (!key || !values.contains(*key) || !isSameWord(gainSpan.strKeyAndValue, "up")) {
        return std::nullopt;
    }
    const std::string_view word = parts[1];
    const float value = CfgSkillDataCache::GetDescEntryValue(values, *key, word);
    std::string text =
        fmt::format("{}{}{}{}", valueSpan.SubDescString, descNumber(value), descUnit(word), gainSpan.SubDescString);

    // With 0.25 now and 0.3 at the next level, "Deals <$10101.fPercent$> damage<$up$>" becomes
    // "Deals 25% damage(+5%)". When the next table lacks the key, as it does at the top level, the
    // gain is 0 and no bracket is added.
    const float gain =
        nextValues.contains(*key) ? CfgSkillDataCache::GetDescEntryValue(nextValues, *key, word) - value : 0;
    if (gain != 0) {
        // A negative gain brings its own minus sign, so just the plus has to be added.
        text += fmt::format("({}{}{})", gain > 0 ? "+" : "", descNumber(gain), descUnit(word));
    }
    return text;
}

} // namespace

std::string CfgSkillDataCache::GetSkillDesc(std::string_view tmp, const SkillCfgData& Skill,
                                            SkillCarrier Carrier) const {
    if (Skill.m_iCfgID == 0) {
        engine::logError("当前技能 m_CurSkillUnit.m_CurSkillData.m_iCfgID 传递的ID为0！");
        return {};
    }
    const std::optional<std::vector<KeyAndStr>> spans = parseSpans(tmp);
    if (!spans) {
        engine::logError("配表数据错误，没有结束符$> .");
        return {};
    }
    if (spans->empty()) {
        return std::string(tmp);
    }

    // A skill that is not learnt yet shows what its first level gives.
    const int level = std::min(Skill.m_iLv == 0 ? 1 : Skill.m_iLv, Skill.m_iMaxLv);
    // With a top level of 5, level 0 compares levels 1 and 2, level 3 compares 3 and 4, and level
    // 5 leaves the second table empty.
    const SkillDescTable values = GetSkillDescByID(Carrier, Skill.m_iCfgID, level);
    const SkillDescTable nextValues =
        Skill.m_iLv < Skill.m_iMaxLv ? GetSkillDescByID(Carrier, Skill.m_iCfgID, level + 1) : SkillDescTable();

    std::string text;
    // Steps over pairs. An odd span at the end has no partner and counts as malformed, and one bad
    // pair discards the whole text, so a half-rendered description is never returned.
    for (std::size_t i = 0; i < spans->size(); i += 2) {
        const std::optional<std::string> pair =
            i + 1 < spans->size() ? renderSpanPair((*spans)[i], (*spans)[i + 1], values, nextValues) : std::nullopt;
        if (!pair) {
            engine::logError("The description of skill {} is malformed at <${}$>", Skill.m_iCfgID,
                             (*spans)[i].strKeyAndValue);
            return {};
        }
        text += *pair;
    }
    return text;
}

// The record itself is filed under its own m_iCfgID and its sub-skills under baseSkillId.
// Templates have to use these keys, and a gain appears only where both levels' tables hold the
// same one.
SkillDescTable CfgSkillDataCache::GetSkillDescByID(SkillCarrier iLoadType, int iInParentID, int iInLv) const {
    const SkillCfgData row = GetSkillDataBySkillIDandLV(iLoadType, iInParentID, iInLv);
    SkillDescTable table;
    SetDescToDict(table, row.m_iCfgID, row);
    for (const SkillCfgData& sub : row.subSkills()) {
        SetDescToDict(table, baseSkillId(sub.m_iCfgID), sub);
    }
    return table;
}

// Gives 0 both for an absent key and for a word in neither table, so callers that must tell these
// from a real 0 have to check beforehand.
float CfgSkillDataCache::GetDescEntryValue(const SkillDescTable& DescDict, int iKey, std::string_view strSkillValue) {
    const auto entry = DescDict.find(iKey);
    if (entry == DescDict.end()) {
        return 0;
    }
    for (const auto& [word, member, scale] : kDescFields) {
        if (isSameWord(strSkillValue, word)) {
            return entry->second.*member * scale;
        }
    }
    for (const auto& [word, member] : kWholeDescFields) {
        if (isSameWord(strSkillValue, word)) {
            return static_cast<float>(entry->second.*member);
        }
    }
    return 0;
}

void CfgSkillDataCache::SetDescToDict(SkillDescTable& DescDict, int SkillBaseID, const SkillCfgData& Skill) {
    // Assigning through the index replaces an entry that already has this key, so the last record
    // filed wins.
    DescDict[SkillBaseID] = {
        .iIndexID = SkillBaseID,
        .iProperty = Skill.m_iProperty,
        .iState = Skill.m_iState,
        .iForSkillID = Skill.m_iForSkillID,
        .iDoTimes = Skill.m_iDoTimes,
        .fRate = Skill.m_fRate,
        .fAtrRate = Skill.m_fAtrRate,
        .fCoolDown = Skill.m_fCoolDown,
        .fStillTime = Skill.m_fStillTime,
        .fMaxPercent = Skill.m_fMaxPercent,
        .fPercent = Skill.m_fPercent,
        .fValue = Skill.m_fValue,
        .fPrama1 = Skill.m_Condition1.m_fPrama,
        .fPrama2 = Skill.m_Condition2.m_fPrama,
        .fRateUnderCondition1 = Skill.m_Condition1.m_fRateUnderCondition,
        .fRateUnderCondition2 = Skill.m_Condition2.m_fRateUnderCondition,
        .fSetRate = Skill.m_fSetRate,
    };
}

} // namespace game
