/*
 * Runs a costume picker. Switching a costume's toggle on swells its icon and makes it the current
 * costume of `ClotherInfo`, whose button group then shows the step that this costume stands at.
 * The Buy, Unlock and Choice buttons lead from one step to the next by hiding and showing each
 * other, while the flags that the steps change live on the costume itself.
 */
#include "game/unreleased/screens/ui_clother_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/unreleased/screens/swell.h"

namespace game {
namespace {

// Positions among a node's children, counted from 0, so reordering the children in the template
// breaks them.
constexpr int kWornMarkChild = 3;
constexpr int kBuyButtonChild = 1;
constexpr int kUnlockButtonChild = 2;

} // namespace

REGISTER_COMPONENT(hcUnit);
REGISTER_COMPONENT(ClotherInfo);
REGISTER_COMPONENT(UIClotherPanel);

void hcUnit::configure(engine::Attributes& attributes) {
    m_ChotherID = attributes.integer("id");
    isDress = attributes.flag("worn");
    isLock = attributes.flag("locked");
    isExpenditure = attributes.flag("forSale");
}

void ClotherInfo::onStart() {
    bindClick(this, "Buttons/BuyBtn", &ClotherInfo::buy);
    bindClick(this, "Buttons/UnlockBtn", &ClotherInfo::unlock);
    bindClick(this, "Buttons/ChoiceBtn", &ClotherInfo::dress);
}

void ClotherInfo::buy() {
    if (!m_CurhcUnit) {
        return;
    }
    m_CurhcUnit->isExpenditure = false;
    setShown(node(), "Buttons/BuyBtn", false);
    setShown(node(), "Buttons/UnlockBtn", true);
}

void ClotherInfo::unlock() {
    setShown(node(), "Buttons/UnlockBtn", false);
    setShown(node(), "Buttons/ChoiceBtn", true);
}

void ClotherInfo::dress() {
    if (!m_CurhcUnit) {
        return;
    }
    // The lock flag falls here, together with putting the costume on; `unlock` itself only swaps
    // the buttons.
    m_CurhcUnit->node().child(kWornMarkChild).setActive(true);
    m_CurhcUnit->isLock = false;
    m_CurhcUnit->isDress = true;
}

void UIClotherPanel::OnInit() {
    id = UIPanelID::ID_ClotherPanel;
    showMode = UIShowMode::M_Hint;
}

void UIClotherPanel::onStart() {
    bindClick(this, "Window/BackBtn", [this] {
        close();
        Hide(); // The manager hides only the panels that it opened.
    });
    for (hcUnit* costume : node().allInChildren<hcUnit>()) {
        bindToggle(costume, ".", [this, costume](bool on) {
            // This runs for off as well, which shrinks the icon left behind; only on chooses.
            swell(costume->node(), on);
            if (on) {
                choose(*costume);
            }
        });
    }
}

void UIClotherPanel::choose(hcUnit& costume) {
    node().get<ClotherInfo>("Window/Info").m_CurhcUnit = costume;
    engine::Node& buttons = node().at("Window/Info/Buttons");
    if (costume.isDress) {
        buttons.setActive(false);
    } else if (costume.isLock || costume.isExpenditure) {
        buttons.setActive(true);
        // Buying comes before unlocking: a costume that is both for sale and locked shows child 1,
        // and child 2 when chosen again after `buy`.
        showOnlyChild(buttons, costume.isExpenditure ? kBuyButtonChild : kUnlockButtonChild);
    }
}

} // namespace game
