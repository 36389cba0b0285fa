/*
 * Draws a hero's cell from the player's record: fight mark, lock, portrait and star frame. `SetId`
 * must come before `Init`, which looks the record up by that id, and `Init` before `UnLockIcon`
 * and `SetIcon`, which read the record.
 */
#include "game/progression/book/hero_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr glm::vec3 kSelectedCellScale{1.2f, 1.2f, 1};
constexpr float kCellGrowSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(HeroUnit);

void HeroUnit::Init() {
    m_HeroData = playerCache().findHero(m_HeroID);
    UnLockIcon();
}

void HeroUnit::UnLockIcon() {
    setShown(node(), "FightIcon", m_HeroData->m_HeroData.m_iHeroFight != 0);
    setShown(node(), "Lock", !m_HeroData->isUnlocked());
    if (!m_HeroData->isUnlocked()) {
        return;
    }
    setShown(node(), "HeroIcon", true);
    setImage(node(), "HeroIcon", Util::LoadTexture(Define::HeroIconPath + std::to_string(m_HeroID)));
    SetIcon();
}

void HeroUnit::SetIcon() {
    // Stars count from 1 and children from 0, so star 3 shows child 2.
    showOnlyChild(node().at("LevelIcon"), m_HeroData->m_HeroData.m_iStarLv - 1);
}

void HeroUnit::showSelected(bool selected) {
    setShown(node(), "Select", selected);
    // A resize still running would pull against the new one.
    engine::killTweens(node());
    engine::scaleTo(node(), selected ? kSelectedCellScale : glm::vec3(1), kCellGrowSeconds);
}

} // namespace game
