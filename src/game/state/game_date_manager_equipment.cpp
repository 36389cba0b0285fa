/*
 * Grants equipment and rolls chests. A chest draws an item and its star, prices it as a duplicate,
 * and only then grants it. A grant puts the item on the hero that its record names, or keeps the
 * better of two and pays yellow diamonds for the other; after that the bonuses are recomputed and
 * the item's skill is applied.
 */
#include "game/state/game_date_manager.h"

#include "engine/base/random.h"
#include "game/config/gear_tables.h"
#include "game/config/table_lookup.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_rules.h"

#include <algorithm>

namespace game {
namespace {

/// A duplicate pays this share of its next star's price.
constexpr float kDuplicateShare = 0.3f;
// EquRepeat quotes a spare of one star from this and not from the table: 100 * 0.3 = 30.
constexpr float kFirstStarPrice = 100;

/// The shop guide's first chest always holds this item.
constexpr int kGuidedItemId = 101001;
// Values of `m_ShopGuide`. Drawing the guided item moves it from 1 to 2, so it is forced only
// once.
constexpr int kGuidedItemDue = 1;
constexpr int kGuidedItemDrawn = 2;

/// A chest avoids showing the same roll twice, but not for ever.
constexpr int kMostDrawsPerItem = 100;

/// A roll of 0 to 99 below `betterFrom` gives `star`, and otherwise one more.
struct ChestStars {
    int quality;
    int star;
    int betterFrom;
};
// With quality 1 a roll of 79 gives one star and 80 gives two, a chance of 20 in 100. With quality
// 2, five rolls in 100 give three stars.
constexpr ChestStars kChestStars[] = {{.quality = 1, .star = 1, .betterFrom = 80},
                                      {.quality = 2, .star = 2, .betterFrom = 95}};

// The table must have a row for this hero and star, as it is read unchecked. A cost of 400 pays
// 120.
float duplicatePayment(int heroId, int star) {
    return kDuplicateShare * static_cast<float>(EquiUpDataCache::Instance().GetEquiLvUpData(heroId, star)->m_iCostOf);
}

} // namespace

void GameDateManager::AddHerpEquiment(int id, int star) {
    AddEquipment(Util::GetEquLvData(id, star));
}

// The order matters: the hero's list must be settled before the bonuses are summed from it. The
// skill comes from the item that was kept, which may not be the one passed in.
void GameDateManager::AddEquipment(const std::shared_ptr<EquData>& item) {
    const std::shared_ptr<EquData> kept = AddFightHeroEquipment(item);
    InitHeroInfo();
    if (kept) {
        AddEquSkill(kept);
    }
}

// Null if the player lacks the item's hero; the item is then neither stored nor paid for.
std::shared_ptr<EquData> GameDateManager::AddFightHeroEquipment(const std::shared_ptr<EquData>& item) {
    const std::shared_ptr<HeroData> hero = m_playerCache.findHero(item->m_iEqHeroID);
    if (!hero) {
        return nullptr;
    }

    const auto owned = std::find_if(hero->m_EquList.begin(), hero->m_EquList.end(),
                                    [&](const auto& other) { return other->m_iEquID == item->m_iEquID; });
    if (owned == hero->m_EquList.end()) {
        hero->m_EquList.push_back(item);
        hero->GetEquAddPer(); // The fielded hero reads the sums as soon as it is told.
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, hero);
        return item;
    }

    // Worked out before the swap below, which overwrites the owned item. Owning two stars and
    // getting three keeps the three and pays for the two; with equal stars the old item stays and
    // the new one pays.
    const int spareStar = std::min((*owned)->m_iEquStarLV, item->m_iEquStarLV);
    if ((*owned)->m_iEquStarLV < item->m_iEquStarLV) {
        *owned = item;
    }
    // Held before the payment, which broadcasts: a listener that changed the list would leave
    // `owned` dangling.
    std::shared_ptr<EquData> kept = *owned;
    AddYeDiamon(duplicatePayment(hero->id(), spareStar));
    return kept;
}

// The skill is offered to all heroes, not only the item's owner, but just the owner is announced,
// and only while in the party.
void GameDateManager::AddEquSkill(const std::shared_ptr<EquData>& item) {
    if (item->m_iAddSkillID == 0) {
        return;
    }
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        for (SkillCfgData& skill : hero->m_NewAllSkillList) {
            HeroData::raiseSkill(skill, *item);
        }
    }

    const std::shared_ptr<HeroData> owner = m_playerCache.findHero(item->m_iEqHeroID);
    if (owner && owner->isInParty()) {
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroSkill, owner);
    }
}

// Quality 0, and any quality that the table lacks, gives one star.
int GameDateManager::RandEquLv(int quality) {
    if (quality == 0) {
        return 1;
    }
    const int roll = engine::random().integer(0, 100);
    for (const ChestStars& chest : kChestStars) {
        if (chest.quality == quality) {
            return roll < chest.betterFrom ? chest.star : chest.star + 1;
        }
    }
    return 1;
}

// Only quotes the price and pays nothing. It must run before the item is granted, or the item
// would count as its own duplicate.
float GameDateManager::EquRepeat(const EquipData& rolled) const {
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        if (const auto owned = findById(hero->m_EquList, &EquData::m_iEquID, rolled.id)) {
            const int spareStar = std::min(owned->m_iEquStarLV, rolled.level);
            return spareStar == 1 ? kFirstStarPrice * kDuplicateShare : duplicatePayment(owned->m_iEqHeroID, spareStar);
        }
    }
    return 0;
}

std::vector<EquipData> GameDateManager::RandEqu(int count, int quality) {
    const auto& table = EquipmentDataCache::Instance().m_EquDataList;
    const auto draw = [&] {
        EquipData roll{.id = table.at(engine::random().index(table.size()))->m_iEquID, .level = RandEquLv(quality)};
        // The guided item falls to the chest's first draw, when `rolls` is still empty, so the
        // repeat check below cannot throw it away.
        if (m_playerCache.m_ShopGuide == kGuidedItemDue) {
            roll.id = kGuidedItemId;
            m_playerCache.m_ShopGuide = kGuidedItemDrawn;
        }
        roll.m_Recyclevalue = EquRepeat(roll);
        return roll;
    };

    std::vector<EquipData> rolls;
    // The size is signed here, so a count of 0 or less grants nothing.
    while (std::ssize(rolls) < count) {
        EquipData roll = draw();
        // The first draw counts as one, which leaves up to 99 more. If the last is still a repeat,
        // it is granted all the same.
        for (int draws = 1; draws < kMostDrawsPerItem && std::find(rolls.begin(), rolls.end(), roll) != rolls.end();
             ++draws) {
            roll = draw();
        }
        rolls.push_back(roll);
        // Granted inside the loop, so that a later roll of the same item is priced against this
        // one.
        AddHerpEquiment(roll.id, roll.level);
    }
    UpdateEquStatAchieve();
    return rolls;
}

// Searches all gear again, with 1 as the least result even when nobody wears any. AddEquipment
// does not call it, so a direct grant leaves the achievement as it was.
void GameDateManager::UpdateEquStatAchieve() {
    int best = 1;
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        for (const auto& item : hero->m_EquList) {
            best = std::max(best, item->m_iEquStarLV);
        }
    }
    m_playerCache.m_achievementRecord.iEquip = best;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
}

} // namespace game
