// The gems that nobody wears, in a tab for each type, the newest first. An empty hole opens it to be filled.
// The player's list is the record and the cells are its view; they follow it while the bag is closed too.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <memory>

namespace game {

class GemHole;
class GemUnit;
struct GemData;

class UIGemBag : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;

private:
    void bindTab(int gemType);
    void GemSaveInit();
    void AddGem(const std::shared_ptr<GemData>& gem);
    void GemUnload(const std::shared_ptr<GemData>& gem);
    void SetGemHole(GemHole* hole);
    void SetGemAttShow(GemUnit& cell);
    void GemDressLinsten();
    /// Asks before recycling.
    void RecycleBtLinsten();
    void RecycleBtnLinsten();
    void removeSelectedGem();

    /// The selected gem's details.
    engine::Handle<engine::Node> m_GemProp;
    engine::Handle<GemUnit> m_CurGems;
    engine::Handle<GemHole> m_CurGemHole;
};

} // namespace game
