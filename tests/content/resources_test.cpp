// Templates, clips, skins and glyphs are found when play first needs them. These tests ask for all of them at once.
#include "desktop/sdl_fonts.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/text/text_layout.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/define.h"
#include "game/heroes/hero_clips.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_skins.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "support/state_rig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace game {
namespace {

class ShippedResources : public testing::Test, public support::StateRig {
protected:
    void SetUp() override { start(); }
    // Lets any recorded fault fail the test that caused it, even when the test's own expectations
    // hold. Several tests below count on this and assert little themselves.
    void TearDown() override { EXPECT_EQ(engine::faults().first(), ""); }

    static std::string textOf(const std::string& path, const char* type) {
        return engine::resources().read(path, type).value();
    }

    static void addMatches(const std::string& text, const std::regex& pattern, std::set<std::string>& found) {
        // The 1 selects the first capture group, so the set receives the path alone, without the
        // quotes or the text around it. The empty braces are the end iterator.
        found.insert(std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {});
    }

    static engine::Node& copyOf(const std::string& path) {
        // An effect may refer to its owner.
        return engine::instantiate(engine::loadTemplate(path), engine::world().createNode("Owner"),
                                   engine::Start::Inactive);
    }

    static void expectClip(engine::Node& fighter, std::string_view name) {
        // The whole name must match, and one matching clip is enough.
        const auto& clips = fighter.get<engine::Animator>().clips();
        EXPECT_TRUE(std::ranges::any_of(clips, [&](const auto& clip) { return clip->name == name; }))
            << fighter.name() << " lacks the clip " << name;
    }
};

TEST_F(ShippedResources, EveryTemplateInstantiates) {
    const auto files = engine::resources().list("", ".xml", true);
    // An included template may need parameters, so it is checked through those that include it.
    const std::regex include(R"re(include="([^"]+)")re");
    std::set<std::string> included;
    for (const std::string& file : files) {
        addMatches(textOf(file, ".xml"), include, included);
    }
    // The root must open at the very start of the text or of a line. An indented <Node inside a
    // scene is not taken for a root, and the word boundary keeps out longer names such as
    // <NodeList.
    const std::regex nodeRoot("(^|\n)<Node\\b");
    int copies = 0;
    for (const std::string& file : files) {
        if (std::regex_search(textOf(file, ".xml"), nodeRoot) && !included.contains(file)) {
            EXPECT_NO_THROW(copyOf(file).destroy()) << file;
            ++copies;
        }
    }
    // Guards against a pass without any template, for instance if the pattern for the root no
    // longer matched.
    EXPECT_GT(copies, 0);
}

TEST_F(ShippedResources, EveryPathInTheCodeLeadsToSomething) {
    // Up to the part that the code fills in.
    const std::regex literal(R"re("((?:Brask|Mirel|Tarn|Vessbrook|Unreleased|ui)/[^"{#]*))re");
    // The pattern ends a path at the closing quote or before a brace or hash.
    // "Tarn/prefabs/{}@Skin" gives "Tarn/prefabs/", while a literal with neither is taken whole.
    std::set<std::string> named;
    // Reads every regular file under the source folder, whatever its extension, so a path in a
    // comment counts too if it stands in quotes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path());
            addMatches({std::istreambuf_iterator<char>(file), {}}, literal, named);
        }
    }
    ASSERT_FALSE(named.empty());
    // Three screens that nothing opens, and a table that nothing loads.
    for (const std::string& path : {Define::ReadyPanelPath, Define::SelectRingPanelPath,
                                    Define::ArtifactQualityPanelPath, GameConfigInfo::CfgEquipSkills}) {
        named.erase(path);
    }

    std::set<std::string> shipped;
    for (const char* type : {".xml", ".svg", ".txt", ".ogg"}) {
        std::ranges::copy(engine::resources().list("", type, true), std::inserter(shipped, shipped.end()));
    }
    for (const std::string& path : named) {
        // In sorted order the names that begin with a path follow directly from the path itself,
        // so the first name not less than it settles the matter. For "ui/a" among "ui/abc" and
        // "ui/b" this finds "ui/abc"; for "ui/aa" it finds "ui/abc" too, which lacks the prefix
        // and fails.
        const auto next = shipped.lower_bound(path);
        EXPECT_TRUE(next != shipped.end() && next->starts_with(path)) << path;
    }
}

TEST_F(ShippedResources, EveryHeroHasItsClipsAndOneForEachCast) {
    constexpr int kIdDigits = 3;
    std::map<std::string, std::set<std::string>> clipsByHero;
    for (const SkillCfgData& row : CfgSkillDataCache::Instance().SkillPrtTo(SkillCarrier::Hero)) {
        // Other skills show their effect without a move of the hero's.
        if (row.m_iAnimationID != 0 && row.m_bHasCoolDown) {
            // The first three digits of a skill's id name its hero, so a skill 10302 would add its
            // clip to hero "103".
            clipsByHero[std::to_string(row.m_iSkillID).substr(0, kIdDigits)].insert(std::to_string(row.m_iAnimationID));
        }
    }
    // Heroes enter the map only through their skill rows. The count makes sure that none is left
    // out of the loop below for want of a row.
    EXPECT_EQ(clipsByHero.size(), 10U);
    for (auto& [id, clips] : clipsByHero) {
        // A cast may share a clip with an attack; the set then holds it once.
        clips.insert(kAttackClips.begin(), kAttackClips.end());
        clips.insert({std::string(kIdleClip), std::string(kDeathClip)});
        engine::Node& hero = copyOf("Tarn/prefabs/" + id + "@Skin");
        for (const std::string& clip : clips) {
            expectClip(hero, clip);
        }
    }
}

TEST_F(ShippedResources, EveryMonsterHasItsClipsPartsAndSkins) {
    constexpr int kSkinDraws = 100;
    for (const std::string& folder : {kMonsterFolder, kBossFolder}) {
        // The folder constants end in a slash, which is cut off for the listing but kept further
        // down, where the rest of the file name is read as the monster's number.
        const auto files = engine::resources().list(folder.substr(0, folder.size() - 1), ".xml", false);
        EXPECT_EQ(files.size(), 10U) << folder;
        for (const std::string& file : files) {
            engine::Node& monster = copyOf(file);
            for (const char* clip : {"Idle", "Run", "Attack", "Death"}) {
                expectClip(monster, clip);
            }
            for (const auto& clip : monster.get<engine::Animator>().clips()) {
                if (clip->name == "Death") {
                    // The clip has to be strictly longer than the delay; an equal length fails.
                    EXPECT_GT(clip->length, kChestDropsAfter) << file;
                }
            }
            for (const char* part : {"Canvas", "BaoDian", "quan"}) {
                EXPECT_NO_THROW(monster.at(part)) << file;
            }
            // One call makes one draw, so it is repeated to reach the rarer outcomes. Among five
            // equally likely skins, 100 draws would miss a given one with a chance of about 2 in
            // 10 billion. Nothing is asserted here: a failure shows as an exception or as a fault
            // in TearDown.
            for (int draw = 0; draw < kSkinDraws; ++draw) {
                ChgSkinAndSkill(monster, std::stoi(file.substr(folder.size())));
            }
        }
    }
}

TEST_F(ShippedResources, TheTapEffectRecyclesItselfAndTheBossesDeathEffectWaitsForItsChest) {
    EXPECT_NE(copyOf(Define::TapEffectPath).findComponent<EffectRecycle>(), nullptr);
    EXPECT_EQ(copyOf(Define::BossDieParticlePath).findComponent<EffectRecycle>(), nullptr);
}

TEST_F(ShippedResources, TheFontsHaveEveryCharacter) {
    desktop::SdlFonts fonts;
    for (const char* type : {".txt", ".xml"}) {
        for (const std::string& file : engine::resources().list("", type, true)) {
            std::string text = textOf(file, type);
            // Drops the ASCII bytes, markup included. In UTF-8 all bytes of any other character
            // are 0x80 or above, so those characters stay whole: "aé" leaves the two bytes of "é".
            std::erase_if(text, [](unsigned char byte) { return byte < 0x80; });
            // Measuring a character that no font has is a fault.
            engine::layOutText(text, {.wrap = false, .leastScale = 1}, {0, 0}, &fonts);
            // Ends the test at the first bad file. The fault stays recorded, so going on would
            // blame the files after it as well.
            ASSERT_EQ(engine::faults().first(), "") << file;
        }
    }
}

} // namespace
} // namespace game
