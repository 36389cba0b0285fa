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
        if (!shown("HeroSkillPanel")) {
            openBag("HeroTog");
            tap("GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/Frame");
        }
        for (const char* place : {"10", "20", "21", "30", "31"}) {
            tap(kTab + "Skills/Skill" + place);
            while (levelSum() < sum && !shown("SkillInfo/Window/Max")) {
                tap("SkillInfo/Window/UpgradeBtn");
            }
            tap("SkillInfo/Window/CloseBtn");
        }
        ASSERT_EQ(levelSum(), sum);
    }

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
    tap(kTab + "InfoToggle");

    raiseSkillsTo(HeroSkill::kPropertyThreshold);
    tap(kTab + "InfoToggle");
    EXPECT_TRUE(shown(kTab + "Property"));
    EXPECT_FALSE(shown(kTab + "Desc"));

    tap("HeroSkillPanel/Ctr/HeroIcon/NextBtn");
    EXPECT_FALSE(shown(kTab + "Property"));
    EXPECT_TRUE(shown(kTab + "Skills"));
}

TEST_F(SkillPointsTest, RaisedSkillsReachTheFight) {
    raiseSkillsTo(16);
    const auto learnt = [](const std::vector<SkillCfgData>& skills) {
        Levels levels;
        for (const SkillCfgData& skill : skills) {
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

TEST_F(SkillPointsTest, ThePreviewsShowWhatTheFightGains) {
    raiseSkillsTo(HeroSkill::kPropertyThreshold);
    tap(kTab + "InfoToggle");
    const HeroMoreData before = fighter().m_HeroData;
    for (int point = 0; point < 3; ++point) {
        tap(kTab + "Property/Cri/AddBtn");
        tap(kTab + "Property/CriValue/AddBtn");
    }

    const HeroMoreData& after = fighter().m_HeroData;
    EXPECT_GT(after.m_fCritRate, before.m_fCritRate);
    EXPECT_NEAR(std::stof(text(kTab + "Property/Cri/Value")), after.m_fCritRate - before.m_fCritRate, 0.01);
    EXPECT_NEAR(std::stof(text(kTab + "Property/CriValue/Value")),
                (after.m_fCritHurtRate - before.m_fCritHurtRate) * 100, 0.02);

    // A gain below one is not rounded up to it.
    CfgHeroAddSP::Instance().m_HeroAddSPRatio.m_fAddShieldRatio = 0.002f;
    tap(kTab + "Property/Shield/AddBtn");
    EXPECT_EQ(text(kTab + "Property/Shield/Value"), "0.2");
}

} // namespace
} // namespace game
