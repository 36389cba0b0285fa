// The base of every screen. It stands on the root of the screen's template, and `UIPanelManager` opens and closes it.
// A panel is made at its first opening and only hidden afterwards: `OnInit` runs once, `onEnable` at every showing.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/panels/ui_panel_id.h"

namespace game {

class UIBasePanel : public engine::Component {
public:
    UIPanelID id = UIPanelID::ID_None;
    UIShowMode showMode = UIShowMode::M_Nothing;
    /// Stays when an `M_HideAllExceptAbove` panel opens.
    bool IsAlwaysAbove = false;

    /// Sets `id` and `showMode`, finds the widgets and starts listening.
    virtual void OnInit() {}
    /// A panel opens in front of the others of its layer.
    virtual void Show();
    virtual void Hide();

    /// Closes this panel through the manager.
    void close();
    /// The same with the going-back sound: the handler of most close buttons.
    void closeWithSound();

    static void PlayOpenSoundOne();
    static void PlayOpenSoundTwo();
    static void PlayCloseSoundOne();
    static void PlayCloseSoundTwo();

    /// Shows `page` if the player has ever reached that stage.
    static void SetBookmarkPage(int level, engine::Node& page);

    void onCreate() final;
    /// False until `OnInit` has run to its end.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};

} // namespace game
