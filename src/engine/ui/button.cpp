/*
 * Pressing, clicking and switching for buttons and toggles. A Control keeps whether it is pressed,
 * and adjust() turns that into a shifted, shrunken and tinted drawing. A Toggle shows its state
 * through a mark node, a sprite or both, and a click goes through setOn, which makes its group
 * switch off the others before it reports the change. Toggle and group refer to each other by
 * handles, which are tested before use.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_attributes.h"

#include <algorithm>

namespace engine {
namespace {

/// A pressed control moves down and draws in its sides by these many points.
constexpr float kSinkDepth = 5;
constexpr float kSinkInset = 3;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

} // namespace

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Control::configure(Attributes& attributes) {
    m_interactable = attributes.flag("interactable", true);
    m_sinks = attributes.flag("sinks", true);
    m_greys = attributes.flag("greys", true);
}

bool Control::isUsable() const {
    // One enabled, non-interactable CanvasGroup on the node or anywhere above it is enough to
    // block the control.
    for (const Node* above = &node(); above; above = above->parent()) {
        const auto* group = above->findComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) {
            return false;
        }
    }
    return m_interactable;
}

void Control::adjust(WidgetContext& context, WidgetPass pass) {
    // Only the control's own flag greys it here; a blocking CanvasGroup does not.
    context.grey = context.grey || (m_greys && !m_interactable);
    if (pass == WidgetPass::Draw && m_pressed && m_sinks) {
        const glm::vec2 size = context.box.size();
        // Takes 3 points off each end of the longer side: 200 by 60 gives 0.97. Taking the side as
        // at least 60 keeps small controls from shrinking below 0.9.
        const float scale = 1 - 2 * kSinkInset / std::max({size.x, size.y, 60.0f});
        // Makes up for scaling about the origin, so the centre moves only down: a centre at (100,
        // 30) scales to (97, 29.1), and the shift of (3, -4.1) puts it at (100, 25).
        const glm::vec2 shift = context.box.centre() * (1 - scale) - glm::vec2(0, kSinkDepth);
        context.placement = context.placement.child({.position = {shift, 0}, .scale = glm::vec3(scale)});
        context.tint *= kPressedTint;
    }
}

void Control::onPointerDown(const PointerEvent& /*event*/) {
    m_pressed = isLive() && isUsable();
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    m_pressed = false;
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    onClick();
}

void Toggle::configure(Attributes& attributes) {
    Control::configure(attributes);
    m_on = attributes.flag("on");
    m_mark = attributes.node("mark");
    m_onSprite = readSprite(attributes, "onSprite");
    const std::string groupPath = attributes.text("group");
    // A list cell names its parent before it has one, and then joins a group from code.
    if (const Node* groupNode = groupPath.empty() ? nullptr : node().find(groupPath)) {
        setGroup(groupNode->findComponent<ToggleGroup>());
    } else if (!groupPath.empty() && node().parent()) {
        attributes.fail("group", "names no node");
    }
}

void Toggle::onCreate() {
    // The off sprite must be noted before setOnQuietly can replace it. Until then m_looksKnown
    // holds that method to recording the state alone.
    if (const auto* image = node().findComponent<Image>()) {
        m_offSprite = image->sprite();
    }
    m_looksKnown = true;
    setOnQuietly(m_on);
}

ToggleGroup* Toggle::group() const {
    return m_group.get();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (m_group) {
        std::erase_if(m_group->m_toggles, [this](const Handle<Toggle>& toggle) { return !toggle || toggle == this; });
    }
    m_group = group;
    if (group) {
        std::erase_if(group->m_toggles, [](const Handle<Toggle>& toggle) { return !toggle; });
        group->m_toggles.emplace_back(this);
        if (m_on && isLive()) {
            group->switchOffExcept(this);
        }
    }
}

void Toggle::setOnQuietly(bool on) {
    m_on = on;
    if (!m_looksKnown) {
        return;
    }
    if (m_mark) {
        m_mark->setActive(on);
    }
    if (auto* image = m_onSprite ? node().findComponent<Image>() : nullptr) {
        image->setSprite(on ? m_onSprite : m_offSprite);
    }
}

void Toggle::setOn(bool on) {
    // Leaving early here spares toggles that are already off a needless report when their group
    // switches them off.
    if (on == m_on) {
        return;
    }
    setOnQuietly(on);
    if (on && m_group) {
        m_group->switchOffExcept(this);
    }
    onValueChanged(on);
}

void Toggle::onPointerClick(const PointerEvent& /*event*/) {
    // In a group without allowSwitchOff, a click on the toggle that is on does nothing, so clicks
    // alone cannot leave the group with none on.
    if (!m_on || !m_group || m_group->allowSwitchOff) {
        setOn(!m_on);
    }
}

void ToggleGroup::configure(Attributes& attributes) {
    allowSwitchOff = attributes.flag("allowSwitchOff");
}

void ToggleGroup::switchOffExcept(const Toggle* kept) {
    // Walks a copy, since setOn reports to outside code that may add or remove toggles. The handle
    // test skips any destroyed on the way.
    for (const Handle<Toggle>& toggle : std::vector(m_toggles)) {
        if (toggle && toggle != kept) {
            toggle->setOn(false);
        }
    }
}

} // namespace engine
