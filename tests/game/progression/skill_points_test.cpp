/*
 * Raises a hero's skills by taps until the property page opens, spends points there and compares
 * the page with the fighter's own numbers. One helper brings the skill levels to a wanted total
 * and can be called again to go on from there. A table pairs each line of the page with a way to
 * work out its percent from the fighter, so a single loop can measure the gain of every line.
 */
#include "progression_test.h"

#include "game/config/hero_tables.h"
#include "game/progression/hero_detail/hero_skill.h"

namespace game {
namespace {

const std::string kTab = "HeroSkillPanel/Ctr/RectSkill/Skill/";

class SkillPointsTest : public ProgressionTest {
protected:
    /// Opens the first hero's panel and raises its skills, in the tree's order, until their levels add up to `sum`.
    void raiseSkillsTo(int sum) {
        // Opened just once: a second call goes on in the open panel, which must be back on its
        // skills page.
        if (!shown("HeroSkillPanel")) {
            openBag("HeroTog");
            tap("GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/Frame");
        }
        for (const char* place : {"10", "20", "21", "30", "31"}) {
            tap(kTab + "Skills/Skill" + place);
            // Stops at the wanted total or when this skill has no level left. Once the total is
            // reached, the remaining places are merely opened and closed.
            while (levelSum() < sum && !shown("SkillInfo/Window/Max")) {
                tap("SkillInfo/Window/UpgradeBtn");
            }
            tap("SkillInfo/Window/CloseBtn");
        }
        ASSERT_EQ(levelSum(), sum);
    }

    // Includes the levels that the hero starts with, so the argument of raiseSkillsTo() is a total
    // and not a number of upgrades.
    static int levelSum() {
        int sum = 0;
        for (const SkillCfgData& skill : record().m_NewAllSkillList) {
            sum += skill.m_iLv;
        }
        return sum;
    }
};

TEST_F(SkillPointsTest, ThePropertyPageOpensAtItsThresholdAndOnlyForThatHero) {
    raiseSkillsTo(HeroSkill::kPropertyThreshold - 1);
    tap(kTab + "InfoToggle");
    EXPECT_TRUE(shown(kTab + "Desc"));
    EXPECT_FALSE(shown(kTab + "Property"));
    // Back to the skill tree, whose cells the next call of raiseSkillsTo() taps.
    tap(kTab + "InfoToggle");

    raiseSkillsTo(HeroSkill::kPropertyThreshold);
    tap(kTab + "InfoToggle");
    EXPECT_TRUE(shown(kTab + "Property"));
    EXPECT_FALSE(shown(kTab + "Desc"));

    // The next hero has not reached the threshold, so the panel must fall back to the skills page
    // instead of keeping the property page open.
    tap("HeroSkillPanel/Ctr/HeroIcon/NextBtn");
    EXPECT_FALSE(shown(kTab + "Property"));
    EXPECT_TRUE(shown(kTab + "Skills"));
}

TEST_F(SkillPointsTest, RaisedSkillsReachTheFight) {
    raiseSkillsTo(16);
    const auto learnt = [](const std::vector<SkillCfgData>& skills) {
        Levels levels;
        for (const SkillCfgData& skill : skills) {
            // Skills that are not active are left out, and the rest is sorted, so the two lists
            // need not agree in order or in entries that are not learnt.
            if (skill.m_bIsActive) {
                levels.emplace_back(skill.m_iSkillID, skill.m_iLv);
            }
        }
        std::ranges::sort(levels);
        return levels;
    };
    ASSERT_GT(learnt(record().m_NewAllSkillList).size(), 1U);
    EXPECT_EQ(learnt(fighter().m_HeroSkills), learnt(record().m_NewAllSkillList));
}

/// A figure of the fighter that grows by the percent that a line's points add.
struct PropertyGain {
    const char* line;
    // Returns percent. The caller takes it before and after the points and uses the difference, so
    // a constant part such as the base health's 100 drops out.
    float (*figure)(const Hero& hero, const HeroData& record);
};

const std::array kPropertyGains{
    PropertyGain{"Hp",
                 [](const Hero& hero, const HeroData&) {
                     // Divides the star's factor and the base health out again. Health at 1.1
                     // times the base gives 110, a gain of 10 over the plain 100.
                     return hero.maxHp() / hero.m_HeroData.m_fCurStarMulti /
                            hero.m_Backup_HeroData.m_BaseData.m_fMaxHP * 100;
                 }},
    PropertyGain{"Shield", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fShield * 100; }},
    PropertyGain{"Dmg",
                 [](const Hero& hero, const HeroData& record) {
                     return hero.m_Backup_HeroData.m_fHurt / record.m_HeroData.m_fCurHeroDMG * 100;
                 }},
    PropertyGain{"Gold", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fMoreGoldRate * 100; }},
    PropertyGain{"AtkSpeed",
                 [](const Hero& hero, const HeroData&) {
                     // The rate falls as the hero gets faster, so the share that is gone counts as
                     // the gain: 0.9 against 1.0 gives 10.
                     return (1 - hero.m_HeroData.m_fAttackRate / hero.m_Backup_HeroData.m_fAttackRate) * 100;
                 }},
    PropertyGain{"Denf", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fReduceHurt * 100; }},
    PropertyGain{"Cri", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fCritRate; }},
    PropertyGain{"Dodge", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fDodgeRate; }},
    PropertyGain{"CriValue", [](const Hero& hero, const HeroData&) { return hero.m_HeroData.m_fCritHurtRate * 100; }},
};

// Every line shows the percent that its points add in the fight, so that attack speed and dodge are on the same scale
// as the others.
TEST_F(SkillPointsTest, ThePreviewsShowWhatTheFightGains) {
    raiseSkillsTo(HeroSkill::kPropertyThreshold);
    tap(kTab + "InfoToggle");
    // Three points for each of the nine lines, 27 in all. They come on top of the hero's own
    // points, from which the extra shield point at the end is paid.
    record().m_HeroData.m_BaseData.m_iSkillCount += 3 * static_cast<int>(kPropertyGains.size());

    for (const PropertyGain& gain : kPropertyGains) {
        SCOPED_TRACE(gain.line);
        const std::string line = kTab + "Property/" + gain.line;
        const float before = gain.figure(fighter(), record());
        for (int point = 0; point < 3; ++point) {
            tap(line + "/AddBtn");
        }
        const float gained = gain.figure(fighter(), record()) - before;
        EXPECT_GT(gained, 0);
        // The line shows a rounded figure, so 1 percent of the gain is allowed, but at least 0.01:
        // a gain of 6 may be off by 0.06, one of 0.5 by 0.01.
        EXPECT_NEAR(std::stof(text(line + "/Value")), gained, std::max(0.01f, gained * 0.01f));
        EXPECT_EQ(text(line + "/Count"), "3");
    }

    // A gain below one is not rounded up to it.
    CfgHeroAddSP::Instance().m_HeroAddSPRatio.m_fAddShieldRatio = 0.002f;
    // The fourth point in this line after the loop's three: 4 * 0.002 * 100 is 0.8.
    tap(kTab + "Property/Shield/AddBtn");
    EXPECT_EQ(text(kTab + "Property/Shield/Value"), "0.8");
}

} // namespace
} // namespace game
