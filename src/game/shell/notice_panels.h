// The small dialogs that ask or tell one thing.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <optional>
#include <string>

namespace game {

/// Asks whether to save and quit; while saves fail, it says that progress since the last save is lost. A save that
/// fails or works again while it is open changes its words at once.
class UIExitPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void showWhetherSaving();

    std::optional<bool> m_promisesSave;
};

/// Asks before the save is deleted. Anything but its red button keeps the save: the other button, the close button,
/// a tap beside the window and the back key.
class UIDeleteSavePanel : public UIBasePanel {
public:
    void OnInit() override;
};

/// Says that the game must be updated. It cannot be closed.
class UIVersionPanel : public UIBasePanel {
public:
    void OnInit() override;
};

/// Says which currency the player is short of; see `showShortageTip`.
class UITipsPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void SetUI(const std::string& key);
};

/// Says that the player is not signed in to the games service.
class UIGamesTipPanel : public UIBasePanel {
public:
    void OnInit() override;
};

} // namespace game
