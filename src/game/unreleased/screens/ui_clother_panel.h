// A prototype that play never reaches: a wardrobe. Its costumes come from its template, cost nothing and are not saved.
// The panel manager knows no template for its id, so it is shown by making `Define::ClotherPanelPath` by hand.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

/// A costume's icon. Its fourth child marks it as worn.
class hcUnit : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;

    int m_ChotherID = 0;
    bool isDress = false;
    bool isLock = false;
    /// It must still be bought.
    bool isExpenditure = false;
};

/// The buttons that lead the chosen costume from bought over unlocked to worn.
class ClotherInfo : public engine::Component {
public:
    void onStart() override;

    engine::Handle<hcUnit> m_CurhcUnit;

private:
    void buy();
    void unlock();
    void dress();
};

class UIClotherPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onStart() override;

private:
    void choose(hcUnit& costume);
};

} // namespace game
