/*
 * Keeps a rewarded video on request and reports how each one ended, with banners and interstitials
 * on the side. The service calls back into static handlers, which share two scene-local flags: one
 * says that a video is ready, the other that the running one has earned its reward. Closing a
 * video reads the second flag, requests the next video, which clears both, and only then tells the
 * listeners.
 */
#include "game/economy/adverts/ads.h"

#include "engine/base/log.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/game_ctrl.h"
#include "services/adverts.h"
#include "services/service_settings.h"
#include "services/services.h"

namespace game {
namespace {

using services::AdvertFormat;

services::Adverts& advertService() {
    return services::use<services::Adverts>();
}

void loadAdvert(AdvertFormat format, const std::string& unitId) {
    advertService().load(format, {unitId, services::serviceSettings().testDeviceId});
}

void showAdvertIfLoaded(AdvertFormat format) {
    if (advertService().isLoaded(format)) {
        advertService().show(format);
    }
}

} // namespace

void ADS::InitAds() {
    advertService().initialise(services::serviceSettings().advertApplicationId);
}

void ADS::InstanceRewardedAds() {
    advertService().setHandlers(AdvertFormat::RewardedVideo, {.loaded = HandleRewardBasedVideoLoaded,
                                                              .failedToLoad = HandleRewardBasedVideoFailedToLoad,
                                                              .rewarded = HandleRewardBasedVideoRewarded,
                                                              .closed = HandleRewardBasedVideoClosed});
}

// Clears both flags, so panels that read the ready flag stay locked until the loaded handler runs,
// and an earlier reward cannot count for the next video.
void ADS::RequestRewardedVideo() {
    loadAdvert(AdvertFormat::RewardedVideo, services::serviceSettings().rewardedUnitId);
    *m_bIsRewardADSReady = false;
    *m_bIsGetReward = false;
}

void ADS::ShowRewardedAds() {
    showAdvertIfLoaded(AdvertFormat::RewardedVideo);
}

void ADS::HandleRewardBasedVideoLoaded() {
    *m_bIsRewardADSReady = true;
}

// Each failure schedules one more attempt, so with no video on offer the request repeats every 30
// real seconds until a load succeeds.
void ADS::HandleRewardBasedVideoFailedToLoad(const std::string& error) {
    engine::logDebug("No rewarded video: {}", error);
    GameCtrl::Instance().callAfterReal(kRetrySeconds, RequestRewardedVideo);
}

void ADS::HandleRewardBasedVideoRewarded(const services::AdvertReward& /*reward*/) {
    *m_bIsGetReward = true;
}

void ADS::HandleRewardBasedVideoClosed() {
    // Copied before the new request, which resets the flag; read afterwards, a watched video would
    // be reported as skipped.
    const bool rewarded = *m_bIsGetReward;
    // First, so that a listener that throws cannot end the adverts for this run.
    RequestRewardedVideo();
    if (rewarded) {
        gameBus().DispatchEvent({EVENT_TARN::ON_WatchAdsOK, nullptr, {}});
    } else {
        (*skipped)();
    }
}

void ADS::RequestBanner() {
    loadAdvert(AdvertFormat::Banner, "");
}

void ADS::RequestInterstitial() {
    loadAdvert(AdvertFormat::Interstitial, "");
    advertService().setHandlers(AdvertFormat::Interstitial, {.closed = HandleOnIntersAdClosed});
}

void ADS::ShowInterstitialAds() {
    showAdvertIfLoaded(AdvertFormat::Interstitial);
}

void ADS::DestroyInterstitialAds() {
    advertService().destroy(AdvertFormat::Interstitial);
}

// The shown advert is destroyed before the next is loaded into the same format.
void ADS::HandleOnIntersAdClosed() {
    DestroyInterstitialAds();
    RequestInterstitial();
}

engine::Routine ADS::Coroutine_ShowIntersAds() {
    co_await engine::seconds(5);
    RequestInterstitial();
}

engine::Routine ADS::Coroutine_ShowRewardedAds() {
    ShowRewardedAds();
    co_await engine::seconds(0.1f);
}

} // namespace game
