// The real-time countdowns of the free chest, the holy store's refresh and the seven advert offers.
// Each loses one whole second for every second of real time, also while no frames run.
#pragma once

#include "game/frame/singleton.h"
#include "game/records/ad_type.h"

#include <array>

namespace game {

class FreeChetsCoolDown : public MonoSingleton<FreeChetsCoolDown> {
public:
    template <class T>
    using PerAdvert = std::array<T, kAllADTypes.size()>;

    static constexpr float m_RealTime = 7200;
    static constexpr float m_RealRefreshTime = 43200;
    static constexpr PerAdvert<float> m_RealADTime{300, 300, 60, 60, 60, 60, 300};

    /// The free chest was opened; an advert was watched. Neither restarts a running countdown.
    void CurTimeLinsten();
    void ADCurTimeLinsten(ADType type);

    /// Resume the chest, the refresh and one advert from their saved remainders, less the seconds away.
    void TimeDiff(float secondsAway);
    void BeginCountDown(float secondsAway);
    void OffLineTime(ADType type, float savedSeconds, float secondsAway);

    /// Takes an absence off the countdowns that were resumed from the save, once its length is known.
    void passAbsence(float seconds);

    /// Counts off the real time that has passed since the last frame.
    void catchUp();
    void onUpdate() override { catchUp(); }

    bool isCooling(ADType type) const { return m_bIsTime.at(static_cast<std::size_t>(type)); }
    float secondsLeft(ADType type) const { return m_AdvTime.at(static_cast<std::size_t>(type)); }

    bool m_isTime = false;      ///< The free chest is cooling down.
    float m_CurDisPlayTime = 0; ///< Seconds left on it.
    bool m_isRefresh = false;   ///< The holy store is due for new offers; the store clears this.
    float m_CurRefreshTime = 0;
    PerAdvert<bool> m_bIsTime{};
    PerAdvert<float> m_AdvTime{};

private:
    /// How far one countdown has been counted.
    struct Ticker {
        double countedTo = 0;
        bool fromSave = false;

        void start(bool resumedFromSave);
        float takeWholeSeconds();
    };

    void shortenChest(float seconds);
    void shortenRefresh(float seconds);
    void shortenAdvert(ADType type, float seconds);

    bool m_refreshRuns = false;
    Ticker m_chestTicker;
    Ticker m_refreshTicker;
    PerAdvert<Ticker> m_advertTickers;
};

} // namespace game
