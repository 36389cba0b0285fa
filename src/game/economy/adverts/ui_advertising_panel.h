// Eight rewarded-video offers: three party buffs, four currencies, and a piece of holy debris for every tenth view.
// The currency amounts are rolled when the panel opens. The buttons mirror the cool-downs of `FreeChetsCoolDown`.
#pragma once

#include "game/economy/adverts/advert_viewer.h"
#include "game/records/ad_type.h"
#include "game/records/coins_type.h"
#include "game/records/item_data.h"
#include "game/records/store_rows.h"

#include <array>
#include <map>
#include <memory>
#include <set>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class UIAdvertisingPanel : public AdvertViewer {
public:
    /// One of the seven offers that cool down.
    struct Offer {
        ADSWatchType watchType;
        int id;
        ADType coolDown;
        CoinsType icon;
        /// `Null` for a currency.
        ItemEffectType buff = ItemEffectType::Null;
    };

    void OnInit() override;
    void onEnable() override;
    void onUpdate() override;

    /// Forgets which buffs are running, so that each can be granted again.
    void ResetBuffs() { m_BuffData.clear(); }

private:
    struct Slot {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> countdown;
        engine::Handle<engine::Node> label;
        engine::Handle<engine::Node> row;
        /// What a currency offer will pay, or the percent that a buff last gave.
        float amount = 0;
        bool cooling = false;
    };

    void BindLinsten();
    void UpdateLang();
    void SetUIPoint();
    void UpdateTips();
    /// Rolls what a currency offer will pay, and returns the range that its description names.
    static std::string rollOffer(const Offer& offer, float& amount);
    void UpdateCountDown();
    static void CoolDownCount(Slot& slot, int seconds);
    /// An offer can be tapped when it has cooled down and a video is loaded.
    void SetADBtn();
    void showDebrisCount();

    void grantOffer(ADSWatchType watched) override;
    void countView(int offerId);
    /// False while that buff is still running.
    bool grantBuff(const Offer& offer, float& percent);
    void grantDebris();
    void SetAdv(const std::shared_ptr<ItemData>& item);
    engine::Routine AwardUIShow(CoinsType type, float amount, HolyData debris);

    std::array<Slot, kAllADTypes.size()> m_slots;
    engine::Handle<engine::Node> m_objItem;
    engine::Handle<engine::Button> m_btnHolyDebris;
    /// The advert buffs that are running.
    std::set<ItemEffectType> m_BuffData;
    /// Completed views by offer id, for analytics.
    std::map<int, int> m_views;
};

} // namespace game
