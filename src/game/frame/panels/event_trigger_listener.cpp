/*
 * Raises three lists for one click, from the plainest to the one with the full event, and claims a
 * drag if any of the three drag lists has a listener.
 */
#include "game/frame/panels/event_trigger_listener.h"

namespace game {

REGISTER_COMPONENT(EventTriggerListener);
REGISTER_COMPONENT(UGUIEventListener);

void EventTriggerListener::onPointerClick(const engine::PointerEvent& event) {
    m_DelegateOnClick();
    m_DelegateOnclick_obj(node());
    m_DelegateEvent_EvevtData(event);
}

bool EventTriggerListener::wantsDrag(const engine::PointerEvent& /*event*/) const {
    return !m_DelegateBeginDrag.empty() || !m_DelegateOnDrag.empty() || !m_DelegateEndDrag.empty();
}

} // namespace game
