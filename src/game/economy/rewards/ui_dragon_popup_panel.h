// A small reward card with three uses: the gift dragon's advert offer, the online award, and the halidom hint's gift.
// The opener chooses one through `m_iFlag`.
#pragma once

#include "engine/scene/scene_local.h"
#include "engine/ui/pointer.h"
#include "game/economy/adverts/advert_viewer.h"
#include "game/records/coins_type.h"
#include "game/records/store_rows.h"

#include <array>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class UIDragonPopupPanel : public AdvertViewer, public engine::ClickHandler {
public:
    // Rows of the "DragonPopup" table.
    static constexpr int kGiftRow = 0;
    static constexpr int kOnlineAwardRow = 3;
    static constexpr int kHolyDebrisRow = 4;

    /// The row to show at the next opening.
    static inline engine::SceneLocal<int> m_iFlag;

    void OnInit() override;
    void onEnable() override;
    void onPointerClick(const engine::PointerEvent& event) override;

private:
    struct Gift {
        CoinsType type = CoinsType::Null;
        float amount = 0;
    };

    /// Without the offer, the card says that its gift was received.
    void offerAdvert(bool offered);
    void showRow();
    void offerCurrencies();
    void payOnlineAward();
    void showGift(std::size_t place, const Gift& gift);
    void showRelic(const HolyData& row, std::string_view count);
    void grantOffer(ADSWatchType offer) override;
    void ADGetDragonRewards();

    DragonPopupData m_dragonPopupData;
    /// What the advert of a `Coin` row would bring.
    std::array<Gift, 2> m_gifts;

    engine::Handle<engine::Text> m_textTips;
    std::array<engine::Handle<engine::Image>, 2> m_imgIcon;
    std::array<engine::Handle<engine::Text>, 2> m_textCount;
    engine::Handle<engine::Node> m_btnAds;
    engine::Handle<engine::Node> m_objMask;
};

} // namespace game
