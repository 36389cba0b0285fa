// Icons are found by name when a panel first shows them, which for most is days into a game.
// These tests look all of them up at once.
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_tree.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/single_holy.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/define.h"
#include "game/frame/util.h"
#include "support/game_test.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

namespace game {
namespace {

using SpriteUses = std::vector<engine::XmlAttribute>;

// Appends the sprite attributes of an element, then those of its descendants. An attribute counts
// when it is named "sprite", ends in "Sprite", such as "iconSprite", or is the "path" of a Sprite
// element; a "path" on another element does not. Empty values are left out, so they are not looked
// up.
void collectSprites(const engine::XmlElement& element, SpriteUses& uses) {
    for (const engine::XmlAttribute& attribute : element.attributes) {
        const bool isSprite = attribute.name == "sprite" || attribute.name.ends_with("Sprite") ||
                              (element.name == "Sprite" && attribute.name == "path");
        if (isSprite && !attribute.value.empty()) {
            uses.push_back(attribute);
        }
    }
    for (const engine::XmlElement& child : element.children) {
        collectSprites(child, uses);
    }
}

// Walks the tree of template nodes, while the overload above walks the XML inside each component.
// Both append to the same list, so one call on the root gathers a whole template.
void collectSprites(const engine::Template& node, SpriteUses& uses) {
    for (const engine::Template::Part& part : node.components) {
        collectSprites(part.element, uses);
    }
    for (const engine::Template& child : node.children) {
        collectSprites(child, uses);
    }
}

class Icons : public support::GameTest {
protected:
    void SetUp() override { start(); }

    /// One entry for each match of an XPath in an XML resource: its value, if it is an attribute.
    static std::vector<std::string> valuesIn(const std::string& resource, const char* query) {
        pugi::xml_document document;
        // A document that does not parse fails the test but does not end it: the query then runs
        // on what was loaded.
        EXPECT_TRUE(document.load_string(engine::resources().read(resource, ".xml").value().c_str())) << resource;
        std::vector<std::string> values;
        for (const pugi::xpath_node& found : document.select_nodes(query)) {
            // A match that is an element has no attribute and adds an empty string. The entry
            // still counts, which lets a caller ask whether an element exists at all.
            values.emplace_back(found.attribute().value());
        }
        return values;
    }
};

TEST_F(Icons, EveryTableRowHasOne) {
    // The first two fields say where the ids come from; the last two say where each icon must be.
    // The name looked up is the prefix followed by the id.
    struct Family {
        const char* table;
        const char* ids;
        std::string sheet;
        std::string prefix;
    };
    // A table appears once for each icon that its rows need. HalidomData is listed twice, so an id
    // of 12 needs both "12" and "L12" on the same sheet.
    const std::vector<Family> families = {
        {"Brask/Configs/ini/HeroSkill", "//@m_iHeroID", "Brask/Icon/HeroIcon", ""},
        {"Brask/Configs/ini/HeroSkill", "//@SkillID", Define::SkillIconPath, ""},
        {"Brask/Configs/ini/ItemData", "//@m_iItemID", Define::ItemIconPath, ""},
        {"Brask/Configs/ini/EquipmentData", "//@m_iEquID", Define::EquipIconPath, ""},
        {"Brask/Configs/ini/GemData", "//@m_iGemID", Define::GemIconPath, ""},
        {"Brask/Configs/ini/RuneData", "//@m_RuneID", Define::NewWeaponPath, ""},
        {"Brask/Configs/ini/HalidomData", "//@m_HalidomID", Define::NewWeaponPath, ""},
        {"Brask/Configs/ini/HalidomData", "//@m_HalidomID", Define::NewWeaponPath, "L"},
        {"Mirel/Data/Artifact", "//@m_iID", Define::ArtifactPath, ""},
    };
    for (const Family& family : families) {
        const auto ids = valuesIn(family.table, family.ids);
        // Without this, a renamed attribute or a mistyped query would give no ids, and the loop
        // below would pass without checking anything.
        EXPECT_FALSE(ids.empty()) << family.table << " has no " << family.ids;
        for (const std::string& id : ids) {
            EXPECT_TRUE(Util::LoadAllTexture(family.sheet, family.prefix + id))
                << family.sheet << " lacks " << family.prefix << id;
        }
    }
}

TEST_F(Icons, EveryOfferAndRewardHasOne) {
    const StoreDataManager& store = StoreDataManager::Instance();
    for (const HolyData& offer : store.m_listHolyData) {
        EXPECT_TRUE(holyOfferIcon(offer)) << "offer " << offer.id;
    }
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        EXPECT_TRUE(TaskManager::Instance().rewardIcon(*task)) << "task " << task->id;
    }
    // The chests' pictures are compared by number alone; this does not look at which picture
    // belongs to which row.
    EXPECT_GE(store.m_sprite.size(), store.m_listStorePopupData.size()) << "a chest has no picture";
    // Catches a fault recorded during the lookups even where an icon came back.
    EXPECT_EQ(engine::faults().first(), "");
}

TEST_F(Icons, EverySpriteThatATemplateNamesExists) {
    const auto files = engine::resources().list("", ".xml", true);
    // An included template may need parameters, so it is checked through those that include it.
    std::set<std::string> included;
    // Needs its own pass over the files before any is checked, because a template may be listed
    // ahead of the one that includes it.
    for (const std::string& file : files) {
        const auto includes = valuesIn(file, "//@include");
        included.insert(includes.begin(), includes.end());
    }

    SpriteUses uses;
    for (const std::string& file : files) {
        // The query matches root elements only, so tables and other XML yield no entries and are
        // passed over. A match gives an empty string, hence the test on the list and not on its
        // contents.
        const bool isTemplate = !valuesIn(file, "/Node | /Scene").empty();
        if (isTemplate && !included.contains(file)) {
            // Expanding first brings the included templates in with the parameters they are given,
            // so their sprites are checked as they will be used.
            collectSprites(engine::expandTemplate(engine::resources().xml(file)), uses);
        }
    }
    EXPECT_FALSE(uses.empty());
    for (const engine::XmlAttribute& use : uses) {
        // Each attribute carries its own source, so the message names the file and line where the
        // sprite is written even when it came in through an include.
        EXPECT_TRUE(engine::findSprite(use.value)) << *use.source.file << ':' << use.source.line << ": " << use.value;
    }
}

} // namespace
} // namespace game
