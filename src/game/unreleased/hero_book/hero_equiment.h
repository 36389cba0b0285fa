// A prototype that play never reaches: the earlier hero book's panel for raising an item's star.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <memory>

namespace game {

struct EquData;

class HeroEquiment : public UIBasePanel {
public:
    void OnInit() override;

private:
    void SetEquimentInfo(const std::shared_ptr<EquData>& item);
    void showStar();
    /// Names the item's first bonus.
    void UpdateValue();
    void NextBtnLisnten();
    /// Gives the item every value of the next star's row, at that row's price.
    void EquUpBtnLinsten();

    std::shared_ptr<EquData> m_CurEqudata;
};

} // namespace game
