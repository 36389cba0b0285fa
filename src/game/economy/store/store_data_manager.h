// The store's tables, and what several reward paths share: the stage-scaled amounts and the random picks from the
// holy store's rows. It also deals the holy store's twelve offers.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/scene_local.h"
#include "game/frame/singleton.h"
#include "game/records/store_rows.h"

#include <array>
#include <memory>
#include <vector>

namespace game {

class SingleHoly;

/// Battle items that the holy store sells only once their task has been claimed.
inline constexpr std::array kTaskLockedItems{2007, 2008, 2009};
using ItemUnlocks = std::array<bool, kTaskLockedItems.size()>;

class StoreDataManager : public SingletonMono<StoreDataManager> {
public:
    static constexpr int kHolyCellCount = 12;

    /// How many pieces of equipment the last chest held.
    static inline engine::SceneLocal<int> m_iCount;

    /// The cell of a chest's or a boss's reward.
    engine::TemplateRef m_pfbIcon;
    /// The cell of a holy-store offer.
    engine::TemplateRef m_pfbDebris;
    /// The chests, in the order of `m_listStorePopupData`.
    std::vector<engine::Sprite> m_sprite;
    engine::Sprite m_spar;

    std::vector<std::shared_ptr<StorePopupData>> m_listStorePopupData;
    std::vector<AdvertisingData> m_listAdvertisingData;
    std::vector<std::shared_ptr<StoreData>> m_listStoreData;
    std::vector<HolyData> m_listHolyData;
    std::vector<DragonPopupData> m_listDragonPopupData;
    FunUnlockData m_funUnlockData;
    /// Empty until the store is first opened.
    std::vector<engine::Handle<SingleHoly>> m_listSingleHoly;

    void configure(engine::Attributes& attributes) override;

    // File the texts of the advert, popup, holy-store and dragon rows.
    void LanguageData() const;
    void LanguageData2() const;
    void LanguageData3() const;
    void LanguageData4() const;

    // The reward units of the current stage: gold, purple diamonds, yellow diamonds.
    static float ADGetGoldFunc();
    static float ADGetMysteryStoneFunc();
    static float ADGetYellowStoneFunc();

    /// The diamond price of a chest or the gem box.
    int priceOf(StorePopupType type) const;

    /// Debris of a halidom that still needs some, while there is one.
    HolyData RandomHolyDebris() const;
    /// The debris that a boss or an advert gives: once any halidom is complete, often that of `GetHolyData`.
    HolyData drawDebrisGift() const;
    /// The debris row of the halidom that the tutorial introduces.
    HolyData GetHolyData() const;
    HolyData RandomLegend() const;
    HolyData RandomItem() const;
    /// An item that every player can hold, to offer in place of one that is still locked.
    HolyData GetNewHolyItem() const;
    /// For each of `kTaskLockedItems`, whether it may be offered.
    static ItemUnlocks GetItemUnlock();

    /// 0 to `num` − 1 in a random order. Only the first 30 are drawn; further places hold 0.
    static std::vector<int> Shuffle(int num);

    /// Gives the cells the saved offers, or new ones unless all twelve can be restored.
    void InitHolyStoreItem();
    void UpdateHolyStoreItem();
    /// Deals `num` offers of one kind to the cells from `index` on, and advances it.
    void SetHolyStoreItem(HolyType holyType, int num, int& index);

private:
    const HolyData* findHolyRow(int id) const;
    HolyData holyRowOrBlank(int id) const;
    std::vector<HolyData> holyRowsOf(HolyType type) const;
};

} // namespace game
