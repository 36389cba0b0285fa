/*
 * Feeds small hand-written XML and text tables to the game's configuration loaders and checks what
 * they store, what they refuse and what they merely note. A test writes its input into a scratch
 * content folder, from which the engine world reads, then calls a loader through its Instance()
 * and looks at the loader's fields or getters. Refusals are thrown as engine::ContentError with a
 * file and line, while tolerated oddities collect in ignoredTableEntries() in the order they were
 * met.
 */
#include "engine/resources/content_error.h"
#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/config/monster_tables.h"
#include "game/config/table_reader.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TableLoading : public testing::Test {
protected:
    /// Writes a table, and returns the path to load it by.
    std::string table(const std::string& xml) {
        // The same file is overwritten on each call, so a table has to be loaded before the next
        // one is written. The returned path has no extension, although error messages still say
        // Table.xml.
        m_content.write("Table.xml", xml);
        return "Table";
    }

    // One LoadAllLanguage call reads both files, so both are written first: the texts as key:text
    // and the explanations as id:name/description. An error in either file comes out of this call,
    // which is why the tests can wrap it in failsWith.
    void language(const std::string& texts, const std::string& explains) {
        m_content.write("Brask/Configs/LanguageFiles/English.txt", texts);
        m_content.write("Brask/Configs/LanguageFiles/EnglishExplain.txt", explains);
        CfgLanguageText::Instance().LoadAllLanguage("English");
    }

    // Needs a callable that throws this exception type with the text somewhere in its message. A
    // callable that returns normally does not match.
    static auto failsWith(const char* text) { return testing::ThrowsMessage<engine::ContentError>(HasSubstr(text)); }

    // Must be declared before m_world, whose initializer takes the folder's path. It is also
    // destroyed after the world for the same reason.
    support::ScratchFolder m_content;
    engine::World m_world{{.contentFolder = m_content.path()}};
};

TEST_F(TableLoading, AnErrorNamesTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Other/>", "Table.xml:1: the root element must be <EquiData>"},
        {"<EquiData>\n<Row>\n</EquiData>", "Table.xml:3:"},
        {"<EquiData>\n<!-- note -->\n</EquiData>", "Table.xml:2:"},
        {"<EquiData>\n<Row/>\n<Row><m_AtkSpeedPer>12.5</m_AtkSpeedPer></Row></EquiData>", "Table.xml:3: m_AtkSpeedPer"},
        {"<EquiData>\n<Row><m_fEquAddHp/></Row></EquiData>", "Table.xml:2: m_fEquAddHp"},
        {"<EquiData>\n<Row m_iEquID='x'><m_Cost>1</m_Cost></Row></EquiData>", "Table.xml:2: m_iEquID"},
    };
    for (const auto& [xml, message] : cases) {
        const std::string path = table(xml);
        EXPECT_THAT([&] { EquipmentDataCache::Instance().LoadEquipmentDataConfigDataOnXml(path); }, failsWith(message));
    }
    EXPECT_THAT([] { CfgItem::Instance().LoadItemConfigDataOnXml("Absent"); }, failsWith("Absent"));
    // This loader takes a bare name and finds the file under Mirel/Data. The row has no m_iLv, and
    // the loader refuses a missing attribute instead of assuming a value.
    m_content.write("Mirel/Data/Artifact.xml", "<Artifact>\n<Row m_iID='1'/></Artifact>");
    EXPECT_THAT([] { LinqToXMLAndEncrypt::Instance().GetArtifactXMLData("Artifact"); },
                failsWith("Artifact.xml:2: Row: the attribute m_iLv"));
}

TEST_F(TableLoading, UnknownColumnsAndWordsAreNotedAndRepeatsDropped) {
    // The second m_fMaxHP cell wins over the first, and its blanks and plus sign are accepted, so
    // " +1200 " is read as 1200. The whole row is later added twice, yet hero 7 is stored once:
    // three rows give a list of two.
    const std::string row =
        "<Row><m_iID>7</m_iID><m_fMaxHP>5</m_fMaxHP><m_fMaxHP> +1200 </m_fMaxHP><m_iType>DEFENCE</m_iType></Row>";
    CfgHeroDataCache& heroes = CfgHeroDataCache::Instance();
    heroes.LoadHeroDatabyXml(
        table("<HeroMoreData>" + row + row +
              "<Row><m_iID>8</m_iID><m_iType>tank</m_iType><m_fLuck>1</m_fLuck></Row></HeroMoreData>"));
    EXPECT_EQ(heroes.m_HeroDataList.size(), 2U);
    EXPECT_EQ(heroes.GetDataByHeroID(7).m_fCurHeroHP, 1200);
    EXPECT_EQ(heroes.GetDataByHeroID(7).m_iType, HeroType::Defence);
    // The word "tank" names no known type, so the hero stays an Attack hero and the word is noted
    // instead of thrown.
    EXPECT_EQ(heroes.GetDataByHeroID(8).m_iType, HeroType::Attack);
    // An id without a row yields a default-built record, so callers get no exception for a missing
    // hero.
    EXPECT_EQ(heroes.GetDataByHeroID(999), HeroMoreData{});

    // A misspelt key leaves the row at id 0, and nothing reads an attribute that no loader asks for.
    CfgRuneData::Instance().LoadConfigDataOnXml(table("<RuneData>\n<Row m_RuneId='60001'><m_iLv>1</m_iLv></Row>\n"
                                                      "<Row m_RuneID='60002'><m_iLv>1</m_iLv></Row></RuneData>"));
    EXPECT_EQ(CfgRuneData::Instance().m_RundList.at(0)->m_RuneID, 0);
    m_content.write("Mirel/Data/Artifact.xml", "<Artifact>\n<Row m_iID='1' m_iLv='1' m_strName='' m_strDesc='' "
                                               "m_strIcon='' m_deblocking='false' m_bIsActive='false' rune='50'/>"
                                               "</Artifact>");
    LinqToXMLAndEncrypt::Instance().GetArtifactXMLData("Artifact");
    // ElementsAre fixes both the number and the order of the notes: two from hero 8, one from the
    // misspelt rune key and one from the artifact. The repeated cell and the repeated hero row
    // therefore leave no note.
    EXPECT_THAT(ignoredTableEntries(),
                ElementsAre(HasSubstr("tank"), HasSubstr("m_fLuck"), HasSubstr("Table.xml:2: unknown attribute"),
                            HasSubstr("Artifact.xml:2: unknown attribute ignored: rune=\"50\"")));
}

TEST_F(TableLoading, HeroBandsIncludeTheirEndAndMonsterBandsDoNot) {
    // An end of 0 leaves a band open, and NULL is accepted as a number. Levels 15 to 20 fit both
    // hero rows, and the earlier row wins.
    CfgLvUpHero::Instance().LoadLvUpHerobyXml(table(R"(<LvUpData>
        <Row><m_iLvType>low</m_iLvType><m_iLvStart>10</m_iLvStart><m_iLvEnd>20</m_iLvEnd><m_fHPRate>1</m_fHPRate></Row>
        <Row><m_iLvType>low</m_iLvType><m_iLvStart>15</m_iLvStart><m_iLvEnd>0</m_iLvEnd><m_fHPRate>2</m_fHPRate><m_fHurtRate>NULL</m_fHurtRate></Row>
    </LvUpData>)"));
    // The first row has the word null as its end and is never chosen below: stage 9 gives 0, not
    // its 9. That differs from the last row, whose end of 0 means no upper limit.
    CfgLvUpMonster::Instance().LoadLvUpMonsterbyXml(table(R"(<LvUpData>
        <Row><m_iLvType>wave</m_iLvType><m_iMaxStageID>null</m_iMaxStageID><m_fHPRate>9</m_fHPRate></Row>
        <Row><m_iLvType>wave</m_iLvType><m_iMinStageID>10</m_iMinStageID><m_iMaxStageID>20</m_iMaxStageID><m_fHPRate>1</m_fHPRate></Row>
        <Row><m_iLvType>wave</m_iLvType><m_iMinStageID>15</m_iMinStageID><m_iMaxStageID>0</m_iMaxStageID><m_fHPRate>2</m_fHPRate></Row>
    </LvUpData>)"));
    // Level, then the expected hero and monster rates. At 20 the hero band 10 to 20 still holds
    // and gives 1, but the monster band has just ended, so the open band from 15 gives 2. At 9 no
    // band applies and both rates are 0.
    const int cases[][3] = {{9, 0, 0}, {10, 1, 1}, {20, 1, 2}, {21, 2, 2}, {999'999, 2, 2}};
    for (const auto& [level, hero, monster] : cases) {
        EXPECT_EQ(CfgLvUpHero::Instance().GetHeroUpData(0, HeroLvType::Low, level).m_fHPRate, hero) << level;
        EXPECT_EQ(CfgLvUpMonster::Instance().GetMonsterUpDataByStage(10001, level, MonsterLvType::Wave).m_fHPRate,
                  monster)
            << level;
    }
}

TEST_F(TableLoading, ADownloadedCopyCountsOnlyWhileTheSwitchIsOn) {
    const std::string path = table("<MonsterMoreData><Row><m_iID>1</m_iID></Row></MonsterMoreData>");
    m_content.write("copy.xml", "<MonsterMoreData><Row><m_iID>2</m_iID></Row></MonsterMoreData>");
    // The key is the file name with its extension, and the value is the full path of the copy. The
    // entry is already present in the pass with the switch off, which shows that the entry alone
    // changes nothing.
    TableDownloads::Instance().m_DictLoadName["Table.xml"] = m_content.path() + "/copy.xml";
    CfgMonsterDataCache& monsters = CfgMonsterDataCache::Instance();
    for (const bool on : {false, true}) {
        TableDownloads::Instance().m_bHttpGetXml = on;
        monsters.LoadMonsterDataByXml(path);
        EXPECT_EQ(monsters.m_MonsterDataList.back().m_BaseData.m_iID, on ? 2 : 1);
    }
}

TEST_F(TableLoading, AStatPointsWordCarriesOverAndChoosesItsColumn) {
    CfgHeroAddSP& points = CfgHeroAddSP::Instance();
    // The second row names no property, so HP carries over from the first and its 0.5 goes to
    // m_fAddHPRatio. The dodge value does not come from m_fPercent, so the 3 in that column leaves
    // it at 0.
    points.LoadAddSPDatabyXml(
        table("<AddSP><Row><m_strProperty>HP</m_strProperty></Row><Row><m_fPercent>0.5</m_fPercent></Row>"
              "<Row><m_strProperty>dodge</m_strProperty><m_fPercent>3</m_fPercent></Row></AddSP>"));
    EXPECT_EQ(points.m_HeroAddSPRatio.m_fAddHPRatio, 0.5f);
    EXPECT_EQ(points.m_HeroAddSPRatio.m_fAddDodgeValue, 0);
    // A word carries over only within one load. Here the first row has none before it, and the
    // dodge that ended the previous load does not help.
    EXPECT_THROW(points.LoadAddSPDatabyXml(table("<AddSP><Row><m_fValue>1</m_fValue></Row></AddSP>")),
                 engine::ContentError);
}

TEST_F(TableLoading, LanguageLinesAreTrimmedAndCutAtASecondSeparator) {
    // The first line becomes Key and "a text", trimmed and cut at the second colon, and the blank
    // line is skipped. In the explanations the second slash cuts the description, but its leading
    // blank is kept.
    language(" Key : a text : more\r\n \r\n", "7:Name/ what it does/more\r\n");
    const CfgLanguageText& texts = CfgLanguageText::Instance();
    EXPECT_EQ(texts.GetLanguageDict("English").at("Key"), "a text");
    EXPECT_EQ(texts.GetLanguageTextDict("EnglishExplain").at("7").m_Desc, " what it does");
    EXPECT_EQ(ignoredTableEntries().size(), 2U);
    EXPECT_TRUE(texts.GetLanguageDict("French").empty());

    EXPECT_THAT([&] { language("A:1\nno colon", ""); }, failsWith("English.txt:2:"));
    EXPECT_THAT([&] { language("A:1\n\nA:2", ""); }, failsWith("English.txt:3:"));
    EXPECT_THAT([&] { language("", "7:no slash"); }, failsWith("EnglishExplain.txt:1:"));
}

TEST_F(TableLoading, ACellIsAllOfItsTextNestedOrNot) {
    CfgItem::Instance().LoadItemConfigDataOnXml(table(R"(<ItemData>
        <Row m_iItemID="1"><m_iItemNum>1<!-- a note -->2</m_iItemNum><m_ItemName>Gold <b>rush</b></m_ItemName></Row>
        <Row m_iItemID="2"><m_iItemNum><![CDATA[3]]>4</m_iItemNum><m_ItemName> </m_ItemName></Row>
        <Row m_iItemID="3"><m_iItemNum>5</m_iItemNum><m_ItemName><b>Gold</b> <i>rush</i>
</m_ItemName></Row>
    </ItemData>)"));
    // Comments vanish from a cell and CDATA joins the text around it, so the counts are 12 and 34.
    // Names are not trimmed: a single blank stays a blank, and the third name keeps the blank
    // between its tags and the line break before its closing tag.
    const struct {
        int id;
        int count;
        const char* name;
    } cases[] = {{1, 12, "Gold rush"}, {2, 34, " "}, {3, 5, "Gold rush\n"}};
    for (const auto& [id, count, name] : cases) {
        const auto item = CfgItem::Instance().GetItemData(id);
        EXPECT_EQ(item->m_iItemNum, count) << id;
        EXPECT_EQ(item->m_ItemName, name) << id;
    }
}

} // namespace
} // namespace game
