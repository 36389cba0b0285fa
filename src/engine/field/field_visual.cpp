/*
 * Keeps the list of shown visuals and the time each has played. drawField lets them submit
 * themselves in the order they were shown, and the view then sorts and draws them. A submit must
 * not show or hide visuals, as that would change the list under the loop.
 */
#include "engine/field/field_visual.h"

#include "engine/field/camera.h"
#include "engine/field/field_view.h"
#include "engine/resources/attributes.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <cmath>

namespace engine {
namespace {

struct ShownVisuals {
    std::vector<Handle<FieldVisual>> inOrderShown;
};

} // namespace

void FieldVisual::configure(Attributes& attributes) {
    m_layer = readLayer(attributes, m_layer);
    m_bias = attributes.number("bias", m_bias);
    m_realTime = attributes.flag("realTime");
}

void FieldVisual::onEnable() {
    restart();
    world().system<ShownVisuals>().inOrderShown.push_back(this);
}

void FieldVisual::onDisable() {
    // Handles whose visual is gone are swept out as well.
    std::erase_if(world().system<ShownVisuals>().inOrderShown,
                  [this](const Handle<FieldVisual>& visual) { return !visual || visual == this; });
}

double FieldVisual::clock() const {
    return m_realTime ? time().preciseRealNow() : time().preciseNow();
}

double FieldVisual::age() const {
    return m_ageBefore + (clock() - m_since) * m_speed;
}

void FieldVisual::restart() {
    m_ageBefore = 0;
    m_since = clock();
}

void FieldVisual::setSpeed(float speed) {
    // The age is banked at the old speed before the new one counts. Shown at 10 and set to half
    // speed at 14, a visual is 5 seconds old at 16.
    m_ageBefore = age();
    m_since = clock();
    m_speed = speed;
}

void FieldVisual::setRealTime(bool realTime) {
    // A start time means something only on the clock it was read from, so the age is taken before
    // the switch and the new start after it.
    m_ageBefore = age();
    m_realTime = realTime;
    m_since = clock();
}

void FieldVisual::submit(FieldView& view) {
    view.add(*this, m_layer, view.project(node().position()).depth - m_bias);
}

void drawField(DrawList& list) {
    if (const Camera* camera = Camera::main()) {
        // The field fills a window that is wider than the screen; the widgets stay on the screen.
        list.setClip(list.shown());
        FieldView view(*camera, list);
        for (const Handle<FieldVisual>& visual : world().system<ShownVisuals>().inOrderShown) {
            if (visual) {
                visual->submit(view);
            }
        }
        view.drawAll();
        list.setClip(kScreenBox);
    }
}

} // namespace engine
