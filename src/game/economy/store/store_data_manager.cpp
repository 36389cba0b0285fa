/*
 * Answers price and unlock questions from the loaded tables, draws random rows for rewards, and
 * deals the holy store's offers. A deal first rolls how many cells each kind gets, then walks the
 * kinds in random order while one running index moves through `m_listSingleHoly`. `Shuffle`
 * supplies the randomness for the order of kinds and for the rows within a kind. The cells must
 * already be in the list before offers are restored or dealt.
 */
#include "game/economy/store/store_data_manager.h"

#include "engine/base/parse.h"
#include "engine/engine.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/economy/store/single_holy.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

constexpr int kFirstHalidomDebrisRow = 1023;
constexpr std::array kSubstituteItemRows{1040, 1041, 1042};

bool isComplete(const std::shared_ptr<HalidomData>& halidom) {
    return halidom->m_CurHadebrisDataCount >= halidom->m_MaxHaDebrisCount;
}

// An empty list throws: `Shuffle(0)` returns no places, so `at(0)` is out of range.
HolyData pickHolyRow(const std::vector<HolyData>& rows) {
    return rows.at(StoreDataManager::Shuffle(static_cast<int>(rows.size())).at(0));
}

/// How many of the twelve cells each `HolyType` gets. Items fill what the others leave.
std::array<int, static_cast<std::size_t>(HolyType::Length)> rollHolyGroups(int bestStage, FunUnlockData unlocks) {
    // The engine's upper bound is exclusive, hence the added one: `between(1, 3)` gives 1, 2 or 3.
    const auto between = [](int low, int high) { return engine::random().integer(low, high + 1); };
    const bool hasRunes = bestStage >= unlocks.legend;
    const int legends = hasRunes ? between(1, 3) : 0;
    const int debris = hasRunes && bestStage >= unlocks.holy ? between(2, 3) : 0;
    const int gems = between(1, 2);
    const int yellow = between(1, 2);
    const int purple = between(1, 2);
    // Cannot go negative: the highest rolls leave 12 - 3 - 3 - 2 - 2 - 2 = 0 items. Without runes
    // and debris, 6 to 9 cells are left. Raising a range above needs this sum checked again.
    const int items = StoreDataManager::kHolyCellCount - legends - debris - gems - yellow - purple;
    // The order must follow the values of `HolyType`, because `UpdateHolyStoreItem` casts each
    // position back to a kind.
    return {legends, debris, gems, yellow, purple, items};
}

} // namespace

REGISTER_COMPONENT(StoreDataManager);

void StoreDataManager::configure(engine::Attributes& attributes) {
    m_pfbIcon = engine::loadTemplate(attributes.requiredText("rewardCell"));
    m_pfbDebris = engine::loadTemplate(attributes.requiredText("holyCell"));
    m_spar = engine::loadSprite(attributes.requiredText("spar"));
    m_sprite = readSprites(attributes);
}

void StoreDataManager::LanguageData() const {
    for (const AdvertisingData& row : m_listAdvertisingData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(row.id, row.china, row.english);
    }
}

void StoreDataManager::LanguageData2() const {
    for (const auto& row : m_listStorePopupData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(row->id, row->china, row->english);
    }
}

void StoreDataManager::LanguageData3() const {
    for (const HolyData& row : m_listHolyData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(row.id, row.chinese, row.english);
    }
}

void StoreDataManager::LanguageData4() const {
    for (const DragonPopupData& row : m_listDragonPopupData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(row.id, row.chinese, row.english);
    }
}

float StoreDataManager::ADGetGoldFunc() {
    return stageGold(playerCache().m_iCurLevel);
}

float StoreDataManager::ADGetMysteryStoneFunc() {
    return stagePurpleDiamonds(playerCache().m_iCurLevel);
}

float StoreDataManager::ADGetYellowStoneFunc() {
    return stageYellowDiamonds(playerCache().m_iCurLevel);
}

int StoreDataManager::priceOf(StorePopupType type) const {
    const auto row = std::ranges::find(m_listStoreData, type, &StoreData::type);
    // A missing row and a price text that is not a number both end as an empty value, and so in
    // the same error.
    const auto price = row == m_listStoreData.end() ? std::nullopt : engine::parseInt((*row)->price);
    if (!price) {
        throw std::runtime_error(fmt::format("the Store table has no price for box type {}", static_cast<int>(type)));
    }
    return *price;
}

HolyData StoreDataManager::RandomHolyDebris() const {
    const std::vector<HolyData> all = holyRowsOf(HolyType::Debris);
    std::vector<HolyData> needed = all;
    // Rows of an unknown halidom are dropped along with the complete ones. If none remain, the
    // pick falls back to all debris, so the result may belong to a complete halidom.
    std::erase_if(needed, [](const HolyData& row) {
        const auto halidom = GameDateManager::Instance().GetHalidomData(row.itemID);
        return !halidom || isComplete(halidom);
    });
    return pickHolyRow(needed.empty() ? all : needed);
}

HolyData StoreDataManager::drawDebrisGift() const {
    constexpr int kFirstHalidomPercent = 40;
    HolyData row = RandomHolyDebris();
    // The roll happens only when some halidom is complete. It then replaces the random row in 40
    // of 100 cases; the random row may also be that same one, so its real share can be higher.
    if (std::ranges::any_of(playerCache().m_halidomDataList, isComplete) &&
        engine::random().integer(0, 100) < kFirstHalidomPercent) {
        row = GetHolyData();
    }
    return row;
}

HolyData StoreDataManager::GetHolyData() const {
    return holyRowOrBlank(kFirstHalidomDebrisRow);
}

HolyData StoreDataManager::RandomLegend() const {
    return pickHolyRow(holyRowsOf(HolyType::Legend));
}

HolyData StoreDataManager::RandomItem() const {
    return pickHolyRow(holyRowsOf(HolyType::Item));
}

HolyData StoreDataManager::GetNewHolyItem() const {
    return holyRowOrBlank(kSubstituteItemRows.at(engine::random().index(kSubstituteItemRows.size())));
}

ItemUnlocks StoreDataManager::GetItemUnlock() {
    // Starts all false, so an item without a matching function task stays locked. If several tasks
    // name one item, the last in the list decides.
    ItemUnlocks unlocked{};
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        for (std::size_t i = 0; i < kTaskLockedItems.size(); ++i) {
            if (task->type == TaskType::function && engine::parseInt(task->itemID) == kTaskLockedItems[i]) {
                unlocked[i] = task->rateOfProgress == kTaskDone;
            }
        }
    }
    return unlocked;
}

// Mixes 0 to 29, then erases what is too large, which keeps the rest in mixed order. For 6, the 24
// values from 6 up go and 0 to 5 remain; for 40, nothing goes and ten zeros are appended. A
// negative `num` gives an empty list.
std::vector<int> StoreDataManager::Shuffle(int num) {
    std::vector<int> order(30);
    std::iota(order.begin(), order.end(), 0);
    for (int& value : order) {
        std::swap(value, order[engine::random().index(order.size())]);
    }
    std::erase_if(order, [num](int value) { return value >= num; });
    order.resize(static_cast<std::size_t>(std::max(num, 0)));
    return order;
}

void StoreDataManager::InitHolyStoreItem() {
    const std::vector<HolyStoreCacheData>& saved = playerCache().m_listHolyStoreCacheData;
    const auto hasRow = [this](const HolyStoreCacheData& offer) { return findHolyRow(offer.id) != nullptr; };
    // One saved id that the table no longer has discards the whole saved set, sold marks included.
    if (saved.size() != m_listSingleHoly.size() || !std::ranges::all_of(saved, hasRow)) {
        UpdateHolyStoreItem();
        return;
    }
    for (std::size_t cell = 0; cell < saved.size(); ++cell) {
        m_listSingleHoly[cell]->m_holyUnit = {holyRowOrBlank(saved[cell].id), saved[cell].bIsHave};
    }
}

void StoreDataManager::UpdateHolyStoreItem() {
    const auto groups = rollHolyGroups(playerCache().m_HistoryLevel, m_funUnlockData);
    int index = 0;
    // The counts add up to twelve, so `index` ends just past the last cell.
    for (const int kind : Shuffle(static_cast<int>(groups.size()))) {
        SetHolyStoreItem(static_cast<HolyType>(kind), groups.at(kind), index);
    }
}

void StoreDataManager::SetHolyStoreItem(HolyType holyType, int num, int& index) {
    const std::vector<HolyData> rows = holyRowsOf(holyType);
    const std::vector<int> order = Shuffle(static_cast<int>(rows.size()));
    const bool repeats = holyType == HolyType::Spar || holyType == HolyType::Ansab;
    // Spar and ansab cells all repeat one drawn row, while the other kinds take a new place in
    // `order` for each cell. A kind with fewer rows than `num` therefore throws at `at`, as three
    // legends from two rows would.
    for (int i = 0; i < num; ++i) {
        m_listSingleHoly.at(index++)->m_holyUnit = {rows.at(order.at(repeats ? 0 : i)), true};
    }
}

// The pointer leads into `m_listHolyData` and is invalid once that vector changes.
const HolyData* StoreDataManager::findHolyRow(int id) const {
    const auto row = std::ranges::find(m_listHolyData, id, &HolyData::id);
    return row == m_listHolyData.end() ? nullptr : &*row;
}

HolyData StoreDataManager::holyRowOrBlank(int id) const {
    const HolyData* row = findHolyRow(id);
    return row ? *row : HolyData{};
}

std::vector<HolyData> StoreDataManager::holyRowsOf(HolyType type) const {
    std::vector<HolyData> rows;
    std::ranges::copy_if(m_listHolyData, std::back_inserter(rows),
                         [type](const HolyData& row) { return row.type == type; });
    return rows;
}

} // namespace game
