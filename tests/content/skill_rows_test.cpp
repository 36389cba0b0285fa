// Refuses, in the shipped skill tables, the mistakes that the loader and the interpreter would pass over in silence.
#include "engine/base/parse.h"
#include "game/config/language/cfg_language_text.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_parser.h"
#include "support/state_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

namespace game {
namespace {

// Loads the game's own tables once per test and walks every skill row through forEachRow. The
// lookups answer a miss with a zeroed row instead of an error, so the tests compare a field of
// each answer with what they asked for.
class ShippedSkillRows : public testing::Test, public support::StateRig {
protected:
    void SetUp() override { start(); }

    // Carriers are visited by number from Hero to Equip, so those declared between the two are
    // covered without being named. One declared outside that range would not be visited.
    static void forEachRow(const std::function<void(const SkillCfgData&)>& check) {
        for (int carrier = idOf(SkillCarrier::Hero); carrier <= idOf(SkillCarrier::Equip); ++carrier) {
            for (const SkillCfgData& row :
                 CfgSkillDataCache::Instance().SkillPrtTo(static_cast<SkillCarrier>(carrier))) {
                SCOPED_TRACE(fmt::format("skill {} level {}", row.m_iSkillID, row.m_iLv));
                check(row);
            }
        }
    }

    /// The value spans of a description, as "10503.fPercent".
    static std::set<std::string> quotedIn(const char* file, int id) {
        // at() throws for an id without a text, so a missing description fails the test instead of
        // giving an empty set.
        const std::string& text = CfgLanguageText::Instance().GetLanguageTextDict(file).at(std::to_string(id)).m_Desc;
        std::set<std::string> spans;
        // Splitting at '$' yields prose and spans alike: "deals $10503.fPercent$ damage" gives
        // three pieces, and just the middle one holds ".f" or ".i". The set keeps a number quoted
        // twice as one entry.
        for (const std::string_view piece : engine::split(text, '$')) {
            if (piece.find(".f") != std::string_view::npos || piece.find(".i") != std::string_view::npos) {
                spans.emplace(piece);
            }
        }
        return spans;
    }

    static SkillCfgData rowOf(SkillCarrier carrier, int id, int level = 1) {
        return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(carrier, id, level);
    }
};

TEST_F(ShippedSkillRows, EveryIdLeadsToARowAndEverySubSkillHasAParent) {
    forEachRow([](const SkillCfgData& row) {
        EXPECT_EQ(row.isSubSkill(), row.m_iSkillID >= kFirstSubSkillId);
        for (const SkillCfgData& sub : row.subSkills()) {
            // A sub-skill's id begins with its parent's, followed by four or three more digits:
            // 102020100 / 10000 = 10202.
            EXPECT_THAT(row.m_iSkillID, testing::AnyOf(sub.m_iSkillID / 10000, sub.m_iSkillID / 1000));
        }
        // Each level below the top must lead to a row that agrees on the top level. A gap in the
        // levels would answer with a top level of 0 and fail here.
        if (row.m_iLv < row.m_iMaxLv) {
            EXPECT_EQ(rowOf(row.m_Carrier, row.m_iSkillID, row.m_iLv + 1).m_iMaxLv, row.m_iMaxLv);
        }
        // An improvement aims either at a sub-skill, found under the hero skill that remains when
        // four digits are dropped, or at a whole skill by its id. Zero or less means that the row
        // improves nothing.
        if (const int improved = row.m_iForSkillID; improved >= kFirstSubSkillId) {
            const SkillCfgData parent = rowOf(SkillCarrier::Hero, improved / 10000);
            EXPECT_EQ(std::ranges::count(parent.subSkills(), improved, &SkillCfgData::m_iBaseID), 1);
        } else if (improved > 0) {
            EXPECT_EQ(rowOf(SkillCarrier::Hero, improved).m_iSkillID, improved);
        }
        // These groups are recognised by their bits: all their variants must match, and nothing else may.
        for (const int group : {102020100, 102020200, 110010200}) {
            // The lowest set bit of 102020100 is 4, so ids up to 3 above it keep all its bits,
            // while 102020104 carries and loses that bit. Any new id has to be checked against all
            // three masks.
            EXPECT_EQ((row.m_iSkillID & group) == group, baseSkillId(row.m_iSkillID) == group) << group;
        }
    });
}

TEST_F(ShippedSkillRows, EveryRowCanTakeEffect) {
    forEachRow([](const SkillCfgData& row) {
        // A row with sub-skills but neither property nor state acts through its sub-skills alone.
        // A row without sub-skills is never excused this way, so it must have an effect and a
        // target of its own.
        const bool onlyGroups = !row.subSkills().empty() && row.m_iProperty == 0 && row.m_iState == 0;
        if (onlyGroups) {
            EXPECT_EQ(row.m_iAnimationID, 0) << "a row without an effect shows nothing";
        } else {
            EXPECT_NE(SkillParser::effectKind(row), SkillUseForType::SNone);
            EXPECT_NE(row.m_iTargetType, SkillTargetType::NoTarget);
        }
        if (row.m_bHasCoolDown) {
            EXPECT_NE(row.m_iInitLimit, SkillInitType::Once) << "it would never come again";
        }
        if (row.m_Carrier == SkillCarrier::Hero && !row.m_bIsClicktoUse && row.m_CallType == SkillCallType::Default) {
            EXPECT_EQ(row.m_fRate, 0) << "a polled skill would just roll again";
        }
        for (const UseCondition& condition : {row.m_Condition1, row.m_Condition2}) {
            using enum SkillCondition;
            EXPECT_THAT(condition.m_iCondition,
                        testing::Not(testing::AnyOf(KillMonsterCount, InFightBossTime, KillBoss)));
        }
    });
}

TEST_F(ShippedSkillRows, EveryNextLevelOfGearHasAPriceAndEveryHalidomsACondition) {
    forEachRow([](const SkillCfgData& row) {
        // Hero skills are not priced in these rows, and a row at its top level has no next one to
        // pay for.
        if (row.m_Carrier == SkillCarrier::Hero || row.m_iLv >= row.m_iMaxLv) {
            return;
        }
        EXPECT_GT(row.m_fNextLvCost, 0);
        if (row.m_Carrier == SkillCarrier::Holy) {
            EXPECT_NE(row.m_iUpType, SkillUpType::Non);
        }
        if (row.m_iUpType == SkillUpType::Artifact) {
            // The limit is used as the artifact's level, so a limit beyond the artifact's last row
            // fails as well as an unknown artifact.
            EXPECT_EQ(rowOf(SkillCarrier::Artifact, row.m_iUpID, row.m_iUpLimit).m_iSkillID, row.m_iUpID);
        } else if (row.m_iUpType == SkillUpType::Hero) {
            // A hero's first skill stands in for the hero: 105 * 100 + 1 = 10501, whose row must
            // name hero 105.
            EXPECT_EQ(rowOf(SkillCarrier::Hero, row.m_iUpID * 100 + 1).m_iHeroID, row.m_iUpID);
        }
    });
}

TEST_F(ShippedSkillRows, EveryDescriptionRendersItsNumbersInBothLanguages) {
    forEachRow([](const SkillCfgData& row) {
        if (row.isSubSkill() || row.m_Carrier == SkillCarrier::Monster) {
            return;
        }
        for (const char* file : {"EnglishExplain", "ChineseExplain"}) {
            const auto& explains = CfgLanguageText::Instance().GetLanguageTextDict(file);
            const std::string text = CfgSkillDataCache::Instance().GetSkillDesc(
                explains.at(std::to_string(row.m_iSkillID)).m_Desc, row, row.m_Carrier);
            EXPECT_NE(text, "") << file;
            // Refuses a leftover '$' and a "0.0" that no digit precedes: "10.0" passes, while
            // "0.0" and also "0.05" fail.
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^0-9])0\\.0|\\$"))) << "a number is missing";
            // The "(+" marks the gain of the next level, so it must be there below the top level
            // and gone at the top.
            EXPECT_EQ(text.find("(+") != std::string::npos, row.m_iLv < row.m_iMaxLv) << text;
        }
    });
}

// The fight tests check the amounts that a description quotes; this checks that it leaves out no wait and no chance.
TEST_F(ShippedSkillRows, BothLanguagesQuoteTheSameNumbersWithEveryCoolDownAndChance) {
    forEachRow([](const SkillCfgData& row) {
        if (row.isSubSkill() || row.m_iMaxLv <= 1) {
            return;
        }
        const std::set<std::string> quoted = quotedIn("EnglishExplain", row.m_iSkillID);
        // Once both sets are equal, the checks below on the English one hold for the Chinese one
        // too.
        EXPECT_EQ(quoted, quotedIn("ChineseExplain", row.m_iSkillID));
        EXPECT_EQ(quoted.contains(fmt::format("{}.fCoolDown", row.m_iSkillID)), row.m_bHasCoolDown);

        // Works both ways: a chance above zero must be quoted, and a quoted chance must be above
        // zero. The base id is the key, unlike the cooldown above, which is quoted under the row's
        // own id.
        const auto checkChance = [&](const SkillCfgData& part) {
            EXPECT_EQ(quoted.contains(fmt::format("{}.fRate", part.m_iBaseID)), part.m_fRate > 0);
        };
        checkChance(row);
        std::ranges::for_each(row.subSkills(), checkChance);
    });
}

TEST_F(ShippedSkillRows, ANumberKeptForTheDescriptionIsTheOneThatActs) {
    forEachRow([](const SkillCfgData& row) {
        if (row.m_fSetRate != 0) {
            // A reduction is stored as a negative percent but quoted as a positive number, so -30
            // in m_fPercent matches 30 here.
            EXPECT_THAT(row.m_fSetRate,
                        testing::AnyOf(-row.m_fPercent, row.m_Condition1.m_fPrama, row.m_Condition2.m_fPrama));
        }
    });
}

} // namespace
} // namespace game
