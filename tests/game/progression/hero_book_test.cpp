/*
 * Drives the hero book by taps and compares what a change does in three places: the saved record,
 * the running fighter and the texts or buttons on screen. The tests write balances, levels and
 * properties straight into the player cache, then tap, so that one tap shows on which side of a
 * limit the game stands. A panel does not follow such a direct write by itself, which is why cells
 * are selected again after it. The fixture's helpers bundle the taps that fit or remove a gem or a
 * rune, and they expect the matching tab to be open.
 */
#include "progression_test.h"

#include "engine/ui/ui.h"
#include "game/config/gem_tables.h"
#include "game/config/language/language_manager.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/carriers/hero_suit.h"
#include "game/progression/runes/rune_workshop.h"

namespace game {
namespace {

const std::string kHoles = "HeroBookPanel/GemEqu/Gem/Gemholes/Hole";
const std::string kFirstBagGem = "GemBagPanel/Window/Pages/Page1/Content/GemUnit";
const std::string kHeroCell = "HeroBookPanel/Heros/HeroIco/HeroScorll/Hero/HeroUnit";
const std::string kFirstItemButton = "HeroBookPanel/GemEqu/EquPanel/HeroEqu/Slot1/EquInfo/EquBtn";
const std::string kRuneHole = "HeroBookPanel/GemEqu/RunePanel/Hole";
const std::string kRuneCell = "RunePanel/Window/List/Content/RuneUnit";
const std::string kRuneDress = "RunePanel/Window/Detail/DressBtn";

class HeroBookTest : public ProgressionTest {
protected:
    // Holes count from 1. The gem always comes from the bag's first cell and leaves the bag, so
    // calls in a row fit different gems.
    void fitGem(int hole) {
        tap(kHoles + std::to_string(hole));
        tap(kFirstBagGem);
        tap("GemBagPanel/GemProp/Window/DressBtn");
    }

    // The hole counts from 1, but the cell counts from 0 and stands for the same index in
    // m_RuneDataList: cell 2 shows m_RuneDataList[2].
    void dressRune(int hole, int cell) {
        tap(kRuneHole + std::to_string(hole));
        tap(kRuneCell + "[" + std::to_string(cell) + "]");
        tap(kRuneDress);
    }

    // Needs a filled hole. A tap on one opens RuneInfoPanel, whereas an empty hole opens RunePanel
    // with the list to choose from.
    void undressRune(int hole) {
        tap(kRuneHole + std::to_string(hole));
        tap("RuneInfoPanel/Window/Detail/UnDressBtn");
    }

    /// Whether the player was told that they lack this currency. Closes the tip.
    bool toldOf(const std::string& key) {
        if (!shown("UITipsPanel")) {
            return false;
        }
        // Read before the tap below, which closes the panel that holds the text. The comparison
        // goes through the language table, so it does not depend on the locale.
        const bool told = text("UITipsPanel/Window/Text") == LanguageManager::Instance().GetText(key);
        tap("UITipsPanel/Window/CloseBtn");
        return told;
    }
};

TEST_F(HeroBookTest, GemsOfOneTypeBuildASuitInTheFightAndTakeItAwayAgain) {
    // Indexed by the number of fitted gems, with 0 for a bare hero. A skill arrives with the
    // second, the fourth and the sixth gem.
    constexpr std::array<std::size_t, 7> kSuitSkills{0, 0, 1, 1, 2, 2, 3};
    openBook("ToggleGem");
    const float bareHp = fighter().maxHp();

    for (int gems = 1; gems <= 6; ++gems) {
        SCOPED_TRACE(gems);
        fitGem(gems);
        EXPECT_EQ(fighter().m_Suit->m_UpdateSkills.size(), kSuitSkills.at(gems));
        // Integer division rounds down to a full pair. With five gems, 5 / 2 * 2 is 4, so holes 1
        // to 4 show Glow4 and hole 5 does not. A single gem would give Glow0, and the loop's
        // condition skips that case.
        const std::string glow = "/Glow" + std::to_string(gems / 2 * 2);
        for (int hole = 1; gems > 1 && hole <= gems; ++hole) {
            EXPECT_EQ(shown(kHoles + std::to_string(hole) + glow), hole <= gems / 2 * 2) << hole;
        }
    }
    EXPECT_GT(fighter().maxHp(), bareHp);
    EXPECT_EQ(playerCache().m_GemBagList.size(), 1U);

    // Emptied from the last hole down, so gems - 1 remain after each round and the same table
    // gives the expected count.
    for (int gems = 6; gems >= 1; --gems) {
        tap(kHoles + std::to_string(gems));
        tap("GeminfoPanel/Window/UnsnatchBtn");
        EXPECT_EQ(fighter().m_Suit->m_UpdateSkills.size(), kSuitSkills.at(gems - 1)) << gems;
    }
    // Compared exactly, without a tolerance: taking the gems off has to restore the old value and
    // not merely come near it.
    EXPECT_EQ(fighter().maxHp(), bareHp);
    EXPECT_EQ(playerCache().m_GemBagList.size(), 7U);
}

TEST_F(HeroBookTest, ABagGemIsStrengthenedForExactlyItsPriceAndRecycledForItsLastOne) {
    const float price = GemUpDataCache::Instance().GetLvCost(1);
    // The test relies on the last entry of the list being the one shown in the bag's first cell,
    // which it taps below.
    const auto gem = playerCache().m_GemBagList.back();
    openBook("ToggleGem");
    tap(kHoles + "1");
    tap(kFirstBagGem);

    // One short of the price must change nothing, while the exact price is enough and leaves 0.
    // Runes differ here: they ask for more than their price.
    playerCache().m_fCurPurDiamon = price - 1;
    tap("GemBagPanel/GemProp/Window/StBtn");
    EXPECT_TRUE(toldOf("TipsAnasb"));
    EXPECT_EQ(gem->m_iLevel, 1);

    playerCache().m_fCurPurDiamon = price;
    tap("GemBagPanel/GemProp/Window/StBtn");
    EXPECT_EQ(gem->m_iLevel, 2);
    EXPECT_EQ(playerCache().m_fCurPurDiamon, 0);

    tap("GemBagPanel/GemProp/Window/RecycleBtn");
    // While the recycling question is open, the buttons behind it must not take a tap.
    EXPECT_FALSE(playtest::canTap(playtest::shownElement("GemBagPanel/GemProp/Window/ResetBtn")));
    tap("GemBagPanel/GemProp/TipPanel/Window/ConfirmBtn");
    // The balance was 0, so this is what recycling paid: the price of the one level that was
    // bought.
    EXPECT_EQ(playerCache().m_fCurPurDiamon, price);
    EXPECT_EQ(playerCache().m_GemBagList.size(), 6U);
}

/// A gem property's label in English and in Chinese.
struct GemLabel {
    HeroPropertyType property;
    const char* english;
    const char* chinese;
};

// Three to a gem: its main property and its two secondaries.
constexpr std::array kGemLabels{
    GemLabel{HeroPropertyType::Hero_HP, "HP", "生命"},
    GemLabel{HeroPropertyType::Hero_PhysicalDefense, "Defense", "减伤"},
    GemLabel{HeroPropertyType::Hero_AttackRate, "AttackSpeed", "攻速"},
    GemLabel{HeroPropertyType::Hero_Hurt, "DMG", "伤害"},
    GemLabel{HeroPropertyType::Hero_DodgeRate, "Dodge", "闪避"},
    GemLabel{HeroPropertyType::Hero_CritRate, "Crit", "暴击"},
    GemLabel{HeroPropertyType::Hero_CritHurtRate, "CritDMG", "暴伤"},
    GemLabel{HeroPropertyType::Hero_MoreGoldRate, "Golds", "收益"},
    GemLabel{HeroPropertyType::Hero_Shield, "Shield", "护盾"},
    GemLabel{HeroPropertyType::Hero_SuckBlood, "LifeSteal", "吸血"},
};

TEST_F(HeroBookTest, AGemPropertyIsLabelledInTheLanguageOfTheGame) {
    for (const std::string locale : {"en_US", "zh_CN"}) {
        // The locale is an option of the start, so each language needs a start of its own, even
        // though SetUp has already made an English one.
        startAsCollector(locale);
        openBook("ToggleGem");
        tap(kHoles + "1");
        for (std::size_t first = 0; first < kGemLabels.size(); first += 3) {
            const auto labelAt = [first](std::size_t offset) {
                // Ten labels in steps of three begin at 0, 3, 6 and 9. The last round would reach
                // 10 and 11, so both are held at 9 and that gem shows LifeSteal on all three
                // lines.
                return kGemLabels.at(std::min(first + offset, kGemLabels.size() - 1));
            };
            // All gems of the bag get the same properties, so it does not matter which one the
            // first cell shows. This comes before the tap that opens the gem, so the panel is
            // filled from the new ids.
            for (const auto& gem : playerCache().m_GemBagList) {
                gem->m_GemMainProp.m_HeroPropID = idOf(labelAt(0).property);
                gem->m_HeroPropList.at(0).m_HeroPropID = idOf(labelAt(1).property);
                gem->m_HeroPropList.at(1).m_HeroPropID = idOf(labelAt(2).property);
            }
            tap(kFirstBagGem);
            std::size_t offset = 0;
            for (const char* line : {"Main", "Second1", "Second2"}) {
                const GemLabel& label = labelAt(offset++);
                EXPECT_EQ(text("GemBagPanel/GemProp/Window/Props/" + std::string(line) + "/Icon/Label"),
                          locale == "zh_CN" ? label.chinese : label.english)
                    << locale << " " << idOf(label.property);
            }
            tap("GemBagPanel/GemProp/Window/CloseBtn");
        }
    }
}

TEST_F(HeroBookTest, AnItemsStarReachesTheFightAndIsTheSameAfterARestart) {
    openBook("ToggleEqu");
    const float damage = fighter().UIGetAddHurt();
    const std::string figure = text("HeroBookPanel/Heros/HeroInfo/HeroProp1/HeroDmg/dmg");

    playerCache().m_fCurYeDiamon = record().m_EquList[0]->m_fEquUpValue - 1;
    tap(kFirstItemButton);
    EXPECT_TRUE(toldOf("TipsSpar"));
    playerCache().m_fCurYeDiamon += 1;
    tap(kFirstItemButton);

    EXPECT_EQ(playerCache().m_fCurYeDiamon, 0);
    EXPECT_GT(fighter().UIGetAddHurt(), damage);
    EXPECT_NE(text("HeroBookPanel/Heros/HeroInfo/HeroProp1/HeroDmg/dmg"), figure);
    EXPECT_EQ(playerCache().m_achievementRecord.iEquip, 2);
    // A copy by value, so that the comparison after the restart is with the item as it was before
    // and not with the reloaded record.
    const EquData raised = *record().m_EquList[0];
    restart();
    EXPECT_EQ(*record().m_EquList[0], raised);
}

TEST_F(HeroBookTest, AHeroStarReachesTheFightAtOnce) {
    openBook("ToggleEqu");
    tap(kFirstItemButton);
    // Read after the item's upgrade, so that the gain measured below is that of the hero's star
    // alone.
    const float damage = fighter().UIGetAddHurt();
    tap("HeroBookPanel/Heros/HeroInfo/AdvanceBtn");

    ASSERT_EQ(record().m_HeroData.m_iStarLv, 2);
    EXPECT_EQ(fighter().m_HeroData.m_fCurStarMulti, record().m_StarLvMul);
    EXPECT_GT(fighter().UIGetAddHurt(), damage);
}

TEST_F(HeroBookTest, TheButtonsOfAClosedPageOrALockedHeroSpendNothing) {
    openBook("ToggleEqu");
    // Taken while the button is still shown. Later the press goes to this point on the screen,
    // because a tap by path would need the button to be visible.
    const glm::vec2 button = engine::screenBox(playtest::shownElement(kFirstItemButton)).centre();
    for (const std::string& away : {std::string("HeroBookPanel/GemEqu/Toggle/ToggleGem"),
                                    std::string("HeroBookPanel/GemEqu/Toggle/ToggleRune"), kHeroCell + "[2]"}) {
        // Every round starts from the equipment page again, since the one before has left it for
        // another tab or for the locked hero.
        tap("HeroBookPanel/GemEqu/Toggle/ToggleEqu");
        tap(away);
        driver().pressAt(button);
        EXPECT_EQ(record().m_EquList[0]->m_iEquStarLV, 1) << away;
        // Clears a hint that the press may have raised, so that it is not in the way of the next
        // round's taps.
        UIPanelManager::Instance().HideHintPanel();
    }
}

TEST_F(HeroBookTest, ASelectedHeroThatWasUnlockedMeanwhileIsShownUnlocked) {
    openBook("ToggleEqu");
    tap(kHeroCell + "[2]");
    ASSERT_TRUE(shown("HeroBookPanel/HeroLockDecs"));
    tap("HeroBookPanel/Ctr/BackBtn");

    // Unlocked while the book is closed. The book opens on the same selection again, with no tap
    // on the cell, so the opening itself has to refresh the lock and the name.
    GameDateManager::Instance().UnLockHero(103);
    openBook("ToggleEqu");

    EXPECT_FALSE(shown("HeroBookPanel/HeroLockDecs"));
    EXPECT_FALSE(shown(kHeroCell + "[2]/Lock"));
    EXPECT_EQ(text("HeroBookPanel/Heros/HeroInfo/HeroName/Text"), LanguageManager::Instance().GetDesc(103).m_Name);
}

TEST_F(HeroBookTest, ARuneUpgradeNeedsMoreThanItsPriceAndReachesTheFight) {
    openBook("ToggleRune");
    dressRune(1, 2);
    EXPECT_EQ(levelsOf(fighter().m_Legend->m_UpdateSkills), (Levels{{60002, 1}}));
    tap(kRuneHole + "1");

    // Exactly the price is refused here. One more is accepted, and since only the price is taken,
    // 1 is left over.
    playerCache().m_fCurYeDiamon = progression::runePrice(*playerCache().m_RuneDataList[2]);
    tap("RuneInfoPanel/Window/Detail/UpBtn");
    EXPECT_TRUE(toldOf("TipsSpar"));
    playerCache().m_fCurYeDiamon += 1;
    tap("RuneInfoPanel/Window/Detail/UpBtn");
    EXPECT_EQ(playerCache().m_fCurYeDiamon, 1);
    EXPECT_EQ(levelsOf(fighter().m_Legend->m_UpdateSkills), (Levels{{60002, 2}}));

    tap("RuneInfoPanel/Window/Detail/UnDressBtn");
    EXPECT_TRUE(fighter().m_Legend->m_UpdateSkills.empty());
}

TEST_F(HeroBookTest, AFreeRuneKeepsItsUpgradeButtonUntilTheNextSelectionAfterItsLastLevel) {
    const std::string upgrade = "RunePanel/Window/Detail/UpBtn";
    RuneData& rune = *playerCache().m_RuneDataList[2];
    // One level below the last, so that a single tap reaches it.
    rune.m_iLv = rune.m_iMaxLv - 1;
    openBook("ToggleRune");
    tap(kRuneHole + "1");
    tap(kRuneCell + "[2]");
    tap(upgrade);
    ASSERT_EQ(rune.m_iLv, rune.m_iMaxLv);
    EXPECT_TRUE(shown(upgrade));
    EXPECT_TRUE(shown("RunePanel/Window/Detail/Max"));

    // Still there after a closing, and a tap on it changes nothing.
    tap("RunePanel/Window/CloseBtn");
    tap(kRuneHole + "1");
    // Plenty of money, so an unchanged balance shows that the level stopped the upgrade and not a
    // lack of currency.
    playerCache().m_fCurYeDiamon = 1e6f;
    tap(upgrade);
    EXPECT_EQ(rune.m_iLv, rune.m_iMaxLv);
    EXPECT_EQ(playerCache().m_fCurYeDiamon, 1e6f);

    // Selecting another rune and coming back is what makes the panel decide about the button
    // again.
    tap(kRuneCell + "[1]");
    tap(kRuneCell + "[2]");
    EXPECT_FALSE(shown(upgrade));
}

TEST_F(HeroBookTest, ARuneAtItsLastLevelOffersNoUpgradeInEitherPanel) {
    RuneData& rune = *playerCache().m_RuneDataList[2];
    rune.m_iLv = rune.m_iMaxLv;
    openBook("ToggleRune");
    tap(kRuneHole + "1");
    tap(kRuneCell + "[2]");

    // With nothing to spend, an attempt to upgrade would bring up the currency tip. Its absence
    // below shows that the tap on Max attempts none.
    playerCache().m_fCurYeDiamon = 0;
    for (const std::string panel : {"RunePanel", "RuneInfoPanel"}) {
        SCOPED_TRACE(panel);
        EXPECT_FALSE(shown(panel + "/Window/Detail/UpBtn"));
        tap(panel + "/Window/Detail/Max");
        EXPECT_FALSE(shown("UITipsPanel"));
        // Dressing the rune fills the hole, so the next tap on it opens RuneInfoPanel, which the
        // second round looks at.
        if (panel == "RunePanel") {
            tap(kRuneDress);
            tap(kRuneHole + "1");
        }
    }
    EXPECT_EQ(rune.m_iLv, rune.m_iMaxLv);
}

TEST_F(HeroBookTest, AFreeRuneIsOfferedALevelOnlyWhereTheLegendTableHasOne) {
    RuneData& rune = *playerCache().m_RuneDataList[2];
    // Taken before the cases overwrite m_iMaxLv. The test counts on the save's limit being the
    // table's last row.
    const int lastRow = rune.m_iMaxLv;
    const struct {
        int level;
        int maxLevel;
        bool offered;
    } cases[] = {
        {lastRow - 1, lastRow, true},
        // A save that promises more levels than the table holds: the last row and a level beyond it offer none.
        {lastRow, lastRow + 5, false},
        {lastRow + 1, lastRow + 5, false},
    };
    openBook("ToggleRune");
    tap(kRuneHole + "1");
    for (const auto& [level, maxLevel, offered] : cases) {
        SCOPED_TRACE(level);
        rune.m_iLv = level;
        rune.m_iMaxLv = maxLevel;
        // Level and limit were changed behind the panel's back. Going to another cell first makes
        // the tap on cell 2 a new selection that reads them.
        tap(kRuneCell + "[1]");
        tap(kRuneCell + "[2]");
        EXPECT_EQ(shown("RunePanel/Window/Detail/UpBtn"), offered);
        EXPECT_EQ(shown("RunePanel/Window/Detail/Max"), !offered);
    }
}

TEST_F(HeroBookTest, OneRunesCoolDownDoesNotFreeAnother) {
    openBook("ToggleRune");
    dressRune(1, 3);
    dressRune(2, 2);
    // Rune 3 comes off first and rune 2 follows 60 later. After 70 more, rune 3 has rested for
    // about 130 and rune 2 for about 70, so a cooldown between the two is over for the first and
    // still runs for the second.
    undressRune(1);
    driver().wait(60);
    undressRune(2);

    tap(kRuneHole + "1");
    tap(kRuneCell + "[2]");
    driver().wait(70);
    EXPECT_FALSE(shown(kRuneDress));
    // The hidden button cannot be tapped, so its handler is called directly: it has to refuse by
    // itself and not rely on being out of sight.
    playtest::findElement(kRuneDress)->get<engine::Button>().onClick();
    EXPECT_TRUE(record().m_RuneSkillList.empty());

    tap(kRuneCell + "[3]");
    EXPECT_TRUE(shown(kRuneDress));
}

TEST_F(HeroBookTest, ARuneSelectedForAnotherHeroCannotBeDressedBesideItsTwin) {
    openBook("ToggleRune");
    dressRune(1, 0);
    tap(kHeroCell + "[1]");
    tap(kRuneHole + "1");
    tap(kRuneCell + "[0]");
    // The second hero may wear the same rune as the first. Nothing is dressed here, but the
    // selection stays with the panel when it closes.
    ASSERT_TRUE(shown(kRuneDress));
    tap("RunePanel/Window/CloseBtn");

    tap(kHeroCell + "[0]");
    tap(kRuneHole + "2");
    // The kept selection is now judged for the first hero, who already wears this rune in hole 1.
    // The button must go, and its handler must refuse as well.
    EXPECT_FALSE(shown(kRuneDress));
    playtest::findElement(kRuneDress)->get<engine::Button>().onClick();
    EXPECT_EQ(record().m_RuneSkillList.size(), 1U);
}

} // namespace
} // namespace game
