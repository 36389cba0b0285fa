// The hero book's equipment page: a slot for each item of the chosen hero, in the order it got them.
// An item's stars are raised here with yellow diamonds; an empty slot leads to the store's chests.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;
struct EquData;

class HB_EquPanel : public engine::Component {
public:
    void SetEquInfo(const std::shared_ptr<HeroData>& hero);
};

class HB_HeroEquiMentUnit : public engine::Component {
public:
    void SetHeroData(std::shared_ptr<HeroData> hero) { m_Herodata = std::move(hero); }
    /// Shows the slot empty.
    void InitInfo();
    /// The slot keeps the hero's own item, so a star-up needs no copying back.
    void SetEquInfo(std::shared_ptr<EquData> item);

    void onCreate() override;

private:
    void showFilled(bool filled);
    void UpdateValue(const EquData& item);
    void UpgradeBtnLinsten();
    static void ShopBtnLisnten();

    std::shared_ptr<EquData> m_CurEqudata;
    std::shared_ptr<HeroData> m_Herodata;
};

} // namespace game
