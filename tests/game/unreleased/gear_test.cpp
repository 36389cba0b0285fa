/*
 * Tries out gems, suits, equipment and artifacts by writing straight into the lists of their
 * managers and config caches, then letting the game run briefly so that the effects reach the
 * hero. One known effect, moreGold(), serves as the probe: a test notes the hero's gold rate, puts
 * on a piece that carries the effect and expects the rate to rise by exactly its percentage. The
 * rate must therefore be read before the piece takes effect.
 */
#include "game/config/gem_tables.h"
#include "game/config/table_reader.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/unreleased/gear/artifact_manager.h"
#include "game/unreleased/gear/equip_manager.h"
#include "game/unreleased/gear/gem_manager.h"
#include "game/unreleased/gear/prototype_carriers.h"
#include "game/unreleased/gear/suit_manager.h"
#include "prototype_test.h"

#include <set>

namespace game {
namespace {

std::vector<int> skillIds(const std::vector<SkillCfgData>& skills) {
    std::vector<int> ids;
    std::ranges::transform(skills, std::back_inserter(ids), &SkillCfgData::m_iSkillID);
    return ids;
}

// Counts each skill once however often it was rolled: ids 7, 7 and 9 give 2.
std::size_t distinctSkills(const std::vector<SkillCfgData>& skills) {
    const std::vector<int> ids = skillIds(skills);
    return std::set(ids.begin(), ids.end()).size();
}

// Starts a game with hero 101 as the only party member. The gem skills are loaded here because
// moreGold() looks its skill up among them.
class EarlierGear : public PrototypeTest {
protected:
    static constexpr int kMoreGoldSkill = 200005;

    void SetUp() override {
        begin({101});
        CfgSkillDataCache::Instance().LoadSkillDatabyXml(GameConfigInfo::CfgGemSkills, SkillCarrier::Gem);
        EXPECT_THAT(ignoredTableEntries(), testing::IsEmpty());
    }

    static Hero& hero() { return *GameCtrl::Instance().m_HeroList.at(0); }
    static SkillCfgData moreGold() {
        return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Gem, kMoreGoldSkill, 1);
    }
};

TEST_F(EarlierGear, GemsRollThreeConfiguredSkills) {
    GemManager& gems = GemManager::Instance();
    // While the manager has no skills to roll from, a gem is still created, but without effects.
    EXPECT_TRUE(gems.Create(1).m_EffectList.empty());
    gems.m_ListCurGemSkills = CfgSkillDataCache::Instance().m_GemSkills;
    play("wait 0.1");

    std::map<std::size_t, int> byVariety;
    std::set<int> types;
    for (int i = 0; i < 1000; ++i) {
        const Gem gem = gems.Create(1);
        ASSERT_EQ(gem.m_EffectList.size(), 3U);
        ASSERT_EQ(gem.m_iCreateID / 100'000'000, 1);
        ++byVariety[distinctSkills(gem.m_EffectList)];
        types.insert(gem.m_iGemType);
    }
    // The three rolls may repeat a skill, so a few of the 1000 gems have only two different ones,
    // while more than 850 must have three.
    EXPECT_GT(byVariety[3], 850);
    EXPECT_GT(byVariety[2], 0);
    EXPECT_THAT(types, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));

    gems.m_CurGemList = {{.m_iCreateID = 1}, {.m_iCreateID = 2}};
    gems.RebuildGem(gems.m_CurGemList.front());
    // Rebuilding takes gem 1 out and puts the new gem at the end, so gem 2 moves to the front.
    EXPECT_THAT(gems.m_CurGemList, testing::ElementsAre(Gem{.m_iCreateID = 2}, gems.m_NewGem));
}

TEST_F(EarlierGear, WornGemsWorkOnTheirHeroAndFormSuits) {
    SuitManager& suits = SuitManager::Instance();
    // Each suit is copied on purpose: the skill is filled in on the copy, and the cache keeps its
    // entry unchanged.
    for (GemSuit suit : CfgSuitCache::Instance().m_SuitDataList) {
        suit.m_EffectList = {CfgSuitCache::Instance().GetSuitSkillBySuitID(suit.m_iGemSuitID)};
        suits.m_CfgSuitList.push_back(suit);
    }
    GemManager& gems = GemManager::Instance();
    for (int id = 1; id <= 6; ++id) {
        gems.m_CurGemList.push_back({.m_iCreateID = id, .m_iGemType = 1});
    }
    gems.m_CurGemList.front().m_EffectList = {moreGold()};
    const HeroGem& carrier = hero().node().add<HeroGem>();
    play("wait 0.1");
    const float goldRate = hero().m_HeroData.m_fMoreGoldRate;

    const int two = suits.GetSuitSkillDataByGemCountAndType(2, 1).m_iSkillID;
    const int four = suits.GetSuitSkillDataByGemCountAndType(4, 1).m_iSkillID;
    ASSERT_NE(two, four);
    // Indexed by the number of worn gems less one. Two or three gems earn the skill for two, four
    // or five earn the skill for four in its place, and six earn both, as 4 + 2.
    const std::vector<std::set<int>> earned{{}, {two}, {two}, {four}, {four}, {two, four}};
    for (int worn = 1; worn <= 6; ++worn) {
        gems.UsingGem(worn, 101, worn);
        const auto ids = skillIds(suits.GetSuitSkillsbyHeroID(101));
        EXPECT_EQ(std::set(ids.begin(), ids.end()), earned[worn - 1]) << worn;
    }
    play("wait 0.5");
    EXPECT_FLOAT_EQ(hero().m_HeroData.m_fMoreGoldRate, goldRate + moreGold().m_fPercent);

    gems.TakeOutGem(1);
    play("wait 0.1");
    EXPECT_EQ(gems.GetCurGemByCreateID(1).m_iGemPos, 0);
    // Five gems are still worn, but gem 1 was the only one with an effect of its own.
    EXPECT_EQ(carrier.m_RecSkillsCount, 0);
}

TEST_F(EarlierGear, LevellingEquipmentBringsTheNextLevelsSkills) {
    const EquipMoreData owned{.m_BaseData = {.m_iID = 7, .m_iHeroID = 101, .m_iLV = 1}};
    // The table is cut down to a single entry, item 7 at level 2. It is what level 1 turns into,
    // and there is no level 3 to follow.
    CfgEquipCache::Instance().m_EquipDataList = {
        {.m_BaseData = {.m_iID = 7, .m_iLV = 2}, .m_EffectList = {moreGold()}}};
    EquipManager& gear = EquipManager::Instance();
    gear.CreateEquip(1);
    gear.CreateEquip(2);
    EXPECT_EQ(gear.m_CurEquipList.size(), 1U);
    gear.m_CurEquipList = {owned};
    hero().node().add<HeroEquip>();
    play("wait 0.1");
    const float goldRate = hero().m_HeroData.m_fMoreGoldRate;

    gear.EquipLvUp(owned);
    play("wait 0.5");
    EXPECT_FALSE(gear.IsCurEquipsContains(owned));
    EXPECT_FLOAT_EQ(hero().m_HeroData.m_fMoreGoldRate, goldRate + moreGold().m_fPercent);

    gear.EquipLvUp(gear.m_CurEquipList.front());
    // With no next level in the table, the entry stays in the list but keeps only its hero; its
    // other fields are back at their defaults.
    EXPECT_THAT(gear.m_CurEquipList, testing::ElementsAre(EquipMoreData{.m_BaseData = {.m_iHeroID = 101}}));
}

TEST_F(EarlierGear, ARolledArtifactHasItsRankInEffectsAndReplacesItsSlot) {
    // The rolls sit close to the borders between ranks: 3999 still gives rank 1, 4001 already
    // gives 2, and exactly 4000 gives 0.
    for (const auto& [roll, rank] :
         {std::pair{0, 1}, {3999, 1}, {4000, 0}, {4001, 2}, {9499, 3}, {9501, 4}, {9979, 5}, {9980, 0}, {9999, 6}}) {
        EXPECT_EQ(artifactRank(roll), rank) << roll;
    }

    ArtifactManager& artifacts = ArtifactManager::Instance();
    // A reference, so each Create() in the loop below shows through it without another lookup.
    const ArtifactMoreData& rolled = artifacts.m_NewArtifact;
    for (int i = 0; i < 300; ++i) {
        artifacts.Create(0, 2);
        ASSERT_EQ(static_cast<int>(distinctSkills(rolled.m_EffectList)), rolled.m_BaseData.m_iPropertyCount);
        artifacts.ChoiceNewArtifact(2);
    }
    EXPECT_EQ(artifacts.m_CurArtifactList.size(), 1U);
    EXPECT_EQ(artifacts.FindArtifactBySlotIdx(2).m_BaseData.m_iCreateID, rolled.m_BaseData.m_iCreateID);
    // Works on a copy, so that dropping the inactive skills leaves the manager's own list alone.
    auto inForce = artifacts.m_ListCurArtiSkills;
    std::erase_if(inForce, [](const SkillCfgData& skill) { return !skill.m_bIsActive; });
    EXPECT_EQ(skillIds(inForce), skillIds(rolled.m_EffectList));
    EXPECT_THAT(skillIds(inForce), testing::Each(testing::Gt(400000)));
}

} // namespace
} // namespace game
