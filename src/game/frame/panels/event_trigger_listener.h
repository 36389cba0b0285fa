// Turns a widget's pointer events into lists that any component can join:
// `EventTriggerListener::GetLinsten(widget).m_DelegateDown.add(this, &Panel::pressed)`.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"

namespace game {

class EventTriggerListener : public engine::Component,
                             public engine::PressHandler,
                             public engine::ClickHandler,
                             public engine::DragHandler,
                             public engine::HoverHandler {
public:
    /// A click raises these three in turn.
    engine::Event<> m_DelegateOnClick;
    engine::Event<engine::Node&> m_DelegateOnclick_obj;
    engine::Event<const engine::PointerEvent&> m_DelegateEvent_EvevtData;

    engine::Event<> m_DelegateDown;
    engine::Event<> m_DelegateUp;
    engine::Event<> m_DelegateOnEnter;
    engine::Event<> m_DelegateOnExit;
    engine::Event<> m_DelegateBeginDrag;
    engine::Event<> m_DelegateOnDrag;
    engine::Event<> m_DelegateEndDrag;

    /// The widget's listener, which is added if it has none.
    static EventTriggerListener& GetLinsten(engine::Node& widget) { return widget.getOrAdd<EventTriggerListener>(); }

    void onPointerClick(const engine::PointerEvent& event) override;
    void onPointerDown(const engine::PointerEvent& /*event*/) override { m_DelegateDown(); }
    void onPointerUp(const engine::PointerEvent& /*event*/) override { m_DelegateUp(); }
    void onPointerEnter(const engine::PointerEvent& /*event*/) override { m_DelegateOnEnter(); }
    void onPointerExit(const engine::PointerEvent& /*event*/) override { m_DelegateOnExit(); }
    /// A drag that nobody here listens to is left to the list around the widget.
    bool wantsDrag(const engine::PointerEvent& event) const override;
    void onBeginDrag(const engine::PointerEvent& /*event*/) override { m_DelegateBeginDrag(); }
    void onDrag(const engine::PointerEvent& /*event*/) override { m_DelegateOnDrag(); }
    void onEndDrag(const engine::PointerEvent& /*event*/) override { m_DelegateEndDrag(); }
};

/// The same for clicks alone.
class UGUIEventListener : public engine::Component, public engine::ClickHandler {
public:
    engine::Event<engine::Node&> onClick;

    static UGUIEventListener& Get(engine::Node& widget) { return widget.getOrAdd<UGUIEventListener>(); }

    void onPointerClick(const engine::PointerEvent& /*event*/) override { onClick(node()); }
};

} // namespace game
