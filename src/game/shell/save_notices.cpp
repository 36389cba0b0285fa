/*
 * Puts the state of the save, as GameDateManager reports it, into words on the screen. The banner
 * polls for trouble on each update and touches the scene only when the cause has changed, while
 * the notice looks once, at its start, and wires its buttons only if it has something to tell.
 * Both find their language key through a small table and the shared lookup keyOf.
 */
#include "game/shell/save_notices.h"

#include "game/config/language/language_manager.h"
#include "game/config/language/ui_text.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

/// The banner's strip, in the canvas's points, out of the screen's 1920.
constexpr float kStripHeight = 150;
constexpr float kScreenHeight = 1920;

/// A language key for each case of `What`.
template <class What>
struct Words {
    What what;
    const char* key;
};

// The order matters at the end: keyOf falls back on the last row, so the most general wording
// belongs there. A cause without a row, None among them, would read "SaveUnwritable".
constexpr std::array kTroubleWords{
    Words<SaveTrouble>{SaveTrouble::Unreadable, "SaveUnreadable"},
    Words<SaveTrouble>{SaveTrouble::NotSetAside, "SaveNotSetAside"},
    Words<SaveTrouble>{SaveTrouble::DiskFull, "SaveDiskFull"},
    Words<SaveTrouble>{SaveTrouble::FileTooLarge, "SaveFileTooLarge"},
    Words<SaveTrouble>{SaveTrouble::FolderClosed, "SaveFolderClosed"},
    Words<SaveTrouble>{SaveTrouble::MendedCopyUnkept, "SaveMendedCopyUnkept"},
    Words<SaveTrouble>{SaveTrouble::Unwritable, "SaveUnwritable"},
};

constexpr std::array kFateWords{
    Words<SaveFate::What>{SaveFate::Damaged, "SaveFateDamaged"},
    Words<SaveFate::What>{SaveFate::LinkToNothing, "SaveFateLinkToNothing"},
    Words<SaveFate::What>{SaveFate::TooLarge, "SaveFateTooLarge"},
    Words<SaveFate::What>{SaveFate::MayNotRead, "SaveFateMayNotRead"},
    Words<SaveFate::What>{SaveFate::NotSetAside, "SaveFateNotSetAside"},
    Words<SaveFate::What>{SaveFate::Mended, "SaveFateMended"},
};

// Returns the key of the first matching row, or of the last row when none matches, so the result
// is never null. The table must have at least one row.
template <class What, std::size_t kCount>
const char* keyOf(const std::array<Words<What>, kCount>& table, What what) {
    const auto* found = std::ranges::find(table, what, &Words<What>::what);
    return found == table.end() ? table.back().key : found->key;
}

} // namespace

REGISTER_COMPONENT(SaveTroubleNotice);
REGISTER_COMPONENT(SaveFateNotice);

const char* troubleKey(SaveTrouble trouble) {
    return keyOf(kTroubleWords, trouble);
}

const char* fateKey(const SaveFate& fate) {
    // Until its copy is kept, a mended save stays under its own name.
    if (fate.what == SaveFate::Mended && fate.keptAs == GameDateManager::m_DataFileName) {
        return "SaveFateMendedUnkept";
    }
    return keyOf(kFateWords, fate.what);
}

void SaveTroubleNotice::onUpdate() {
    const SaveTrouble trouble =
        GameDateManager::Exists() ? GameDateManager::Instance().saveTrouble() : SaveTrouble::None;
    // The exchange stores the new cause and yields the old one in a single step. Since m_shown
    // starts as None, nothing is set until the first trouble, so the scene must start with the
    // banner hidden and the panels at full size.
    if (trouble == std::exchange(m_shown, trouble)) {
        return;
    }
    engine::Node& banner = node().at("Banner");
    banner.setActive(trouble != SaveTrouble::None);
    if (trouble != SaveTrouble::None) {
        banner.get<UIText>("Text").setKey(troubleKey(trouble));
    }
    makeRoomForBanner(trouble != SaveTrouble::None);
}

void SaveTroubleNotice::makeRoomForBanner(bool shown) {
    // The panels keep their bottom edge and their shape; the field behind them is no control.
    const float scale = shown ? 1 - kStripHeight / kScreenHeight : 1;
    engine::Node& panels = node().parent()->at("Panels");
    // Shown, the scale is 1 - 150/1920 = 0.921875 and the shift -960 * 0.078125 = -75. Scaled
    // about its centre, the half height of 960 becomes 885, so the bottom edge lies at -885 - 75 =
    // -960 as before and the top at 810, which frees 150 points. Hidden, the scale is 1 and the
    // shift 0.
    panels.setLocalScale(scale);
    panels.setLocalPosition({0, -kScreenHeight / 2 * (1 - scale), 0});
}

// Looks only once, so the load must have settled the save's fate before this component starts; a
// fate that is set later is not shown by it.
void SaveFateNotice::onStart() {
    if (!GameDateManager::Exists() || !GameDateManager::Instance().saveFate()) {
        return;
    }
    const SaveFate& fate = *GameDateManager::Instance().saveFate();
    setText(node(), "Fate/Window/Text",
            filledIn(LanguageManager::Instance().GetText(fateKey(fate)), "{0}", fate.keptAs));
    bindClick(this, "Fate/Window/ConfirmBtn", &SaveFateNotice::close);
    bindClick(this, "Fate/Window/CloseBtn", &SaveFateNotice::close);
    // Listens for the press on the whole notice, so a tap beside the buttons closes it too. Being
    // closed twice by one tap does no harm, as close only hides the node.
    EventTriggerListener::GetLinsten(node().at("Fate")).m_DelegateDown.add(this, &SaveFateNotice::close);
    node().at("Fate").setActive(true);
    playUiSound("UI/warn2");
}

void SaveFateNotice::close() {
    node().at("Fate").setActive(false);
}

} // namespace game
