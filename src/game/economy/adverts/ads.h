// The game's side of the advert service. It keeps one rewarded video requested, and turns a video that was
// watched to its reward into `ON_WatchAdsOK` on the game bus.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_local.h"
#include "engine/time/routine.h"

#include <string>

namespace services {
struct AdvertReward;
}

namespace game {

class ADS {
public:
    /// Real seconds between a failed load and the next attempt.
    static constexpr float kRetrySeconds = 30;

    static inline engine::SceneLocal<bool> m_bIsRewardADSReady;
    static inline engine::SceneLocal<bool> m_bIsGetReward;
    /// A video was closed before its reward, so whatever it was shown for is off.
    static inline engine::SceneLocal<engine::Event<>> skipped;

    static void InitAds();
    static void InstanceRewardedAds();
    static void RequestRewardedVideo();
    /// Does nothing while no video is loaded.
    static void ShowRewardedAds();

    // The game offers rewarded videos only; these serve a build that wants more.
    static void RequestBanner();
    static void RequestInterstitial();
    static void ShowInterstitialAds();
    static void DestroyInterstitialAds();
    static engine::Routine Coroutine_ShowIntersAds();
    static engine::Routine Coroutine_ShowRewardedAds();

private:
    static void HandleRewardBasedVideoLoaded();
    static void HandleRewardBasedVideoFailedToLoad(const std::string& error);
    static void HandleRewardBasedVideoRewarded(const services::AdvertReward& reward);
    static void HandleRewardBasedVideoClosed();
    static void HandleOnIntersAdClosed();
};

} // namespace game
