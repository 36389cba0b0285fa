// One cell of the holy store: an offer that can be bought once.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "game/records/store_rows.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

struct HolyUnit {
    HolyData holyData;
    /// Still on sale.
    bool bIsHave = false;
};

engine::Sprite holyOfferIcon(const HolyData& row);
/// The row's own name, with a gem's level filled in.
std::string holyOfferName(const HolyData& row);

class SingleHoly : public engine::Component {
public:
    HolyUnit m_holyUnit;

    void onCreate() override;
    void onEnable() override;
    void onStart() override { SetHolyUnitUI(); }

    /// Swaps an offer that the player may not have yet for another, and redraws the cell.
    void SetHolyUnitUI();
    /// Redraws the name and the price's colour.
    void UpdateLang();
    void UpdateBtnBuy();

private:
    void buy();

    engine::Handle<engine::Text> m_textName;
    engine::Handle<engine::Image> m_imgIcon;
    engine::Handle<engine::Text> m_textPrice;
    engine::Handle<engine::Button> m_btnBuy;
    engine::Handle<engine::Node> m_objSoldOut;
};

} // namespace game
