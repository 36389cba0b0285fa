/*
 * Keeps the list of owned pieces and tells the heroes' carriers when it changes. The carriers are
 * only flagged here; they fetch their skills through `GetSkillsByHeroEquips` at their own next
 * update.
 */
#include "game/unreleased/gear/equip_manager.h"

#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/unreleased/gear/gear_helpers.h"
#include "game/unreleased/gear/prototype_carriers.h"

namespace game {

REGISTER_COMPONENT(EquipManager);

EquipMoreData EquipManager::CreateEquip(int /*boxLevel*/) {
    EquipMoreData piece;
    if (!IsCurEquipsContains(piece)) {
        UpdateHeroEquip(piece.m_BaseData.m_iHeroID);
        m_CurEquipList.push_back(piece);
    }
    return piece;
}

bool EquipManager::IsCurEquipsContains(const EquipMoreData& piece) const {
    // Equality covers the whole record, so two pieces with the same id but different levels are
    // different.
    return std::ranges::count(m_CurEquipList, piece) > 0;
}

std::vector<EquipMoreData> EquipManager::GetHeroCurEquips(int heroId) const {
    std::vector<EquipMoreData> pieces = m_CurEquipList;
    std::erase_if(pieces, [heroId](const EquipMoreData& piece) { return piece.m_BaseData.m_iHeroID != heroId; });
    return pieces;
}

std::vector<SkillCfgData> EquipManager::GetSkillsByHeroEquips(int heroId) const {
    return effectsOf(GetHeroCurEquips(heroId));
}

// As this sets no more than a flag, callers may change the list before or after it within the same
// call.
void EquipManager::UpdateHeroEquip(int heroId) {
    for (const auto& hero : GameCtrl::Instance().m_HeroList) {
        if (auto* carrier = hero->node().findComponent<HeroEquip>(); carrier && hero->m_iHeroID == heroId) {
            carrier->m_bIsUpdateSkills = true;
        }
    }
}

EquipMoreData EquipManager::LoadEquipDataByIDandLV(int id, int level) const {
    return firstOrZero(m_CfgEquipList, [=](const EquipMoreData& piece) {
        return piece.m_BaseData.m_iID == id && piece.m_BaseData.m_iLV == level;
    });
}

// The piece is taken by value because a reference into `m_CurEquipList` would not survive the
// removal below.
bool EquipManager::EquipLvUp(EquipMoreData old) {
    EquipMoreData next = LoadEquipDataByIDandLV(old.m_BaseData.m_iID, old.m_BaseData.m_iLV + 1);
    // The configured piece does not know its wearer, so the hero is carried over, even onto the
    // empty piece that follows the last level.
    next.m_BaseData.m_iHeroID = old.m_BaseData.m_iHeroID;
    removeFirst(m_CurEquipList, old);
    m_CurEquipList.push_back(std::move(next));
    UpdateHeroEquip(old.m_BaseData.m_iHeroID);
    return true;
}

} // namespace game
