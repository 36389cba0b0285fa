/*
 * Small dialogs built on UIBasePanel: OnInit gives each one its id and show mode and binds the
 * buttons of its window. The exit panel also reads the save state on every update and rewrites its
 * words when that state changes. The tips panel instead receives a text key through the
 * UI_TipsPanel event and looks up the icon and title that go with it.
 */
#include "game/shell/notice_panels.h"

#include "game/config/language/ui_text.h"
#include "game/economy/billing/billing_bridge.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <array>
#include <utility>

namespace game {
namespace {

// Title stays the last member with a default, so that a row of two values is complete and gets
// NoticeShortTitle.
struct TipIcon {
    std::string_view key;
    std::string_view sprite;
    std::string_view title = "NoticeShortTitle";
};

// A refused purchase that nothing more would pay for says so in its title.
constexpr std::array kTipIcons{
    TipIcon{"TipsDiamond", "ui/icons/diamond"},
    TipIcon{"TipsGold", "ui/icons/gold"},
    TipIcon{"TipsSpar", "ui/icons/yellow_diamond"},
    TipIcon{"TipsAnasb", "ui/icons/purple_diamond"},
    TipIcon{"TipsDebrisFull", "Mirel/Icon/debris", "NoticeRefusedTitle"},
    TipIcon{"TipsItemLocked", "ui/icons/lock", "NoticeRefusedTitle"},
};

} // namespace

REGISTER_COMPONENT(UIExitPanel);
REGISTER_COMPONENT(UIDeleteSavePanel);
REGISTER_COMPONENT(UIVersionPanel);
REGISTER_COMPONENT(UITipsPanel);
REGISTER_COMPONENT(UIGamesTipPanel);

void UIExitPanel::OnInit() {
    id = UIPanelID::ID_ExitPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/ExitBtn", [] {
        // The save is tried before the quit is requested, and also when the button's words say
        // that saves are failing.
        GameDateManager::Instance().Save();
        engine::world().requestQuit();
    });
    bindClick(this, "Window/CancelBtn", &UIExitPanel::close);
    bindClick(this, "Window/CloseBtn", &UIExitPanel::close);
    EventTriggerListener::GetLinsten(node()).m_DelegateDown.add(this, &UIExitPanel::close);
}

void UIExitPanel::onEnable() {
    // An empty optional equals neither true nor false, so the call below sets both texts each time
    // the panel is enabled.
    m_promisesSave.reset();
    showWhetherSaving();
}

void UIExitPanel::onUpdate() {
    showWhetherSaving();
}

void UIExitPanel::showWhetherSaving() {
    // It must not promise a save that is failing.
    const bool saving = GameDateManager::Instance().saveTrouble() == SaveTrouble::None;
    // The exchange stores the new state and yields the old one. From true to true it returns here,
    // which spares the texts a rewrite on every update; from true to false it goes on and changes
    // both.
    if (std::exchange(m_promisesSave, saving) == saving) {
        return;
    }
    node().get<UIText>("Window/Text").setKey(saving ? "ExitText" : "ExitTextUnsaved");
    node().get<UIText>("Window/ExitBtn").setKey(saving ? "ExitConfirm" : "ExitConfirmUnsaved");
}

void UIDeleteSavePanel::OnInit() {
    id = UIPanelID::ID_DeleteSavePanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/DeleteBtn", [] {
        PlayOpenSoundTwo();
        GameDateManager::Instance().DelectSaveInfo();
    });
    bindClick(this, "Window/KeepBtn", &UIDeleteSavePanel::closeWithSound);
    bindClick(this, "Window/CloseBtn", &UIDeleteSavePanel::closeWithSound);
    EventTriggerListener::GetLinsten(node()).m_DelegateDown.add(this, &UIDeleteSavePanel::close);
}

void UIVersionPanel::OnInit() {
    id = UIPanelID::ID_VersionPanel;
    showMode = UIShowMode::M_Spe;
    bindClick(this, "Window/ConfirmBtn", &BillingBridge::OpenUpdateDlg);
}

void UITipsPanel::OnInit() {
    id = UIPanelID::ID_TipsPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/ConfirmBtn", &UITipsPanel::closeWithSound);
    bindClick(this, "Window/CloseBtn", &UITipsPanel::closeWithSound);
    UIEventMessage::AddListenr(UIEvent::UI_TipsPanel, this, &UITipsPanel::SetUI);
}

void UITipsPanel::onEnable() {
    playUiSound("UI/warn2");
}

void UITipsPanel::SetUI(const std::string& key) {
    node().get<UIText>("Window/Text").setKey(key);
    // A key without a row changes only the text and leaves icon and title as they stand. A matched
    // row sets its title even when it is the default one: TipsGold after TipsDebrisFull must
    // replace NoticeRefusedTitle with NoticeShortTitle.
    for (const TipIcon& icon : kTipIcons) {
        if (icon.key == key) {
            setImage(node(), "Window/Icon", Util::LoadTexture(icon.sprite));
            node().get<UIText>("Window").setKey(std::string(icon.title));
        }
    }
}

void UIGamesTipPanel::OnInit() {
    id = UIPanelID::ID_GamesTipPanel;
    showMode = UIShowMode::M_Hint;
    // All three buttons only dismiss the panel; confirming starts nothing further here.
    for (const char* button : {"Window/CloseBtn", "Window/CancelBtn", "Window/ConfirmBtn"}) {
        bindClick(this, button, &UIGamesTipPanel::close);
    }
}

} // namespace game
