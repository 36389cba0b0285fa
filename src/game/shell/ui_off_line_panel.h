// Shows the gold earned while the player was away, and pays it when they confirm.
// A guide or a feature hint that takes the screen sets the panel aside with its gold, and it comes back once they are
// over: the gold is paid only by the player's tap, or at the quit. Every save holds it as paid meanwhile.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIOffLinePanel : public UIBasePanel {
public:
    /// Opens the panel with this gold or, when gold waits already, adds the gold to the amount waiting.
    static void offer(float gold);
    /// Hides an open panel and keeps its gold for when no guide or hint holds the screen.
    static void setAside();
    /// The gold that is offered or set aside and not yet paid.
    static float waitingGold();
    /// Drops the gold that waits: a prestige ends the run that earned it, as it ends the gold in hand.
    static void forfeit();

    void OnInit() override;
    void onEnable() override;

private:
    static UIOffLinePanel* made();
    bool isWaiting() const { return isLive() || m_setAside; }
    void showGold(float gold);
    void stepAside();
    void returnWhenFree();
    void confirm();

    /// Not yet paid.
    float m_Gold = 0;
    bool m_setAside = false;
    engine::TaskHandle m_return;
};

} // namespace game
