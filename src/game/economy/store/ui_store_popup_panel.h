// Confirms the purchase of the chest or gem box that was tapped in the store, takes the payment and rolls the chest.
#pragma once

#include "engine/scene/scene_local.h"
#include "game/frame/panels/ui_base_panel.h"
#include "game/records/equ_data.h"
#include "game/records/store_rows.h"

#include <vector>

namespace game {

class UIStorePopupPanel : public UIBasePanel {
public:
    /// The equipment of the last chest, already granted; empty after a gem box.
    static inline engine::SceneLocal<std::vector<EquipData>> m_listID;

    void OnInit() override;
    void onEnable() override;

private:
    void buy();
    static void openFreeChest();
    static void buyWithDiamonds(StorePopupType box);
    static void openChest(int count, int quality);
};

} // namespace game
