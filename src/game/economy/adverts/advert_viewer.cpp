/*
 * Ties a running video to the offer that it was started for. The choice is remembered when the
 * video is shown, then paid through `grantOffer` on the bus event or dropped on `skipped`.
 */
#include "game/economy/adverts/advert_viewer.h"

#include "game/economy/adverts/ads.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

void AdvertViewer::listenToAdverts() {
    gameBus().AddEventListener(EVENT_TARN::ON_WatchAdsOK, this, &AdvertViewer::CallbackOnAdsWatchOK);
    ADS::skipped->add(this, [this] { m_WatchADSType = ADSWatchType::Null; });
}

void AdvertViewer::watchAdvert(ADSWatchType offer) {
    if (*ADS::m_bIsRewardADSReady) {
        ADS::ShowRewardedAds();
        playUiSound("UI/btn1");
        m_WatchADSType = offer;
    }
}

void AdvertViewer::CallbackOnAdsWatchOK(const CBaseEvent& /*event*/) {
    if (m_WatchADSType == ADSWatchType::Null) {
        engine::logDebug("CallbackOnAdsWatchOK return NULL");
        return;
    }
    // Cleared before the grant runs, so a repeated event finds `Null` and pays nothing.
    grantOffer(std::exchange(m_WatchADSType, ADSWatchType::Null));
}

} // namespace game
