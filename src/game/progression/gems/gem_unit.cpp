/*
 * Draws a bag cell's icon, level and worn mark. `SetGem` comes first, since the other methods read
 * the gem it stores.
 */
#include "game/progression/gems/gem_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_workshop.h"

namespace game {

REGISTER_COMPONENT(GemUnit);

void GemUnit::SetGem(std::shared_ptr<GemData> gem) {
    m_Gemdate = std::move(gem);
    setImage(node(), "Icon", progression::gemIcon(*m_Gemdate));
    UpdateLv();
}

void GemUnit::UpdateLv() {
    // Level 0 leaves the label as it was; level 3 writes "+3".
    if (m_Gemdate->m_iLevel > 0) {
        setText(node(), "Lv", progression::gemLevelText(*m_Gemdate));
    }
}

void GemUnit::SetDressGem() {
    setShown(node(), "Worn", m_Gemdate->m_iHeroID != 0);
}

} // namespace game
