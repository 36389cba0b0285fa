/*
 * Runs the hero book: a list of cells, one for each hero, beside a stat page and a gem page behind
 * tabs. `onCreate` builds the cells and binds the tabs, and `onStart` then fills both pages.
 * Switching a cell on leads to `select`, which makes an unlocked hero the current one and hands
 * its data to `HeroProp` and `GemCtrl`. The star button works on that current cell.
 */
#include "game/unreleased/hero_book/heros_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/book/hero_unit.h"
#include "game/progression/gems/gem_ctrl.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"
#include "game/state/hero_data.h"
#include "game/unreleased/hero_book/hero_prop.h"
#include "game/unreleased/screens/swell.h"

namespace game {

REGISTER_COMPONENT(HerosPanel);
REGISTER_COMPONENT(HeroInfo);

void HerosPanel::onCreate() {
    bindClick(this, "HeroProp/AdvanceBtn", &HerosPanel::UpgradeBtnLinsten);
    bindTab("Toggle/ToggleEqu", "HeroProp");
    bindTab("Toggle/ToggleGem", "Gem");
    for (const auto& hero : playerCache().m_AllHeroList) {
        addCell(hero->id());
    }
}

void HerosPanel::addCell(int heroId) {
    engine::Node& list = node().at("HeroIco/Heroes");
    HeroUnit& cell = engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + "HeroUnit"), list).get<HeroUnit>();
    HeroUnits.emplace_back(cell);
    cell.SetId(heroId);
    cell.Init();
    // Switching a cell off only changes its look. The group is the list's own and is shared by all
    // the cells.
    bindToggle(&cell, ".", [this, &cell](bool on) {
        swell(cell.node(), on);
        if (on) {
            select(cell);
        }
    }).setGroup(&list.get<engine::ToggleGroup>());
}

void HerosPanel::bindTab(const std::string& toggle, const std::string& page) {
    // The two strings are captured by copy, because the callback runs long after the caller's
    // arguments are gone.
    bindToggle(this, toggle, [this, toggle, page](bool on) {
        progression::showTabLook(node().at(toggle), on);
        // A page that is off stays in the scene at alpha 0, so the one that is on also has to move
        // in front of it.
        node().get<engine::CanvasGroup>(page).setAlpha(on ? 1 : 0);
        if (on) {
            node().at(page).moveToFront();
        }
    });
}

void HerosPanel::UpdateHeroInfo() {
    for (const auto& cell : HeroUnits) {
        cell->Init();
    }
    // Until a hero is picked, the first cell stands in for it. `at` throws on an empty list, so
    // there must be at least one hero by then.
    const auto hero = (m_CurHeroUnit ? m_CurHeroUnit : HeroUnits.at(0))->m_HeroData;
    showStats(hero);
    node().get<GemCtrl>("Gem").SetGemHoleInfo(hero);
}

void HerosPanel::select(HeroUnit& cell) {
    const auto hero = cell.m_HeroData;
    // Sent for unlocked heroes too, so that the lock notice of a hero picked earlier can be taken
    // away.
    UIEventMessage::BroadcastEvent(UIEvent::UIBook_LockInfo, {!hero->isUnlocked(), hero->m_HeroData.m_UnLockLv});
    if (!hero->isUnlocked()) {
        // A locked hero does not become current: the pages and the star button stay with the last
        // unlocked one.
        return;
    }
    m_CurHeroUnit = cell;
    showStats(hero);
    node().get<GemCtrl>("Gem").InitGemHoleInfo(hero);
}

void HerosPanel::showStats(const std::shared_ptr<HeroData>& hero) {
    auto& page = node().get<HeroProp>("HeroProp");
    page.SetEquInfo(*hero);
    page.SetValue(hero);
    UpdateIcon(hero->m_HeroData.m_iStarLv);
}

void HerosPanel::UpdateIcon(int count) {
    for (engine::Node* star : node().at("HeroProp/HeroSart").children()) {
        // A count of 3 shows the stars at indexes 0 to 2.
        star->setActive(star->siblingIndex() < count);
    }
}

void HerosPanel::UpgradeBtnLinsten() {
    if (!m_CurHeroUnit) {
        return;
    }
    HeroMoreData& stats = m_CurHeroUnit->m_HeroData->m_HeroData;
    if (stats.m_iStarLv < stats.m_iMaxStarLv) {
        // The star is raised before the call, so the row of stars is drawn with the new count.
        UpdateIcon(++stats.m_iStarLv);
        m_CurHeroUnit->SetIcon();
    }
}

void HeroInfo::SetHeroInfo(std::string_view name, int type) {
    setText(node(), "UpInfo/Name", name);
    // The kind is used directly as the index of the icon to show.
    showOnlyChild(node().at("UpInfo/HeroType"), type);
}

} // namespace game
