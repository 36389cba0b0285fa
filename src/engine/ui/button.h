// Buttons, toggles and groups of toggles. They need an `Image` on their node or below it to be hit.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

#include <vector>

namespace engine {

/// Sinks while pressed and greys out while disabled, with everything below it.
class Control : public Widget, public PressHandler, public ClickHandler {
public:
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    /// Interactable itself and in every canvas group around it.
    bool isUsable() const;

    void configure(Attributes& attributes) override;
    void adjust(WidgetContext& context, WidgetPass pass) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override { m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_sinks = true;
    bool m_greys = true;
    bool m_pressed = false;
};

class Button : public Control {
public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& event) override;
};

class ToggleGroup;

class Toggle : public Control {
public:
    /// Fires on every change, by a tap or from code. In a group the toggle that goes off fires first.
    Event<bool> onValueChanged;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    /// Changes this toggle alone, and fires nothing.
    void setOnQuietly(bool on);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void configure(Attributes& attributes) override;
    void onCreate() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    bool m_on = false;
    /// From `onCreate` on; before it the image may not have its sprite yet.
    bool m_looksKnown = false;
    Handle<ToggleGroup> m_group;
    /// Active exactly while the toggle is on.
    Handle<Node> m_mark;
    Sprite m_onSprite;
    Sprite m_offSprite;
};

/// At most one of its toggles is on, and a tap cannot switch that one off unless `allowSwitchOff` is set.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void configure(Attributes& attributes) override;

private:
    friend class Toggle;
    void switchOffExcept(const Toggle* kept);

    std::vector<Handle<Toggle>> m_toggles;
};

} // namespace engine
