// Loading, querying and describing skills, over small tables written by each test.
#include "engine/base/parse.h"
#include "engine/resources/content_error.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/config/table_reader.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/skills/skill_config_data_cache.h"
#include "support/state_rig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

// Each test writes its own small tables to a scratch folder, loads them into the cache and queries
// the result. Tests count rows and read index 0, so they rely on the cache holding nothing from
// the test before.
class SkillTables : public testing::Test {
protected:
    /// A row from "key=value" pairs separated by "|".
    static std::string row(std::string_view cells) {
        std::string xml = "<Row>";
        for (const std::string_view cell : engine::split(cells, '|')) {
            // Only the first "=" splits, so "m_iFlag2==" gives the key m_iFlag2 and the value "=".
            // Values are not escaped, which lets a test put markup inside one.
            const std::size_t equals = cell.find('=');
            xml += fmt::format("<{0}>{1}</{0}>", cell.substr(0, equals), cell.substr(equals + 1));
        }
        return xml + "</Row>\n";
    }

    std::string write(const std::string& rows) {
        // A new number for each file keeps several loads in one test apart. The name is returned
        // without ".xml", the form in which the loader takes it.
        const std::string name = fmt::format("Table{}", ++m_files);
        m_folder.write(name + ".xml", "<SkillConfig>\n" + rows + "</SkillConfig>");
        return name;
    }

    // Loads add up: rows of earlier calls stay, which the tests with parents and sub-skills in
    // separate files depend on.
    void load(const std::string& rows, SkillCarrier carrier = SkillCarrier::Hero) {
        cache().LoadSkillDatabyXml(write(rows), carrier);
    }

    static CfgSkillDataCache& cache() { return CfgSkillDataCache::Instance(); }
    static SkillCfgData fetch(int id, int level = 1, SkillCarrier carrier = SkillCarrier::Hero) {
        return cache().GetSkillDataBySkillIDandLV(carrier, id, level);
    }

    // Must stay above m_world, whose initializer takes this folder's path; in this order the world
    // is also destroyed before the folder.
    support::ScratchFolder m_folder;
    engine::World m_world{{.contentFolder = m_folder.path()}};
    int m_files = 0;
};

TEST_F(SkillTables, AnEmptyRowTakesTheDefaultsOfItsCarrier) {
    load("<Row/>");
    load("<Row/>", SkillCarrier::Legend);

    // Sets only the fields in which a loaded empty row differs from a default-constructed record.
    // The same object then serves for the Legend row, which adds just the active flag and its
    // carrier.
    SkillCfgData expected;
    expected.m_iLv = expected.m_iDoTimes = 1;
    expected.m_iHurtType = SkillHurtType::SHurtType_Per;
    expected.m_fScaling = 1;
    expected.m_fPasstime = -1;
    expected.m_iLastStage = expected.m_iLastWave = expected.m_iLastPassCount = -1;
    EXPECT_TRUE(cache().m_HeroSkillDataList.at(0) == expected);
    expected.m_bIsActive = true;
    expected.m_Carrier = SkillCarrier::Legend;
    EXPECT_TRUE(cache().m_LegendSkills.at(0) == expected);
}

TEST_F(SkillTables, ReadsWordsInAnyCaseAndNotesTheOnesItDoesNotKnow) {
    // The cool-down is given twice, and the later "null" does not clear the flag that the 4 has
    // set. The m_fPasstime of 9 does not survive either: a loaded skill starts as never released.
    load(row("m_iSkillID=1|m_iTargetType=AllHeroes|m_iProperty=moreatk_poison|m_iState=HERO_HURT|M_IUPTYPE=StageID|"
             "m_iCondition1=herohplessthan|m_fRateUnderCondition1=0.3|m_fRateUnderCondition2=0.7|m_iFlag2==|"
             "m_bIsClicktoUse=TRUE|m_fCoolDown=4|m_fCoolDown=null|m_fPasstime=9") +
         row("m_iSkillID=2|m_iTargetType=NULL|m_iCondition1=herohplessthan|m_iCondition2=bossdead"));
    EXPECT_THAT(ignoredTableEntries(), testing::IsEmpty());

    const SkillCfgData first = fetch(1);
    EXPECT_EQ(first.m_iTargetType, SkillTargetType::AllHeroes);
    EXPECT_EQ(first.m_iProperty, 1012);
    EXPECT_EQ(first.m_iState, 90001);
    EXPECT_EQ(first.m_iUpType, SkillUpType::StageID);
    EXPECT_EQ(first.m_Condition1.m_fRateUnderCondition, 0.3f);
    EXPECT_EQ(first.m_Condition2.m_fRateUnderCondition, 0.7f);
    EXPECT_EQ(first.m_Condition2.m_iFlag, SkillFlag::SEqual);
    EXPECT_TRUE(first.m_bIsClicktoUse && first.m_bHasCoolDown);
    EXPECT_EQ(first.m_fPasstime, kNeverReleased);
    EXPECT_EQ(first.m_CallType, SkillCallType::Default);
    // "NULL" is a known word meaning no target, unlike an unknown word, which falls back to
    // OnlySelf as skill 3 shows.
    EXPECT_EQ(fetch(2).m_iTargetType, SkillTargetType::NoTarget);
    EXPECT_EQ(fetch(2).m_CallType, SkillCallType::RealTime);

    // None of these four cells takes effect. The load still succeeds, the fields keep their
    // defaults, and each cell adds one entry to the list of ignored ones.
    load(row("m_iSkillID=3|m_iTargetType=HighHPHero|m_iState= stun|m_iProperty=Hero_RebornCD|m_fpercent=1"));
    EXPECT_EQ(fetch(3).m_iTargetType, SkillTargetType::OnlySelf);
    EXPECT_EQ(fetch(3).m_iState + fetch(3).m_iProperty + fetch(3).m_fPercent, 0);
    EXPECT_EQ(ignoredTableEntries().size(), 4U);
}

TEST_F(SkillTables, AValueIsAllTheTextInsideItsElementBlanksIncluded) {
    load(row("m_iSkillID=4|m_strSkillName=<b>Frost</b> <i>bite</i>"));
    EXPECT_EQ(fetch(4).m_strSkillName, "Frost bite");
}

TEST_F(SkillTables, AMalformedTableFailsAndNamesItsFile) {
    // Unlike an unknown word, a value that cannot be parsed stops the load. The cases are a null
    // id, a 1 for a boolean, a decimal comma, a number too big for an int, a letter in an id list,
    // a table without rows and a row left open.
    for (const std::string& rows :
         {row("m_iSkillID=null"), row("m_bIsClicktoUse=1"), row("m_fPercent=1,5"), row("m_iLv=99999999999"),
          row("m_CombineIDs=1;x"), std::string("<!-- note -->"), std::string("<Row>")}) {
        const std::string file = write(rows);
        EXPECT_THAT([&] { cache().LoadSkillDatabyXml(file, SkillCarrier::Hero); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(file)))
            << rows;
    }
}

TEST_F(SkillTables, SubSkillsInheritTheirParentsTriggerEvenFromALaterFile) {
    // The empty entry between the two semicolons is deliberate input: it must keep its place in
    // the list of sub-skills.
    load(row("m_iHeroID=101|m_iSkillID=10101|m_fCoolDown=8|m_bIsClicktoUse=true|m_iTargetType=allmonsteres|"
             "m_iCondition1=attackcount|m_fPrama1=3|m_CombineIDs=101010103;;101010200"));
    // Until the second file is loaded the sub-skill is a placeholder with id 0.
    EXPECT_EQ(fetch(10101).subSkills()[0].m_iSkillID, 0);
    load(row("m_iHeroID=101|m_iSkillID=101010103|m_iLv=3|m_fPercent=2") +
         row("m_iHeroID=101|m_iSkillID=101010200|m_iTargetType=onlyself"));

    // Fetched anew because a record fetched before the second load is a copy without the children.
    const SkillCfgData parent = fetch(10101);
    ASSERT_EQ(parent.subSkills().size(), 3U);
    const SkillCfgData& hit = parent.subSkills()[0];
    EXPECT_EQ(hit.m_fPercent, 2);
    // The last two digits of a sub-skill's id are its level: 101010103 less 03 gives the base
    // 101010100, under which all its levels are found.
    EXPECT_EQ(hit.m_iBaseID, 101010100);
    EXPECT_EQ(CfgSkillDataCache::SkillIDtoKey(hit), 101010100);
    EXPECT_EQ(hit.m_fCoolDown, 8);
    EXPECT_TRUE(hit.m_bIsClicktoUse && hit.m_bIsActive);
    EXPECT_TRUE(hit.m_Condition1 == parent.m_Condition1);
    EXPECT_EQ(hit.m_CallType, SkillCallType::Default);
    // The first child names no target and takes its parent's, while the last one names its own and
    // keeps it.
    EXPECT_EQ(hit.m_iTargetType, SkillTargetType::AllMonsteres);
    EXPECT_EQ(parent.subSkills()[1].m_iSkillID, 0);
    EXPECT_EQ(parent.subSkills()[2].m_iTargetType, SkillTargetType::OnlySelf);

    EXPECT_EQ(cache().GetSkillArrayByHeroID(101, SkillLoadType::OnlyParent).size(), 1U);
    // The parent and two real children make three; the placeholder for the empty entry is not
    // counted.
    EXPECT_EQ(cache().GetSkillArrayByHeroID(101, SkillLoadType::AllSkills).size(), 3U);
}

TEST_F(SkillTables, OnlyRowsWithoutSubSkillsCountAsRepeats) {
    const std::string plain = row("m_iSkillID=1");
    const std::string combined = row("m_iSkillID=2|m_CombineIDs=2000100");
    load(plain + plain + combined + combined);
    // The second plain row is dropped and both combined rows stay, so 1 + 2 = 3.
    EXPECT_EQ(cache().m_HeroSkillDataList.size(), 3U);
}

TEST_F(SkillTables, WhatAFightWritesIntoSubSkillsNeverReachesTheTable) {
    const std::string rows = row("m_iHeroID=101|m_iSkillID=7|m_CombineIDs=7000100") + row("m_iSkillID=7000100");
    load(rows);
    load(rows, SkillCarrier::Suit);

    const SkillCfgData live = cache().GetSkillArrayByHeroID(101, SkillLoadType::OnlyParent).at(0);
    // The write goes through a temporary copy, yet live sees it, because copies of a record share
    // their sub-skills. A fetch from the cache must therefore hand out sub-skills of its own, or a
    // fight would alter the table for the next one.
    SkillCfgData(live).subSkills()[0].m_iInitCount = 1;
    fetch(7, 1, SkillCarrier::Suit).subSkills()[0].m_iInitCount = 1;

    EXPECT_EQ(live.subSkills()[0].m_iInitCount, 1) << "copies of one live record do share";
    EXPECT_EQ(fetch(7).subSkills()[0].m_iInitCount, 0);
    EXPECT_EQ(fetch(7, 1, SkillCarrier::Suit).subSkills()[0].m_iInitCount, 0);
}

TEST_F(SkillTables, DeathHoldsOnlyTheCoolDownsThatAreRunning) {
    load(row("m_iSkillID=7|m_fCoolDown=2|m_CombineIDs=7000100") + row("m_iSkillID=7000100"));
    // The clock has to stand near 5 for the release times below to mean a running and a finished
    // cool-down.
    while (engine::time().now() < 5) {
        m_world.step(0.05);
    }
    std::vector<SkillCfgData> skills;
    for (const float released : {4.0f, 1.0f, kNeverReleased}) {
        // Fetching once per entry gives each skill separate sub-skills; copies of one record would
        // share them, and the last release time would overwrite the others.
        SkillCfgData& skill = skills.emplace_back(fetch(7));
        skill.m_fPasstime = skill.subSkills()[0].m_fPasstime = released;
    }

    // At time 5 with a cool-down of 2, a release at 4 still has a second to go and moves on by 0.5
    // to 4.5. A release at 1 ended at 3 and stays, as does a skill never released.
    CfgSkillDataCache::SetSkillPassTimeOnDead(skills, 0.5f);

    EXPECT_EQ(skills[0].m_fPasstime, 4.5f);
    EXPECT_EQ(skills[0].subSkills()[0].m_fPasstime, 4.5f);
    EXPECT_EQ(skills[1].m_fPasstime, 1);
    EXPECT_EQ(skills[2].subSkills()[0].m_fPasstime, kNeverReleased);
}

TEST_F(SkillTables, TheSkillTreeKeepsFileOrderAndDropsRepeats) {
    const std::string main = R"(<S SkillID="10101"><order>10</order><Cannot>1</Cannot><UnLockLv>4</UnLockLv></S>)";
    auto& tree = SkillConfigDataCache::Instance();
    // The repeated element is dropped, and a HeroID inside an element outranks the hero of the
    // enclosing one, which moves 10201 to hero 102. The element without children still takes its
    // place in the order, but as a record with id 0.
    tree.LoadSkillConfigDataOnXml(write(R"(<H m_iHeroID="101">)" + main + main +
                                        R"(<S SkillID="10201"><HeroID>102</HeroID></S><S SkillID="10102"/></H>)"));

    const std::vector<SkillCfgData> rows = tree.GetHeroSkill(101);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(std::tie(rows[0].m_iSkillID, rows[0].m_iSortOrder, rows[0].m_iSkillIsUpgrade, rows[0].m_iLimitLV),
              std::tuple(10101, 10, 1, 4));
    EXPECT_EQ(rows[1].m_iSkillID, 0);
    EXPECT_EQ(tree.GetHeroSkill(102).at(0).m_iSkillID, 10201);
}

TEST_F(SkillTables, DescriptionsQuoteThisLevelAndWhatTheNextAdds) {
    // The two levels differ so that each kind of change occurs: the percentage and the time rise,
    // the value falls by 2 and the rate stays. Each level also has its own sub-skill row.
    load(row("m_iSkillID=7|m_iLv=1|m_iMaxLv=2|m_fPercent=0.25|m_fStillTime=5|m_fValue=12.5|m_fRate=0.15|m_CombineIDs="
             "7000101") +
         row("m_iSkillID=7|m_iLv=2|m_iMaxLv=2|m_fPercent=0.5|m_fStillTime=6|m_fValue=10.5|m_fRate=0.15|m_CombineIDs="
             "7000102") +
         row("m_iSkillID=7000101|m_iDoTimes=2") + row("m_iSkillID=7000102|m_iDoTimes=3"));
    // Markers come in pairs, a value and then the place for what the next level adds. Text that
    // breaks this pattern gives an empty description instead of a partly filled one.
    const std::string pair = "Attack +<$7.fPercent$><$up$> for <$7.fStillTime$><$up$>s";
    // Fifty pairs are as many as get filled in; the text after them is cut off, which the case
    // with " dropped" shows.
    std::string fiftyPairs;
    for (int i = 0; i < 50; ++i) {
        fiftyPairs += "<$7.fStillTime$><$up$>";
    }
    const std::tuple<std::string, int, std::string> cases[] = {
        {pair, 1, "Attack +25%(+25%) for 5s(+1)"},
        {pair, 0, "Attack +25%(+25%) for 5s(+1)"},
        {pair, 2, "Attack +50% for 6s"},
        {"<$7.fValue$> gold<$UP$>", 1, "12.5 gold(-2.0)"},
        {"<$7.FRATE$><$up$>, <$7.nothing$><$up$>", 1, "15%, 0.0"},
        {"<$7000100.iDoTimes$><$up$>", 1, "2(+1)"},
        {fiftyPairs + " dropped <$7.fValue$>", 2, std::string(50, '6')},
        {"Plain text", 1, "Plain text"},
        {"", 1, ""},
        // Malformed.
        {"a <$7.fValue", 1, ""},
        {"a $> <$7.fValue$><$up$>", 1, ""},
        {"a <$>", 1, ""},
        {"a <$7.fValue$>", 1, ""},
        {"a <$up$><$up$>", 1, ""},
        {"a <$7.fValue$><$7.fValue$>", 1, ""},
        {"a <$7$><$up$>", 1, ""},
        {"a <$8.fValue$><$up$>", 1, ""},
        {"a <$x.fValue$><$up$>", 1, ""},
    };
    // Only the level in the record is changed, and the numbers follow it. At level 1 the
    // percentage reads 25% with 50 - 25 = 25 to come, level 0 reads like level 1, and the top
    // level has nothing to add.
    for (const auto& [text, level, expected] : cases) {
        SkillCfgData skill = fetch(7);
        skill.m_iLv = level;
        EXPECT_EQ(cache().GetSkillDesc(text, skill, SkillCarrier::Hero), expected) << text;
    }
    // A record without a skill id gets no description, even where the text has no markers to fill.
    EXPECT_EQ(cache().GetSkillDesc("Plain text", {}, SkillCarrier::Hero), "");
}

} // namespace
} // namespace game
