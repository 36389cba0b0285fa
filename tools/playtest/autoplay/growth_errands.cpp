// Growing stronger from the fight bag: skill and property points, artifacts and halidoms.
#include "playtest/autoplay/autoplay.h"

#include "game/battle_ui/bag/fb_artifact_tab.h"
#include "game/progression/halidoms/halidom_manager.h"
#include "game/progression/halidoms/halidom_unit.h"
#include "game/progression/hero_detail/hero_skill.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace playtest {
namespace {

constexpr int kPropertyPageLevel = 60;

// Ties the name of a property's row in the widget path to the HeroData member that holds its
// count, so the count compared and the button tapped belong to the same property.
struct FavouriteProperty {
    std::string_view line;
    int game::HeroData::*count;
};

// The order settles ties, since std::ranges::min returns the first of equal elements: with all
// four counts equal, Dmg is chosen before Hp, AtkSpeed and Gold.
constexpr std::array kFavouriteProperties{
    FavouriteProperty{"Dmg", &game::HeroData::m_DmgCount},
    FavouriteProperty{"Hp", &game::HeroData::m_HpCount},
    FavouriteProperty{"AtkSpeed", &game::HeroData::m_AsCount},
    FavouriteProperty{"Gold", &game::HeroData::m_GoldCount},
};

bool tapInSkillTab(Player& player, std::string_view path) {
    return player.tap(fmt::format("HeroSkillPanel/Ctr/RectSkill/Skill/{}", path));
}

/// The lowest skill that can be raised, so that new ones are learnt first. Null if there is none.
const game::SkillCfgData* skillToRaise(const game::HeroData& hero) {
    const game::SkillCfgData* lowest = nullptr;
    for (const game::SkillCfgData& skill : hero.m_NewAllSkillList) {
        const bool open = skill.m_bIsActive || (skill.m_iSkillIsUpgrade == 1 && hero.level() >= skill.m_iLimitLV);
        // The strict comparison keeps the earlier of two equal skills: levels 3, 0 and 0 give the
        // second one. A skill at its maximum is passed over, so a fully raised list gives null.
        if (open && skill.m_iLv < skill.m_iMaxLv && (!lowest || skill.m_iLv < lowest->m_iLv)) {
            lowest = &skill;
        }
    }
    return lowest;
}

// Adds up the levels of the whole skill list, active or not. Both bounds are inclusive, so a hero
// of level 60 passes and one of level 59 does not.
bool mayBuyProperties(const game::HeroData& hero) {
    int levels = 0;
    for (const game::SkillCfgData& skill : hero.m_NewAllSkillList) {
        levels += skill.m_iLv;
    }
    return hero.level() >= kPropertyPageLevel && levels >= game::HeroSkill::kPropertyThreshold;
}

// A point counts only if something can take it. Without that second half, the bag would be opened
// for heroes who have points but nothing to put them in.
bool hasPointToSpend(const game::HeroData& hero) {
    return hero.m_HeroData.m_BaseData.m_iSkillCount > 0 && (skillToRaise(hero) || mayBuyProperties(hero));
}

// Skills come before properties. False means that a tap was refused, which ends the loop in
// spendSkillPoints instead of trying the same button for ever.
bool spendOnePoint(Player& player, const game::HeroData& hero) {
    if (const game::SkillCfgData* skill = skillToRaise(hero)) {
        return tapInSkillTab(player, fmt::format("Skills/Skill{}", skill->m_iSortOrder)) &&
               player.tap("SkillInfo/Window/UpgradeBtn") && player.tap("SkillInfo/Window/CloseBtn");
    }
    const auto least = std::ranges::min(kFavouriteProperties, {}, [&](const auto& line) { return hero.*line.count; });
    const std::string button = fmt::format("Property/{}/AddBtn", least.line);
    // If the button cannot be tapped at once, InfoToggle is tapped and the button gets one more
    // try.
    return tapInSkillTab(player, button) || (tapInSkillTab(player, "InfoToggle") && tapInSkillTab(player, button));
}

void spendSkillPoints(Player& player) {
    // A copy, because the game runs on during the taps and the list could change under the loop.
    const std::vector<int> party = game::playerCache().m_FightHeroIndexList;
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        // Has to stay a reference: the loop below sees its points run out only through the live
        // hero.
        const game::HeroData& hero = *game::playerCache().findHero(party[slot]);
        // The test on the hero comes first, so the bag stays shut when there is nothing to spend.
        // Slots are numbered from 1 in the path, so index 0 taps Slot1.
        if (!hasPointToSpend(hero) || !player.openBag("HeroTog") ||
            !player.tap(fmt::format("GamePanel/FightBag/Hero/HeroSc/Slot{}/Hero/info/Frame", slot + 1))) {
            continue;
        }
        while (hasPointToSpend(hero) && spendOnePoint(player, hero)) {
        }
        player.tap("HeroSkillPanel/CloseBtn");
    }
}

bool canAffordNextLevel(game::SkillCarrier carrier, int id, int level) {
    const game::SkillCfgData row = game::progression::skillRow(carrier, id, level);
    return level < row.m_iMaxLv && row.m_fNextLvCost <= game::playerCache().m_fCurPurDiamon;
}

/// Keeps the first three that it got, and buys each a level a visit.
void tendArtifacts(Player& player) {
    const auto& slots = battleWidget("FightBag/Alchemy").get<game::FB_ArtifactTab>().slots();
    for (const auto& [card, artifact, unlockStage] : slots) {
        // Counted afresh for each slot, since a tap on the slot before may have equipped one more
        // and used up the last place.
        const auto equipped = std::ranges::count_if(slots, [](const auto& slot) { return slot.artifact->m_bIsActive; });
        if (artifact->m_deblocking && !artifact->m_bIsActive && equipped < game::FB_ArtifactTab::kMaxEquipped &&
            player.openBag("AlcTog")) {
            player.tap(card->at("DressBtn"));
        }
        if (artifact->m_bIsActive &&
            canAffordNextLevel(game::SkillCarrier::Artifact, artifact->m_iID, artifact->m_iLv) &&
            player.openBag("AlcTog")) {
            player.tap(card->at("BuyBtn"));
        }
    }
}

void tendHalidoms(Player& player) {
    engine::Node& page = battleWidget("FightBag/Halidom");
    // Opens the tab only once there is a button to tap, and does not touch the button if the tab
    // could not be opened.
    const auto use = [&](engine::Node& button) { return player.openBag("HaTog") && player.tap(button); };
    for (const auto& cell : page.child(0).childHandles()) {
        if (engine::Node* loan = cell ? cell->find("DressBtn") : nullptr; loan && loan->activeSelf()) {
            use(*loan);
        }
    }

    for (const game::HalidomUnit* cell : page.allInChildren<game::HalidomUnit>()) {
        const game::HalidomData& halidom = *game::GameDateManager::Instance().GetHalidomData(cell->m_HalidomID);
        engine::Node& dress = cell->node().at("Info/DressBtn");
        // The count is read again for each cell, so one put on earlier in this loop is taken into
        // account.
        if (dress.isActive() && page.get<game::HalidomManager>().m_CurCount < game::playerCache().m_HalidomCount &&
            isWorthWearing(halidom.m_HalidomID)) {
            use(dress);
        }
        if (halidom.m_biActive && cell->UnLockUpgradeConditions() &&
            canAffordNextLevel(game::SkillCarrier::Holy, halidom.m_HalidomID, halidom.m_CurLevel)) {
            use(cell->node().at("Info/UpBtn"));
        }
    }
}

} // namespace

// Also used by the store errands, so that no diamonds go on debris of a halidom that would not be
// worn.
bool isWorthWearing(int halidomId) {
    // These two ask a price in the fight that this player would not know how to make up for.
    constexpr std::array kDoubleEdged{50004, 50007};
    return std::ranges::count(kDoubleEdged, halidomId) == 0;
}

std::vector<Errand> growthErrands() {
    return {
        {.pause = 20, .run = spendSkillPoints},
        {.pause = 30, .run = tendArtifacts},
        {.pause = 30, .run = tendHalidoms},
    };
}

} // namespace playtest
