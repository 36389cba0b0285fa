/*
 * Turns a hero's gems into suits and the suits into skills. `GetAllHeroSuits` has to run first: it
 * fills `m_DictHeroSuit` from the gems that `GemManager` reports, and `GetSuitSkillsbyHeroID`
 * reads only that map. Each suit found there then goes through `m_CfgSuitList`, by gem count and
 * type to a suit id, and by that id to a skill. The suits hold copies of the gems, so a later
 * change of gems shows only after another `GetAllHeroSuits`.
 */
#include "game/unreleased/gear/suit_manager.h"

#include "engine/base/log.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "game/unreleased/gear/gear_helpers.h"
#include "game/unreleased/gear/gem_manager.h"

namespace game {
namespace {

/// The sizes of the configured suits whose skills that many gems earn.
std::vector<int> earnedSuitSizes(std::size_t gems) {
    // The largest limit is tested first, since six gems would pass the smaller tests too. Five
    // gems earn only size 4, and three only size 2.
    if (gems >= 6) {
        return {2, 4};
    }
    if (gems >= 4) {
        return {4};
    }
    if (gems >= 2) {
        return {2};
    }
    return {};
}

} // namespace

REGISTER_COMPONENT(SuitManager);

int SuitManager::GetSuitID(int count, int type) const {
    const auto fits = [=](const GemSuit& suit) { return suit.m_iGemCount == count && suit.m_iGemType == type; };
    return firstOrZero(m_CfgSuitList, fits).m_iGemSuitID;
}

SkillCfgData SuitManager::GetSuitSkillDataBySuitID(int suitId) const {
    const GemSuit suit = firstOrZero(m_CfgSuitList, [=](const GemSuit& row) { return row.m_iGemSuitID == suitId; });
    // Only the first effect of a suit counts. A suit without effects gives the same empty record
    // as an unknown id.
    return suit.m_EffectList.empty() ? SkillCfgData() : suit.m_EffectList.front().ownCopy();
}

SkillCfgData SuitManager::GetSuitSkillDataByGemCountAndType(int count, int type) const {
    const int suitId = GetSuitID(count, type);
    SkillCfgData skill = suitId > 0 ? GetSuitSkillDataBySuitID(suitId) : SkillCfgData();
    // One test catches each kind of miss: no suit of that size and type, or a suit without an
    // effect. The caller still gets the record, with skill id 0.
    if (skill.m_iSkillID == 0) {
        engine::logError("套装技能获取错误");
    }
    return skill;
}

std::vector<GemSuit> SuitManager::FindSuitInHeroGems(const std::vector<Gem>& gems) {
    std::vector<GemSuit> suits;
    for (const Gem& worn : gems) {
        // `back()` is reached only inside the loop, so an empty list is fine. The last gem is told
        // apart by its address, not its value, because another gem may equal it.
        if (worn.m_iHeroID <= 0 || &worn == &gems.back() || worn.m_iGemType != gems.back().m_iGemType) {
            continue;
        }
        // The worn gem leads its own suit and the others of its type follow in list order, the
        // last gem among them.
        GemSuit suit{.m_iGemType = worn.m_iGemType, .m_GemsList = {worn}};
        std::ranges::copy_if(gems, std::back_inserter(suit.m_GemsList),
                             [&](const Gem& other) { return &other != &worn && other.m_iGemType == worn.m_iGemType; });
        suits.push_back(std::move(suit));
    }
    return suits;
}

void SuitManager::GetAllHeroSuits() {
    // Heroes that have left the field or lost their suits must not keep an old entry.
    m_DictHeroSuit.clear();
    for (const auto& hero : GameCtrl::Instance().m_HeroList) {
        auto suits = FindSuitInHeroGems(GemManager::Instance().GetHeroGemByHeroID(hero->m_iHeroID));
        if (!suits.empty()) {
            m_DictHeroSuit[hero->m_iHeroID] = std::move(suits);
        }
    }
}

std::vector<SkillCfgData> SuitManager::GetSuitSkillsbyHeroID(int heroId) const {
    const auto suits = m_DictHeroSuit.find(heroId);
    if (suits == m_DictHeroSuit.end()) {
        return {};
    }
    std::vector<SkillCfgData> skills;
    for (const GemSuit& suit : suits->second) {
        // A suit of six gems adds two skills, for sizes 2 and 4; one of a single gem adds none.
        for (const int size : earnedSuitSizes(suit.m_GemsList.size())) {
            skills.push_back(GetSuitSkillDataByGemCountAndType(size, suit.m_iGemType));
        }
    }
    return skills;
}

int SuitManager::NewSuitSkillID(int index, int cfgId) {
    return numberedSkillId(index, cfgId);
}

} // namespace game
