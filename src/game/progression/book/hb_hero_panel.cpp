/*
 * Runs the hero page: a cell per hero, the tabs with their pages, and the button that raises a
 * hero's stars. Turning a cell's toggle on makes it the current one, and the refresh methods read
 * the hero through it. Until then m_CurHeroUnit is empty, and the methods that use it return early
 * or fall back to the first cell. Events from other panels lead into the same refresh methods. The
 * star-up button is worked out anew when an unlocked hero is shown, an item gains a star or the
 * hero does.
 */
#include "game/progression/book/hb_hero_panel.h"

#include "game/config/hero_tables.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/book/hb_equ_panel.h"
#include "game/progression/book/hb_hero_prop.h"
#include "game/progression/book/hero_unit.h"
#include "game/progression/gems/gem_ctrl.h"
#include "game/progression/progression_ui.h"
#include "game/progression/runes/hb_rune_panel.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kFullEquipmentSet = 6;

// Priced by the star the hero has now, so it must be read before a star is added.
float starUpPrice(const HeroData& hero) {
    return CfgStarUpData::Instance().GetLvCost(hero.m_HeroData.m_iStarLv);
}

bool hasStarsToGain(const HeroData& hero) {
    return hero.m_HeroData.m_iStarLv < hero.m_HeroData.m_iMaxStarLv;
}

} // namespace

bool equipmentAllowsStarUp(const HeroData& hero) {
    // all_of() is true for an empty list, hence the count. The items' stars must be strictly
    // higher: a hero at 2 needs at least six items, all of them at 3 or above.
    return hero.m_EquList.size() >= kFullEquipmentSet &&
           std::all_of(hero.m_EquList.begin(), hero.m_EquList.end(),
                       [&](const auto& item) { return item->m_iEquStarLV > hero.m_HeroData.m_iStarLv; });
}

REGISTER_COMPONENT(HB_HeroPanel);

void HB_HeroPanel::configure(engine::Attributes& attributes) {
    m_EquGemManager = attributes.node("tabs");
    m_HeroUnitParent = attributes.node("cells");
}

void HB_HeroPanel::onCreate() {
    for (const auto& hero : playerCache().m_AllHeroList) {
        addHeroCell(hero->id());
    }
    bindTab("Toggle/ToggleEqu", "EquPanel");
    bindTab("Toggle/ToggleGem", "Gem");
    bindTab("Toggle/ToggleRune", "RunePanel");
    m_UpgradeBtn = bindClick(this, "HeroInfo/AdvanceBtn", &HB_HeroPanel::UpgradeBtnLinsten).node();

    UIEventMessage::AddListenr(UIEvent::UIHeroBook_UpdateInfo, this, &HB_HeroPanel::UpdateHeroInfo);
    UIEventMessage::AddListenr(UIEvent::UIheroBook_StarBtn, this, &HB_HeroPanel::UnLockUpgradeBtn);
    UIEventMessage::AddListenr(UIEvent::UIheroBook_OpemGemtog, this, &HB_HeroPanel::OpenGemToggle);
    UIEventMessage::AddListenr(UIEvent::UIheroBook_OpemRunetog, this, &HB_HeroPanel::OpenRuneTog);
}

void HB_HeroPanel::onEnable() {
    // Before the first selection there is nothing to refresh; onStart() fills the pages then.
    if (!m_CurHeroUnit) {
        return;
    }
    // Heroes are unlocked and fielded while the book is closed.
    for (const auto& cell : HeroUnits) {
        cell->UnLockIcon();
    }
    showSelectedHero();
}

void HB_HeroPanel::onStart() {
    if (!m_CurHeroUnit) {
        HeroUnit& first = *HeroUnits.at(0);
        // Called directly, because showSelectedHero() leaves the pages alone when the hero is
        // locked.
        showPages(first.m_HeroData);
        m_EquGemManager->get<GemCtrl>("Gem").SetGemHoleInfo(first.m_HeroData);
        first.node().get<engine::Toggle>().setOn(true);
    }
    if (playerCache().m_Rune != 0) {
        OpenRuneTog();
    }
    if (playerCache().m_Gem != 0) {
        OpenGemToggle();
    }
}

void HB_HeroPanel::addHeroCell(int heroId) {
    const auto source = Util::LoadPrefabs(Define::PrefabsPath + "HeroUnit");
    auto& cell = engine::instantiate(source, *m_HeroUnitParent).get<HeroUnit>();
    cell.SetId(heroId);
    cell.Init();
    HeroUnits.emplace_back(cell);

    // The handler acts on off as well as on, so the cell that is left drops its mark.
    auto& toggle = bindToggle(&cell, ".", [this, &cell](bool on) {
        cell.showSelected(on);
        if (on) {
            select(cell);
        }
    });
    toggle.setGroup(&m_HeroUnitParent->get<engine::ToggleGroup>());
}

void HB_HeroPanel::bindTab(const std::string& toggle, const std::string& page) {
    m_EquGemManager->get<engine::Toggle>(toggle).onValueChanged.add(this, [this, toggle, page](bool on) {
        // The handler does not deactivate a page that is left; it only makes it transparent, while
        // the chosen one moves to the front.
        m_EquGemManager->get<engine::CanvasGroup>(page).setAlpha(on ? 1 : 0);
        progression::showTabLook(m_EquGemManager->at(toggle), on);
        if (on) {
            playUiSound("UI/paging");
            m_EquGemManager->at(page).moveToFront();
        }
    });
}

void HB_HeroPanel::select(HeroUnit& cell) {
    playUiSound("UI/hero_select");
    // Must come first, since showSelectedHero() reads the hero from here.
    m_CurHeroUnit = cell;
    showSelectedHero();
}

void HB_HeroPanel::showSelectedHero() {
    const auto hero = m_CurHeroUnit->m_HeroData;
    // Sent for unlocked heroes too, so that listeners can take a lock notice away. A locked hero
    // stops below, and the pages keep what they last showed.
    UIEventMessage::BroadcastEvent(UIEvent::UIBook_LockInfo, {!hero->isUnlocked(), hero->m_HeroData.m_UnLockLv});
    if (!hero->isUnlocked()) {
        return;
    }
    showPages(hero);
    m_EquGemManager->get<HB_RunePanel>("RunePanel").SetHerodate(hero);
    m_UpgradeBtn->setActive(hasStarsToGain(*hero));
    UnLockUpgradeBtn();
}

void HB_HeroPanel::showPages(const std::shared_ptr<HeroData>& hero) {
    SetHeroInfo(*hero);
    node().get<HB_HeroProp>("HeroInfo").SetValue(hero);
    m_EquGemManager->get<HB_EquPanel>("EquPanel").SetEquInfo(hero);
    m_EquGemManager->get<GemCtrl>("Gem").InitGemHoleInfo(hero);
}

void HB_HeroPanel::UpdateHeroInfo() {
    for (const auto& cell : HeroUnits) {
        cell->Init();
    }
    showPages((m_CurHeroUnit ? m_CurHeroUnit : HeroUnits.at(0))->m_HeroData);
    UnLockUpgradeBtn();
}

void HB_HeroPanel::SetHeroInfo(const HeroData& hero) {
    UpdateIcon(hero.m_HeroData.m_iStarLv);
}

void HB_HeroPanel::UpdateIcon(int count) {
    // A star's first child is the cover that dims it.
    progression::markFirstChildren(node().at("HeroInfo/HeroSart"), count, false);
}

void HB_HeroPanel::UnLockUpgradeBtn() {
    bool usable = false;
    if (m_CurHeroUnit) {
        const HeroData& hero = *m_CurHeroUnit->m_HeroData;
        const float price = starUpPrice(hero);
        setText(*m_UpgradeBtn, "LStarValue", Util::StringSimple(price));
        // Having exactly the price is enough. With no hero chosen the button stays covered and its
        // price text is left as it was.
        usable = playerCache().m_fCurYeDiamon >= price && equipmentAllowsStarUp(hero);
    }
    m_UpgradeBtn->child(0).setActive(!usable);
}

void HB_HeroPanel::UpgradeBtnLinsten() {
    if (!m_CurHeroUnit) {
        return;
    }
    HeroData& hero = *m_CurHeroUnit->m_HeroData;
    const float price = starUpPrice(hero);
    // Checked again here, whatever the cover shows. The price comes first, so the equipment is
    // only looked at once the star can be paid for.
    if (!progression::affordOrTell(progression::Gemstone::Yellow, price) || !equipmentAllowsStarUp(hero)) {
        return;
    }

    if (hasStarsToGain(hero)) {
        playUiSound("UI/starUp");
        GameDateManager::Instance().AddYeDiamon(-price);
        ++hero.m_HeroData.m_iStarLv;
        // Depends on the new star, so it follows the increment.
        hero.m_StarLvMul = hero.m_HeroData.starMultiplier(hero.m_HeroData.m_iStarLv);
        SetHeroInfo(hero);
        m_CurHeroUnit->SetIcon();
        m_UpgradeBtn->setActive(hasStarsToGain(hero));
        // Else the fight only takes the new star when it next works out this hero, at a level-up or a start.
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, m_CurHeroUnit->m_HeroData);
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_UpdateHeroICon);
    // A new star raises the demand: a hero who went from 2 to 3 now needs items at 4, and the
    // diamonds have shrunk as well.
    UnLockUpgradeBtn();
}

void HB_HeroPanel::OpenGemToggle() {
    // Only reveals the tab; it does not switch to its page.
    setShown(*m_EquGemManager, "Toggle/ToggleGem", true);
}

void HB_HeroPanel::OpenRuneTog() {
    setShown(*m_EquGemManager, "Toggle/ToggleRune", true);
}

} // namespace game
