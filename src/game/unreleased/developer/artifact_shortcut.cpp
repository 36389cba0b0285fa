/*
 * When the key goes down, scans the loaded artifacts in list order and broadcasts the id of the
 * first whose flag is false; with none left, it sends nothing.
 */
#include "game/unreleased/developer/artifact_shortcut.h"

#include "engine/ui/input.h"
#include "game/config/gear_tables.h"
#include "game/frame/bus/ui_event_message.h"

#include <algorithm>

namespace game {

void TestUnlockArti() {
    if (!engine::input().keyWentDown(engine::Key::Slash)) {
        return;
    }
    const auto& artifacts = CfgArtifact::Instance().m_ArtifactEntryList;
    const auto locked = std::ranges::find(artifacts, false, &ArtifactEntry::m_deblocking);
    if (locked != artifacts.end()) {
        UIEventMessage::BroadcastEvent(UIEvent::UI_UnlockArtifact, (*locked)->m_iID);
    }
}

} // namespace game
