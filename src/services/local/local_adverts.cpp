/*
 * Plays the part of an advert service with one dialog. `load` marks a slot as loaded, `show`
 * spends that mark and starts the countdown, and both the Skip button and the end of the countdown
 * finish in `close`, which tells the slot's handlers.
 */
#include "services/local/local_adverts.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "services/services.h"

#include <cmath>

namespace services {

REGISTER_COMPONENT(LocalAdverts);

void LocalAdverts::configure(engine::Attributes& attributes) {
    m_dialog = attributes.node("dialog");
}

void LocalAdverts::onCreate() {
    provide<Adverts>(*this);
    m_dialog->get<engine::Button>("Skip").onClick.add(this, [this] { close(false); });
}

void LocalAdverts::initialise(const std::string& /*applicationId*/) {
    m_initialised = true;
}

void LocalAdverts::setHandlers(AdvertFormat format, AdvertHandlers handlers) {
    m_slots[format].handlers = std::move(handlers);
}

void LocalAdverts::load(AdvertFormat format, const AdvertRequest& /*request*/) {
    answerLater([this, format] {
        // Looked up when the answer runs, so handlers set after `load` but before that frame are
        // still called.
        Slot& slot = m_slots[format];
        slot.loaded = m_initialised && !localOptions().advertsFail;
        if (slot.loaded && slot.handlers.loaded) {
            slot.handlers.loaded();
        } else if (!slot.loaded && slot.handlers.failedToLoad) {
            slot.handlers.failedToLoad("no advert is available");
        }
    });
}

bool LocalAdverts::isLoaded(AdvertFormat format) const {
    const auto slot = m_slots.find(format);
    return slot != m_slots.end() && slot->second.loaded;
}

void LocalAdverts::show(AdvertFormat format) {
    // A refused `show` calls no handler, not even `closed`. The dialog serves one advert at a
    // time.
    if (!isLoaded(format) || format == AdvertFormat::Banner || m_dialog->activeSelf()) {
        return;
    }
    m_slots[format].loaded = false;
    m_shown = format;
    m_dialog->setActive(true);
    m_playing = startRoutine(play());
}

engine::Routine LocalAdverts::play() {
    constexpr float kLength = 5;
    for (float played = 0; played < kLength; played += engine::time().realDelta()) {
        // Rounded up, so that 0 never shows while it plays: after 1.2 seconds the text is 4 and
        // the bar stands at 0.24.
        m_dialog->get<engine::Text>("Seconds").setText(std::to_string(engine::toInt(std::ceil(kLength - played))));
        m_dialog->get<engine::Image>("Progress/Fill").setFill(played / kLength);
        co_await engine::nextFrame();
    }
    close(true);
}

void LocalAdverts::close(bool watched) {
    // Needed for Skip: a countdown left running would reach `close(true)` and pay the reward after
    // all.
    m_playing.stop();
    m_dialog->setActive(false);
    const bool rewarded = watched && m_shown == AdvertFormat::RewardedVideo;
    // The handlers are copied, so replacing or destroying the slot before the answer runs does not
    // matter.
    answerLater([handlers = m_slots[m_shown].handlers, rewarded] {
        if (rewarded && handlers.rewarded) {
            handlers.rewarded({"reward", 1});
        }
        if (handlers.closed) {
            handlers.closed();
        }
    });
}

} // namespace services
