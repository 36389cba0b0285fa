/*
 * Builds four levels of one skill and checks two things on that list: which level runs after a
 * switch, and how cooldowns are shortened and given back.
 */
#include "game/heroes/skills/skill_list.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::vector<SkillCfgData> fourLevels() {
    std::vector<SkillCfgData> skills;
    for (int level = 1; level <= 4; ++level) {
        skills.push_back({.m_iCfgID = 10101, .m_iLv = level, .m_fCoolDown = 60, .m_fPasstime = kNeverReleased});
    }
    return skills;
}

TEST(SkillListTest, OneLevelRunsAtATimeAndKeepsTheCooldown) {
    auto skills = fourLevels();
    // The pointer leads into the vector, so it serves the later checks only while the switches
    // neither add nor remove entries.
    SkillCfgData* first = switchToLevel(skills, 10101, 1);
    first->m_fPasstime = 42;
    first->m_iInitCount = 1;

    // Gear jumps over levels, and a reset of the points goes back down.
    for (const int level : {4, 1}) {
        ASSERT_EQ(switchToLevel(skills, 10101, level), &skills.at(level - 1));
        for (const SkillCfgData& entry : skills) {
            EXPECT_EQ(entry.m_bIsActive, entry.m_iLv == level);
            // The 42 moves along with the running level, and the level that was left falls back to
            // kNeverReleased.
            EXPECT_EQ(entry.m_fPasstime, entry.m_iLv == level ? 42 : kNeverReleased);
        }
    }
    EXPECT_EQ(first->m_iInitCount, 0) << "a level that comes back fires its once-only effect again";
    // Level 1 already runs and level 9 is not in the list. Both requests give null and leave level
    // 1 active.
    EXPECT_EQ(switchToLevel(skills, 10101, 1), nullptr);
    EXPECT_EQ(switchToLevel(skills, 10101, 9), nullptr);
    EXPECT_TRUE(first->m_bIsActive);
}

TEST(SkillListTest, ABlessingGivesBackOnlyTheSecondsItTook) {
    const auto configured = fourLevels();
    auto skills = configured;
    SkillCfgData& skill = *switchToLevel(skills, 10101, 2);
    skill.m_fCoolDown = 48;
    skill.m_fPasstime = 42;
    const auto before = skills;

    std::vector<float> taken;
    blessCooldowns(skills, 2, taken);
    blessCooldowns(skills, 2, taken);
    blessCooldowns(skills, 0, taken);
    // Two blessings of 2 bring 48 down to 48 / 2 / 2 = 12, and the one of 0 changes nothing.
    EXPECT_EQ(skill.m_fCoolDown, 12);
    endBlessing(skills, configured, taken);
    // The cooldown returns to the 48 it had before the blessings, not to the configured 60.
    EXPECT_EQ(skills, before);
}

} // namespace
} // namespace game
