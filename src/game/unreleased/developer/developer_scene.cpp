/*
 * Opens the trial scene and runs its buttons. The components read their attributes in `configure`
 * and, in `onStart`, bind presses to handlers. Those handlers act on what the battle shares, such
 * as the time scale, the party and the event bus, so a press is felt outside this scene.
 */
#include "game/unreleased/developer/developer_scene.h"

#include "game/economy/billing/billing_bridge.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/heroes/hero.h"
#include "game/progression/progression_ui.h"

namespace game {

REGISTER_COMPONENT(ScenesTest);
REGISTER_COMPONENT(BtnInGame);
REGISTER_COMPONENT(UITabPanel);

engine::Node& openDeveloperScene() {
    // The scenery is hidden, not destroyed, and a world without a node of that name is accepted.
    if (engine::Node* scenery = engine::world().findNamed("level")) {
        scenery->setActive(false);
    }
    return engine::instantiate(Util::LoadPrefabs("Unreleased/DeveloperScene"));
}

void ScenesTest::configure(engine::Attributes& attributes) {
    const engine::Node* sceneries = attributes.node("sceneries");
    // An empty list would leave `showNext` nothing to index and a remainder by zero.
    if (!sceneries || sceneries->childCount() == 0) {
        attributes.fail("sceneries", "must name a node with children");
    }
    m_objSenes = sceneries->childHandles();
}

void ScenesTest::onStart() {
    bindClick(this, ".", &ScenesTest::showNext);
}

// Wraps around: with three sceneries, index 2 is followed by (2 + 1) % 3 = 0. Counting starts at
// 0, so the first child should be the one active at the start. Hiding comes before showing, so a
// lone scenery ends up visible again.
void ScenesTest::showNext() {
    m_objSenes.at(m_index)->setActive(false);
    m_index = (m_index + 1) % m_objSenes.size();
    m_objSenes.at(m_index)->setActive(true);
}

void BtnInGame::configure(engine::Attributes& attributes) {
    // The field's current value is passed along as the fallback.
    m_HeroIDX = attributes.integer("hero", m_HeroIDX);
    m_SpeedUpX = attributes.number("speed", m_SpeedUpX);
    m_strSKU = attributes.text("product");
}

void BtnInGame::onStart() {
    bindClick(this, ".", &BtnInGame::OnBtnSpeedUp);
}

void BtnInGame::OnBtnSpeedUp() const {
    engine::time().setScale(m_SpeedUpX);
}

void BtnInGame::OnBtnUp1() {
    const auto& party = GameCtrl::Instance().m_HeroList;
    // An index outside the party, or an empty party, sends no event.
    if (m_HeroIDX >= 0 && m_HeroIDX < std::ssize(party)) {
        gameBus().DispatchEvent({EVENT_TARN::ON_HERO_LVUP, this, {.target = party[m_HeroIDX]->node()}});
    }
}

void BtnInGame::OnTestBuy() const {
    engine::logInfo("Test buy SKU: [{}]", m_strSKU);
    BillingBridge::CallAndroid(m_strSKU);
}

void UITabPanel::configure(engine::Attributes& attributes) {
    obj = attributes.node("next");
}

void UITabPanel::onStart() {
    bindTab("tab1", "SetPanel");
    bindTab("tab2", "AchievementPanel");
    bindTab("tab3", "HeroInfoPanel");
    bindClick(this, "Bg/down/Scroll/GameObject/Fight/fightBtn", [this] {
        node().setActive(false);
        obj->setActive(true);
    });
}

// Pressing lights the tab up; releasing restores its look and opens the page. The lambdas copy the
// handles, because these locals are gone by the time a press arrives.
void UITabPanel::bindTab(std::string_view tabPath, std::string_view pagePath) {
    const engine::Handle<engine::Node> tab = node().at(tabPath);
    const engine::Handle<engine::Node> page = node().at(pagePath);
    EventTriggerListener& pointer = EventTriggerListener::GetLinsten(*tab);
    pointer.m_DelegateDown.add(this, [tab] { progression::showTabLook(*tab, true); });
    pointer.m_DelegateUp.add(this, [tab, page] {
        progression::showTabLook(*tab, false);
        page->setActive(true);
    });
}

} // namespace game
