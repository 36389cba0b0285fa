/*
 * Passes the game's requests to the social service and turns each answer into a log line and,
 * where the caller gave one, a handler call. Init runs when the component starts; once the service
 * reports ready, it asks for the app link and activates the app. The answers come through
 * callbacks, so a call here returns without a result. The app link is kept in appLinkUrl, which
 * SocialInvite reads when its caller names no link. Graph queries go through queryGraph and app
 * events through sendAppEvent. The methods are static and share no state but the service and that
 * link.
 */
#include "game/shell/online/social_api.h"

#include "engine/engine.h"
#include "game/shell/online/event_texts.h"
#include "services/services.h"
#include "services/social.h"

namespace game {
namespace {

using services::SocialResult;

services::Social& social() {
    return services::use<services::Social>();
}

// Every event passes 0 as the second argument, so its figures travel in the parameters alone.
// Parameter keys are spelt per event: the stage is "Stage" in LogOpenCheck, "StageID" in
// LogRebuildGem and "iStageID" in LogShadowAgain. Whoever reads the figures has to use the
// spelling of the event in question.
void sendAppEvent(const std::string& name, const services::EventParameters& parameters) {
    social().logAppEvent(name, 0, parameters);
}

// Asks for a path and hands on the raw answer as text, without parsing it. The handler is also
// called when the result carries an error or was cancelled, because neither is looked at here; the
// caller must tell that from the text.
void queryGraph(const std::string& path, std::function<void(const std::string&)> got) {
    // Without a login the query is dropped and the handler is not called at all, so a caller must
    // not wait for an answer before going on.
    if (!social().isLoggedIn()) {
        engine::logError("Cannot ask for {} before logging in", path);
        return;
    }
    // The handler is moved into the callback because the answer may come after this function has
    // returned and its parameter is gone.
    social().query(path, [got = std::move(got)](const SocialResult& result) {
        engine::logInfo("result: {}", result.raw);
        if (got) {
            got(result.raw);
        }
    });
}

} // namespace

REGISTER_COMPONENT(SocialAPI);

// The ready handler is passed along with the request, and the app link is asked for only from
// inside it, so appLinkUrl stays empty until the service is ready and has answered the second
// request too.
void SocialAPI::Init() {
    const auto ready = [] {
        engine::logDebug("The social service is ready: application {}, graph {}", social().applicationId(),
                         social().graphVersion());
        SocialGetAppLinkUrl();
        social().activateApp();
    };
    social().initialise(ready, [](bool gameShown) { engine::logDebug("Game shown: {}", gameShown); });
}

// Overwrites the link kept before, also with an empty one if that is what the answer holds.
void SocialAPI::SocialGetAppLinkUrl() {
    social().fetchAppLink([](const services::AppLink& link) {
        engine::logDebug("{} Ref: {} TargetUrl: {} Url: {}", link.raw, link.referrer, link.targetUrl, link.url);
        *appLinkUrl = link.url;
    });
}

void SocialAPI::SocialLogin(OnSocialLoginSucced succeeded, OnSocialLoginFaild failed) {
    social().logIn({"public_profile", "email", "user_friends"},
                   [succeeded = std::move(succeeded), failed = std::move(failed)](const SocialResult& result) {
                       // The service's own login state decides, not the result. An attempt that
                       // ends while the service still counts the player as logged in therefore
                       // takes the success branch and gets the current token, whatever the result
                       // says.
                       if (social().isLoggedIn()) {
                           engine::logInfo("Logged in to the social service");
                           if (succeeded) {
                               succeeded(social().accessToken());
                           }
                           return;
                       }
                       engine::logWarning("The social login failed. RawResult:{} result.ToString():{}", result.raw,
                                          result.cancelled ? "cancelled" : result.error);
                       // The error may be empty when the player cancelled, so the flag goes along
                       // with it: the handler should look at the flag first.
                       if (failed) {
                           failed(result.cancelled, result.error);
                       }
                   });
}

// Has the signature of a SocialLogin success handler. The token's parameter is left unnamed, so it
// cannot slip into this log line.
void SocialAPI::onLoginSucced(const std::string& /*accessToken*/) {
    engine::logInfo("The login succeeded");
}

void SocialAPI::onLoginFaild(bool cancelled, const std::string& error) {
    engine::logWarning("The login failed (cancelled: {}): {}", cancelled, error);
}

void SocialAPI::SocialShareLink(const std::string& link, const std::string& title, const std::string& description,
                                const std::string& pictureUrl, OnSocialShareLinkSucced succeeded,
                                OnSocialShareLinkFaild failed) {
    social().shareLink({link, title, description, pictureUrl},
                       [succeeded = std::move(succeeded), failed = std::move(failed)](const SocialResult& result) {
                           // Neither flag alone is enough: a cancelled share can come with an
                           // empty error, and a failed one need not be cancelled. With cancelled
                           // true and error empty, shared is false and the failure handler gets
                           // (true, "").
                           const bool shared = !result.cancelled && result.error.empty();
                           engine::logInfo("{}", shared ? "ShareLink success!" : "ShareLink Faild");
                           // The second branch tests shared again because the first one is also
                           // skipped when the share succeeded but no success handler was given. A
                           // plain else would then report a success as a failure.
                           if (shared && succeeded) {
                               succeeded(result.postId);
                           } else if (!shared && failed) {
                               failed(result.cancelled, result.error);
                           }
                       });
}

void SocialAPI::GetMyInfo(OnGotSocialMyInfo got) {
    queryGraph("me?fields=id,name,picture", std::move(got));
}

void SocialAPI::GetSocialFriendInGame(OnGotSocialFriendInGame got) {
    queryGraph("me/friends?fields=id,name,picture", std::move(got));
}

// Passes an empty handler, so the answer ends up in the log and nowhere else.
void SocialAPI::GetSocialFriendInvitable() {
    queryGraph("/me/invitable_friends?fields=id,name,picture", {});
}

void SocialAPI::SocialInvite(const std::string& link, const std::string& previewImageUrl,
                             const OnSocialInvitedSucceed& /*succeeded*/) {
    if (!social().isLoggedIn()) {
        engine::logError("Cannot invite friends before logging in");
        return;
    }
    // The caller's link wins. With an empty one the app link is used, and as long as that has not
    // arrived the invitation carries an empty link.
    const std::string& assigned = link.empty() ? *appLinkUrl : link;
    engine::logInfo("appLinkUrl: {} assignedLink: {}", *appLinkUrl, assigned);
    social().invite(assigned, previewImageUrl,
                    [](const SocialResult& result) { engine::logInfo("rawResult: {}", result.raw); });
}

void SocialAPI::LogOpenCheck(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec) {
    sendAppEvent("fb_mobile_initiated_checkout", {{"Stage", iStageID}, {"SKU", strSKU}, {"Time", iTotalInGameTimeSec}});
}

// Differs from LogOpenCheck by the event name and the added device. No price is sent: the SKU is
// what identifies the purchase.
void SocialAPI::LogBEnd(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec) {
    sendAppEvent("fb_mobile_purchase",
                 {{"Stage", iStageID}, {"SKU", strSKU}, {"Time", iTotalInGameTimeSec}, {"Device", deviceId()}});
}

void SocialAPI::LogBuyGem(int iStageID, int iBoxID, int iTotalInGameTimeSec) {
    // The summary builder returns a complete parameter, key included, and stands in the list as
    // the fourth entry. It is not given the box, which is sent as its own number only.
    sendAppEvent("LogBuyGem", {{"Stage", iStageID},
                               {"BoxID", iBoxID},
                               {"TotalTime", iTotalInGameTimeSec},
                               buyGemSummary(iStageID, iTotalInGameTimeSec)});
}

void SocialAPI::LogBuyTreasureBox(int iStageID, int iBoxID, int iTotalInGameTimeSec) {
    sendAppEvent("LogBuyTreasureBox", {{"Stage", iStageID}, {"BoxID", iBoxID}, {"TotalTime", iTotalInGameTimeSec}});
}

void SocialAPI::LogRebuildGem(int iStageID, const AnalyticsResInfo& CurResInfo) {
    // The lists are joined in order: the stage, the balances as separate numbers, then one text
    // that is built from the same stage and balances.
    sendAppEvent("LogRebuildGem", joined({{{"StageID", iStageID}},
                                          balanceNumbers(CurResInfo),
                                          {{"RebuildGemParam", rebuildGemSummary(iStageID, CurResInfo)}}}));
}

void SocialAPI::LogShadowAgain(int iStageID, int iShadowCounts, const AnalyticsResInfo& ResInfo,
                               int iTotalInGameTimeSec) {
    // The shadow count is sent inside this text only, not as a number of its own. With stage 120,
    // time 3600 and count 2 the text reads "Stage:120,Time:3600,", then the balances, then
    // "Device:" with the device and "SH_Count:2".
    const std::string summary = fmt::format("Stage:{},Time:{},{},Device:{},SH_Count:{}", iStageID, iTotalInGameTimeSec,
                                            balanceSummary(ResInfo), deviceId(), iShadowCounts);
    sendAppEvent("LogShadowAgain", joined({{{"iStageID", iStageID}, {"TotalTime", iTotalInGameTimeSec}},
                                           balanceNumbers(ResInfo),
                                           {{"ShadowParam", summary}}}));
}

void SocialAPI::LogWatchADS(int iStageID, int iAdsID, int iCounts) {
    sendAppEvent(
        "LogWatchADS",
        {{"StageID", iStageID}, {"AdsID", iAdsID}, {"Counts", iCounts}, advertSummary(iStageID, iAdsID, iCounts)});
}

// The list of hero IDs is not used; the heroes are reported through strHeroLvInfo, which goes out
// within the summary. The stage and both times are sent twice, as numbers and in that text.
void SocialAPI::LogHeroGameInfo(int iStageID, const std::vector<int>& /*HeroIDsList*/, const std::string& strHeroLvInfo,
                                int iTotalInGameTimeSec, int GameTimesSinceLastX10Stage) {
    const std::string summary = fmt::format("Stage:{},Time:{},X10Time:{},Hero:{},Device:{}", iStageID,
                                            iTotalInGameTimeSec, GameTimesSinceLastX10Stage, strHeroLvInfo, deviceId());
    sendAppEvent("LogHeroGameInfo", {{"StageID", iStageID},
                                     {"TotalTime", iTotalInGameTimeSec},
                                     {"X10UseTime", GameTimesSinceLastX10Stage},
                                     {"GameInfo", summary}});
}

void SocialAPI::LogOverStage(int iCurStage) {
    sendAppEvent("LogOverStage", {{"StageID", iCurStage}});
}

} // namespace game
