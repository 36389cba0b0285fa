// Visiting the hero book for the party: stars, gems and runes, always the cheapest improvement first.
#include "playtest/autoplay/autoplay.h"

#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/progression/book/hb_hero_panel.h"
#include "game/progression/gems/gem_unit.h"
#include "game/progression/gems/gem_workshop.h"
#include "game/progression/runes/rune_unit.h"
#include "game/progression/runes/rune_workshop.h"
#include "game/state/game_date_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace playtest {
namespace {

using game::playerCache;
using GemPtr = std::shared_ptr<game::GemData>;

// Bounds a visit even if chores keep succeeding, so that other errands get their turn.
constexpr int kMostChoresPerVisit = 60;
constexpr int kGemHoles = 6;
constexpr double kCurtainSeconds = 3;
/// Relics need purple diamonds too, so a gem gets no more than this share of them at a time.
constexpr float kGemShareOfPurple = 0.5f;
/// Diamonds are better spent on chests; only those beyond this go into rerolls.
constexpr float kDiamondsKept = 2000;
/// With more spare gems than this, the lowest are recycled until half as many are left.
constexpr std::size_t kSpareGems = 12;
/// A price that puts a free chore behind the fitting of gems.
constexpr float kAfterFitting = 1;

/// Something to do on one page of one hero. `run` starts on that page, and returns to it if it succeeds.
struct Chore {
    float price = 0;
    int heroId = 0;
    std::string_view tab;
    std::function<bool(Player&)> run;
};

using Chores = std::vector<Chore>;

// all_of stops at the first tap that fails, so the later ones never land on a page they were not
// meant for.
bool tapInTurn(Player& player, const std::vector<std::string>& paths) {
    return std::ranges::all_of(paths, [&](const std::string& path) { return player.tap(path); });
}

// The returned function owns its paths, because it is stored in a chore and runs after the
// caller's list is gone.
std::function<bool(Player&)> taps(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Player& player) { return tapInTurn(player, paths); };
}

/// Taps the cell of an open list whose `record` is the wanted one.
template <class Cell, class Record>
bool tapCellOf(Player& player, std::string_view list, Record Cell::*record, const Record& wanted) {
    // A list that is not open gives no root, hence no cells and a plain false. For shared pointers
    // the comparison is by identity: it finds that very gem or rune, not another with equal
    // values.
    engine::Node* root = findElement(list);
    const auto cells = root ? root->allInChildren<Cell>() : std::vector<Cell*>();
    const auto cell = std::ranges::find(cells, wanted, record);
    return cell != cells.end() && player.tap((*cell)->node());
}

// Each price is checked against the whole balance, not against what the other chores would leave.
// That is enough because one chore is run at a time and the list is then built afresh.
void addStarChores(const game::HeroData& hero, Chores& chores) {
    const float yellow = playerCache().m_fCurYeDiamon;
    for (std::size_t slot = 0; slot < hero.m_EquList.size(); ++slot) {
        const game::EquData& item = *hero.m_EquList[slot];
        if (item.m_iEquStarLV < item.m_iMaxStarLv && item.m_fEquUpValue <= yellow) {
            chores.push_back(
                {item.m_fEquUpValue, hero.id(), "ToggleEqu",
                 taps({fmt::format("HeroBookPanel/GemEqu/EquPanel/HeroEqu/Slot{}/EquInfo/EquBtn", slot + 1)})});
        }
    }
    const int star = hero.m_HeroData.m_iStarLv;
    const float price = game::CfgStarUpData::Instance().GetLvCost(star);
    if (star < hero.m_HeroData.m_iMaxStarLv && game::equipmentAllowsStarUp(hero) && price <= yellow) {
        chores.push_back({price, hero.id(), "ToggleEqu", taps({"HeroBookPanel/Heros/HeroInfo/AdvanceBtn"})});
    }
}

std::string gemHole(int number) {
    return fmt::format("HeroBookPanel/GemEqu/Gem/Gemholes/Hole{}", number);
}

/// 0 when all are filled.
int emptyGemHole(const game::HeroData& hero) {
    // A gem carries the number of its hole, from 1 up. With gems in holes 1 and 3, the answer is
    // 2.
    for (int hole = 1; hole <= kGemHoles; ++hole) {
        if (std::ranges::none_of(hero.m_GemList, [hole](const GemPtr& gem) { return gem->m_iGemNum == hole; })) {
            return hole;
        }
    }
    return 0;
}

/// The bag's gem that does most for the hero's suits, and then the highest.
GemPtr bestGemFor(const game::HeroData& hero) {
    // The tuple compares in order: gems of the same type already on the hero, then those in the
    // bag, then the level. If the hero wears two of type 3 and none of type 5, a level 1 gem of
    // type 3 beats a level 9 gem of type 5.
    const auto worth = [&](const GemPtr& gem) {
        const auto alike = [&](const GemPtr& other) { return other->m_iGemType == gem->m_iGemType; };
        return std::tuple(std::ranges::count_if(hero.m_GemList, alike),
                          std::ranges::count_if(playerCache().m_GemBagList, alike), gem->m_iLevel);
    };
    // The bag must not be empty, or this would dereference its end; addBagGemChores checks that
    // first.
    return *std::ranges::max_element(playerCache().m_GemBagList, {}, worth);
}

/// Opens the bag from an empty hole, and in it the gem's details.
bool pickGem(Player& player, int hole, const GemPtr& gem) {
    // The gem's type is also the number of its tab, and the tab must be chosen before the cell is
    // looked for.
    return player.tap(gemHole(hole)) && player.tap(fmt::format("GemBagPanel/Window/Tabs/Tab{}", gem->m_iGemType)) &&
           tapCellOf(player, "GemBagPanel", &game::GemUnit::m_Gemdate, gem);
}

/// The bag only opens from an empty hole, so the first gem comes off; the next chore fills its hole again.
bool recycleSpareGems(Player& player) {
    const auto& bag = playerCache().m_GemBagList;
    // A copy, because recycling changes the bag while this list is being walked, and because
    // sorting must not disturb the player's own order.
    std::vector<GemPtr> spares = bag;
    std::ranges::stable_sort(spares, {}, &game::GemData::m_iLevel);
    // Keeps the lowest levels, which the sort put first. With 13 gems in the bag, 13 - 6 = 7 are
    // recycled. The bag must hold at least 6, and the caller only comes here with more than 12.
    spares.resize(bag.size() - kSpareGems / 2);
    return tapInTurn(player, {gemHole(1), "GeminfoPanel/Window/UnsnatchBtn"}) &&
           std::ranges::all_of(spares, [&](const GemPtr& gem) {
               // BackBtn closes the bag again, so that the next gem can start from hole 1.
               return pickGem(player, 1, gem) && tapInTurn(player, {"GemBagPanel/GemProp/Window/RecycleBtn",
                                                                    "GemBagPanel/GemProp/TipPanel/Window/ConfirmBtn",
                                                                    "GemBagPanel/Window/BackBtn"});
           });
}

bool helpsInTheFight(const game::HeroGeneraProp& property) {
    return property.m_HeroPropID == game::HeroPropertyType::Hero_Hurt ||
           property.m_HeroPropID == game::HeroPropertyType::Hero_HP;
}

void addWornGemChores(const game::HeroData& hero, Chores& chores) {
    for (const GemPtr& gem : hero.m_GemList) {
        const auto inDetails = [&](const char* button) {
            return taps({gemHole(gem->m_iGemNum), fmt::format("GeminfoPanel/Window/{}", button),
                         "GeminfoPanel/Window/CloseBtn"});
        };
        // A gem's step costs purple diamonds, and only half the balance may go on it: a price of
        // 40 needs 80 in hand.
        const float price = game::GemUpDataCache::Instance().GetLvCost(gem->m_iLevel);
        if (gem->m_iLevel < gem->m_iMaxLevel && price <= playerCache().m_fCurPurDiamon * kGemShareOfPurple) {
            chores.push_back({price, hero.id(), "ToggleGem", inDetails("StBtn")});
        }
        // The reroll price is added to the reserve, so that at least 2000 diamonds remain after
        // paying. A gem with even one property that helps in the fight is left alone.
        if (playerCache().m_iCurDiamond >= kDiamondsKept + game::progression::kRerollPrice &&
            std::ranges::none_of(gem->m_HeroPropList, helpsInTheFight)) {
            chores.push_back({game::progression::kRerollPrice, hero.id(), "ToggleGem", inDetails("ResetBtn")});
        }
    }
}

void addBagGemChores(const game::HeroData& hero, Chores& chores) {
    const auto& bag = playerCache().m_GemBagList;
    // The lambda below keeps the hole and the gem by value, so the chore stays valid after this
    // function returns.
    const int hole = emptyGemHole(hero);
    if (hole != 0 && !bag.empty()) {
        chores.push_back({0, hero.id(), "ToggleGem", [hole, best = bestGemFor(hero)](Player& player) {
                              return pickGem(player, hole, best) && player.tap("GemBagPanel/GemProp/Window/DressBtn");
                          }});
    } else if (bag.size() > kSpareGems) {
        chores.push_back({kAfterFitting, hero.id(), "ToggleGem", recycleSpareGems});
    }
}

void addRuneChores(const game::HeroData& hero, Chores& chores) {
    const auto& runes = playerCache().m_RuneDataList;
    const auto isWorn = [&](const auto& rune) { return rune->m_iEquipHeroID == hero.id(); };
    // The first rune that nobody wears and whose m_RuneID this hero does not wear already. A hero
    // id of 0 marks a rune as free.
    const auto wearable = std::ranges::find_if(runes, [&](const auto& rune) {
        return rune->m_iEquipHeroID == 0 && std::ranges::none_of(runes, [&](const auto& twin) {
                   return isWorn(twin) && twin->m_RuneID == rune->m_RuneID;
               });
    });

    for (int index = 1; index <= playerCache().m_RuneUnitCount; ++index) {
        const std::string hole = fmt::format("HeroBookPanel/GemEqu/RunePanel/Hole{}", index);
        const auto worn =
            std::ranges::find_if(runes, [&](const auto& rune) { return isWorn(rune) && rune->m_Index == index; });
        if (worn != runes.end()) {
            const float price = game::progression::runePrice(**worn);
            if ((*worn)->m_iLv < (*worn)->m_iMaxLv && price < playerCache().m_fCurYeDiamon) {
                chores.push_back({price, hero.id(), "ToggleRune",
                                  taps({hole, "RuneInfoPanel/Window/Detail/UpBtn", "RuneInfoPanel/Window/CloseBtn"})});
            }
        } else if (wearable != runes.end()) {
            // Every empty hole is offered the same rune. That does no harm, since after the first
            // fitting the chores are collected again and the rune is no longer free.
            chores.push_back({0, hero.id(), "ToggleRune", [hole, rune = *wearable](Player& player) {
                                  return player.tap(hole) &&
                                         tapCellOf(player, "RunePanel/Window", &game::RuneUnit::m_RuneData, rune) &&
                                         player.tap("RunePanel/Window/Detail/DressBtn");
                              }});
        }
    }
}

// Rebuilt from the player's state at each call, so it sees what the last chore spent or fitted.
// Prices are compared as bare numbers across yellow, purple and ordinary diamonds, with no
// exchange rate. Among equals the first one added wins, so the order of the party and of the calls
// below decides between free chores.
std::optional<Chore> cheapestChore() {
    Chores chores;
    for (const int id : playerCache().m_FightHeroIndexList) {
        const game::HeroData& hero = *playerCache().findHero(id);
        addStarChores(hero, chores);
        if (playerCache().m_Gem != 0) {
            addBagGemChores(hero, chores);
            addWornGemChores(hero, chores);
        }
        if (playerCache().m_Rune != 0) {
            addRuneChores(hero, chores);
        }
    }
    return chores.empty() ? std::nullopt : std::optional(*std::ranges::min_element(chores, {}, &Chore::price));
}

bool openPage(Player& player, const Chore& chore) {
    const auto& heroes = playerCache().m_AllHeroList;
    // The list element is chosen by the hero's index among all heroes, counted from 0, not by id
    // or by place in the party.
    const auto place = std::ranges::find(heroes, chore.heroId, &game::HeroData::id) - heroes.begin();
    return tapInTurn(player, {fmt::format("HeroBookPanel/Heros/HeroIco/HeroScorll/Hero/HeroUnit[{}]", place),
                              fmt::format("HeroBookPanel/GemEqu/Toggle/{}", chore.tab)});
}

void visitHeroBook(Player& player) {
    // Looks for a chore before touching the menu, so a visit with nothing to do costs no taps. The
    // tap on the book is tried again until it succeeds or three seconds have passed.
    if (!cheapestChore() || !player.openFromMenu("MainBtn") ||
        !player.driver().waitFor([&] { return player.tap("MainPanel/BookBtn"); }, kCurtainSeconds)) {
        return;
    }
    for (int done = 0; done < kMostChoresPerVisit; ++done) {
        const std::optional<Chore> chore = cheapestChore();
        // A failed chore may leave any panel open, and the next one counts on the hero book being
        // in front. So the visit ends here and leaves the clearing to autoplay.
        if (!chore || !openPage(player, *chore) || !chore->run(player)) {
            return;
        }
    }
}

} // namespace

std::vector<Errand> bookErrands() {
    return {{.pause = 90, .run = visitHeroBook}};
}

} // namespace playtest
