/*
 * Drives one world through its frames, its spells in the background and its end. The constructor
 * fills in what the world's systems need, and the other methods mostly pass calls on in a fixed
 * order.
 */
#include "engine/app/application.h"

#include "engine/audio/audio_device.h"
#include "engine/field/field_visual.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

#include <utility>

namespace engine {

Application::Application(const ApplicationOptions& options) : m_world(options.world) {
    // `device()` looks in the current world, so `m_world` has to be built before this body runs.
    device() = options.device;
    setFonts(options.fonts);
    setAudioDevice(options.audio);
}

void Application::step(double realSeconds) {
    guarded(nullptr, "input", [] { input().beginFrame(); });
    m_world.step(realSeconds);
}

void Application::draw(DrawList& list) {
    guarded(nullptr, "drawing the field", [&] { drawField(list); });
    guarded(nullptr, "drawing the widgets", [&] { drawCanvases(list); });
}

void Application::goOutOfSight() {
    input().releaseAll();
    m_world.setFocused(false);
}

void Application::comeBack(double secondsAway) {
    time().passUnseen(secondsAway);
    m_world.setFocused(true);
}

void Application::quit() {
    // The flag is set before the announcement, so a `quit` called from within it does nothing.
    if (!std::exchange(m_hasQuit, true)) {
        m_world.announceQuit();
    }
}

} // namespace engine
