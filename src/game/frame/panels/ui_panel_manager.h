// Opens and closes the screens by id, each in the layer of its show mode.
// Some screens lower the sound and hold the camera still while they are open.
#pragma once

#include "game/frame/panels/ui_base_panel.h"
#include "game/frame/singleton.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class UIPanelManager : public MonoSingleton<UIPanelManager> {
public:
    /// The panel that was opened last.
    engine::Handle<UIBasePanel> curDisplayUIPanel;

    /// Does nothing when the panel is open. An opening that fails leaves no trace.
    void ShowUIPanel(UIPanelID id);
    /// Opens the panel, or keeps it open, in front of every open panel of any layer.
    void ShowUIPanelOnTop(UIPanelID id);
    /// Does nothing when the panel is closed. A panel may close itself while it is being opened.
    void HideUIPanel(UIPanelID id);
    /// Closes the dialogs: every open panel of mode `M_Hint`.
    void HideHintPanel();
    void HideAllPanel();

    bool isShown(UIPanelID id) const;
    /// Whether a panel of a layer above the screens is open: a dialog, a popup or a notice.
    bool showsDialog() const;
    /// Null until the panel has been opened once.
    UIBasePanel* getUIPanelFromAllDict(UIPanelID id) const;
    /// Null unless the panel is open.
    UIBasePanel* getUIPanelFromShowedDict(UIPanelID id) const;
    engine::Node& getRootNodeOfPanel(const UIBasePanel& panel) const;

    /// Locks or frees the camera, if the panel is one that holds it. An open fight bag keeps it locked.
    static void SetCameraMove(UIPanelID id, bool locked);

    /// Lets "+award" rise beside the picture of a currency.
    void ShowCoinUI(int type, float award);

private:
    UIBasePanel* createPanel(UIPanelID id);
    void UpdateOtherUIPanelState(UIPanelID opening, UIShowMode mode);
    static void setQuiet(UIPanelID id, bool open);

    std::map<UIPanelID, engine::Handle<UIBasePanel>> allUIPanelDict;
    /// In the order they were opened.
    std::vector<UIPanelID> showedUIPanelDict;
};

void showPanel(UIPanelID id);
void hidePanel(UIPanelID id);

/// Tells the player what they lack: "TipsDiamond", "TipsGold", "TipsSpar" (yellow) or "TipsAnasb" (purple).
void showShortageTip(const std::string& key);

} // namespace game
