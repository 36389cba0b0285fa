/*
 * Rolls gems, assigns them to heroes and replaces them. A roll draws skill ids from the distinct
 * list made by `GetTotalGemSkillIDs` and copies the matching configured skills into the gem. Every
 * change of wearer goes through `UsingGem`, which edits the owned gem in place, flags the carriers
 * of both heroes and then has the suits worked out again.
 */
#include "game/unreleased/gear/gem_manager.h"

#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_suit.h"
#include "game/heroes/hero.h"
#include "game/unreleased/gear/gear_helpers.h"
#include "game/unreleased/gear/prototype_carriers.h"
#include "game/unreleased/gear/suit_manager.h"

namespace game {
namespace {

constexpr int kFirstGemCreateId = 100'000'000;
constexpr int kSkillsPerGem = 3;
constexpr int kGemColours = 7;

/// Which of a gem's draws is the first that must differ from those before it, for a roll below 10000.
int firstDistinctDraw(int roll) {
    // Draws count from 0. A result of 1 makes all three differ, 2 lets the first two match but not
    // the third, and 3 lies past the last draw, so nothing is ruled out.
    if (roll <= 6000) {
        return 1;
    }
    return roll <= 9500 ? 2 : kSkillsPerGem;
}

} // namespace

REGISTER_COMPONENT(GemManager);

// Runs at start, so call it again if `m_ListCurGemSkills` is filled or changed later.
void GemManager::GetTotalGemSkillIDs() {
    m_CfgGemSkillIDs.clear();
    for (const SkillCfgData& skill : m_ListCurGemSkills) {
        if (std::ranges::count(m_CfgGemSkillIDs, skill.m_iCfgID) == 0) {
            m_CfgGemSkillIDs.push_back(skill.m_iCfgID);
        }
    }
}

std::vector<int> GemManager::drawSkillIds() const {
    const int firstDistinct = firstDistinctDraw(engine::random().integer(0, 10000));
    std::vector<int> drawn;
    for (int draw = 0; draw < kSkillsPerGem; ++draw) {
        std::vector<int> choices = m_CfgGemSkillIDs;
        if (draw >= firstDistinct) {
            std::erase_if(choices, [&](int id) { return std::ranges::count(drawn, id) > 0; });
        }
        // With two configured ids and a roll of 5000, the third draw has nothing left, so the gem
        // gets two skills. With no ids at all it gets none.
        if (!choices.empty()) {
            drawn.push_back(choices[engine::random().index(choices.size())]);
        }
    }
    return drawn;
}

Gem GemManager::Create(int /*level*/) {
    Gem gem;
    // An id that was drawn twice adds its skills twice.
    for (const int id : drawSkillIds()) {
        std::ranges::copy_if(m_ListCurGemSkills, std::back_inserter(gem.m_EffectList),
                             [id](const SkillCfgData& skill) { return skill.m_iSkillID == id; });
    }
    gem.m_iCreateID = GetCreateID();
    // The upper bound is exclusive, so the types run from 1 to 7.
    gem.m_iGemType = engine::random().integer(1, kGemColours + 1);
    m_NewGem = gem;
    return gem;
}

int GemManager::GetCreateID() const {
    return drawCreateId(kFirstGemCreateId, m_CurGemList, &Gem::m_iCreateID);
}

void GemManager::RebuildGem(const Gem& old) {
    // `old` may be an element of the list.
    const int oldId = old.m_iCreateID;
    // The old gem is still in the list here, so the new one cannot draw the same create id.
    Gem fresh = Create(old.m_iGemID);
    TakeOutGem(oldId);
    // The gem is looked up afresh because `TakeOutGem` has just changed its hero and position; a
    // copy from before would not compare equal and nothing would be removed.
    removeFirst(m_CurGemList, GetCurGemByCreateID(oldId));
    m_CurGemList.push_back(std::move(fresh));
}

std::vector<Gem> GemManager::GetHeroGemByHeroID(int heroId) const {
    std::vector<Gem> gems = m_CurGemList;
    std::erase_if(gems, [heroId](const Gem& gem) { return gem.m_iHeroID != heroId; });
    return gems;
}

std::vector<SkillCfgData> GemManager::GetHeroGemSkillsByHeroID(int heroId) const {
    return effectsOf(GetHeroGemByHeroID(heroId));
}

Gem GemManager::GetCurGemByCreateID(int createId) const {
    return firstOrZero(m_CurGemList, [createId](const Gem& gem) { return gem.m_iCreateID == createId; });
}

void GemManager::UsingGem(int createId, int heroId, int position) {
    const auto gem = std::ranges::find(m_CurGemList, createId, &Gem::m_iCreateID);
    if (gem == m_CurGemList.end()) {
        return;
    }
    gem->m_iGemPos = position;
    // The exchange stores the new wearer and returns the previous one. When a gem goes from hero 2
    // to hero 5, both are flagged, so hero 2 loses its skills.
    UpdateHeroGem(std::exchange(gem->m_iHeroID, heroId));
    UpdateHeroGem(heroId);
    // This comes last, when the list already shows the new wearer.
    SuitManager::Instance().GetAllHeroSuits();
}

void GemManager::UpdateHeroGem(int heroId) {
    for (const auto& hero : GameCtrl::Instance().m_HeroList) {
        if (hero->m_iHeroID != heroId) {
            continue;
        }
        hero->m_Suit->m_bIsUpdateSkills = true;
        // A hero may lack a `HeroGem`, whereas `m_Suit` is used without a test and must be set.
        if (auto* carrier = hero->node().findComponent<HeroGem>()) {
            carrier->m_bIsUpdateSkills = true;
        }
    }
}

int GemManager::NewGemSkillID(int index, int cfgId) {
    // Index 2 of skill 1234 gives 21234, so ids stay distinct while configured ids are below
    // 10000.
    return numberedSkillId(index, cfgId);
}

} // namespace game
