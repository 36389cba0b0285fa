// Adverts without an advertiser: a five-second screen that can be skipped. A banner shows nothing.
#pragma once

#include "services/adverts.h"
#include "services/local/stand_in.h"

#include <map>

namespace services {

// Keeps one slot for each format, made on first use, and a single dialog that they share.
// `m_shown` and `m_playing` describe the advert in that dialog and mean something only while it is
// open.
class LocalAdverts : public StandIn, public Adverts {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;

    void initialise(const std::string& applicationId) override;
    void setHandlers(AdvertFormat format, AdvertHandlers handlers) override;
    void load(AdvertFormat format, const AdvertRequest& request) override;
    bool isLoaded(AdvertFormat format) const override;
    void show(AdvertFormat format) override;
    void destroy(AdvertFormat format) override { m_slots.erase(format); }

private:
    struct Slot {
        // Each handler may be empty and is tested before it is called.
        AdvertHandlers handlers;
        bool loaded = false;
    };

    engine::Routine play();
    void close(bool watched);

    bool m_initialised = false;
    std::map<AdvertFormat, Slot> m_slots;
    engine::Handle<engine::Node> m_dialog;
    // Tells `close` whose handlers to call and whether a reward is due.
    AdvertFormat m_shown = AdvertFormat::RewardedVideo;
    engine::TaskHandle m_playing;
};

} // namespace services
