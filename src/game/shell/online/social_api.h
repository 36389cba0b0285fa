// The game's side of the social service: login, sharing and the app events that accompany some of the
// analytics events. The game keeps nothing from a login, and the access token is never logged.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_local.h"
#include "game/records/analytics_info.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class SocialAPI : public engine::Component {
public:
    using OnSocialLoginSucced = std::function<void(const std::string& accessToken)>;
    using OnSocialLoginFaild = std::function<void(bool cancelled, const std::string& error)>;
    using OnSocialShareLinkSucced = std::function<void(const std::string& postId)>;
    using OnSocialShareLinkFaild = std::function<void(bool cancelled, const std::string& error)>;
    using OnGotSocialMyInfo = std::function<void(const std::string& rawResult)>;
    using OnGotSocialFriendInGame = std::function<void(const std::string& rawResult)>;
    using OnSocialInvitedSucceed = std::function<void()>;

    /// Empty until the service has answered.
    static inline engine::SceneLocal<std::string> appLinkUrl;

    void onStart() override { Init(); }

    static void Init();
    static void SocialGetAppLinkUrl();

    /// Any of the handlers here and below may be empty.
    static void SocialLogin(OnSocialLoginSucced succeeded = {}, OnSocialLoginFaild failed = {});
    static void onLoginSucced(const std::string& accessToken);
    static void onLoginFaild(bool cancelled, const std::string& error);

    static void SocialShareLink(const std::string& link, const std::string& title, const std::string& description,
                                const std::string& pictureUrl, OnSocialShareLinkSucced succeeded = {},
                                OnSocialShareLinkFaild failed = {});
    static void GetMyInfo(OnGotSocialMyInfo got);
    static void GetSocialFriendInGame(OnGotSocialFriendInGame got);
    static void GetSocialFriendInvitable();
    /// An empty link stands for the app link. The service does not tell whether anyone was invited, so the
    /// handler is never called.
    static void SocialInvite(const std::string& link, const std::string& previewImageUrl,
                             const OnSocialInvitedSucceed& succeeded = {});

    static void LogOpenCheck(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec);
    static void LogBEnd(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec);
    static void LogBuyGem(int iStageID, int iBoxID, int iTotalInGameTimeSec);
    static void LogBuyTreasureBox(int iStageID, int iBoxID, int iTotalInGameTimeSec);
    static void LogRebuildGem(int iStageID, const AnalyticsResInfo& CurResInfo);
    static void LogShadowAgain(int iStageID, int iShadowCounts, const AnalyticsResInfo& ResInfo,
                               int iTotalInGameTimeSec);
    static void LogWatchADS(int iStageID, int iAdsID, int iCounts);
    static void LogHeroGameInfo(int iStageID, const std::vector<int>& HeroIDsList, const std::string& strHeroLvInfo,
                                int iTotalInGameTimeSec, int GameTimesSinceLastX10Stage);
    static void LogOverStage(int iCurStage);
};

} // namespace game
