// The base of a panel that offers rewarded videos. It remembers which offer the running video is for, pays it when
// the video was watched, and forgets it when the video was skipped.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

struct CBaseEvent;

enum class ADSWatchType {
    Null,
    AddAtk,
    AddReduceHurt,
    AddDiamon,
    AddPurDiamon,
    AddYeDiamon,
    AddGold,
    AddAtkSpeed,
    HolyDebris,
    DragonRewards,
};

class AdvertViewer : public UIBasePanel {
protected:
    /// Call once, from `OnInit`.
    void listenToAdverts();
    /// Does nothing while no video is loaded.
    void watchAdvert(ADSWatchType offer);
    virtual void grantOffer(ADSWatchType offer) = 0;

private:
    void CallbackOnAdsWatchOK(const CBaseEvent& event);

    ADSWatchType m_WatchADSType = ADSWatchType::Null;
};

} // namespace game
