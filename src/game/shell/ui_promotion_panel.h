// The prestige: it shows what restarting from stage 1 would pay and, from stage 101 on, does it.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIPromotionPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void CloseBtnLinsten();
    void ConfirmBtnLinsten();
    void payReward();
    /// Shows the yellow diamonds, which are paid already.
    void AddYevalue() const;
    static void clearField();
    /// Ends every advert's cool-down.
    static void InitADTime();

    float m_TmpPurvalue = 0;
    float m_TmpYevalue = 0;
};

} // namespace game
