/*
 * Decides which tasks can be claimed, words and pictures their rewards, and draws one row for each
 * task. The list must be sorted by stage before the rows are built, because rows and tasks are
 * matched by index and markClaimed takes the neighbour as the next task. Claiming only changes the
 * marks here; the popup hands out the reward and then asks for a redraw. The tables below link the
 * names used in the task data to currencies and to places in m_sprite.
 */
#include "game/economy/missions/task_manager.h"

#include "game/config/language/language_manager.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/economy/economy_helpers.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

struct TaskCurrency {
    std::string_view name;
    CoinsType type;
    std::size_t sprite;
};

// Searched by name in currencyOf and by type in currencyIcon. The last number is a place in
// m_sprite, so a change in the order of the configured sprites must be repeated here.
constexpr auto kTaskCurrencies = std::to_array<TaskCurrency>({
    {"", CoinsType::gold, 0}, // No task pays gold.
    {"diamond", CoinsType::diamond, 3},
    {"ansab", CoinsType::ansab, 4},
    {"spar", CoinsType::spar, 5},
});

struct TaskItem {
    std::string_view id;
    std::size_t sprite;
};

// Pictures for tasks of the function kind: item 2005, for example, uses sprite 6. A task that
// names something else gets no picture.
constexpr auto kTaskItems =
    std::to_array<TaskItem>({{"2001", 1}, {"2006", 2}, {"2005", 6}, {"2007", 7}, {"2008", 8}, {"2009", 9}});
constexpr std::size_t kSlotSprite = 10;

} // namespace

bool isClaimed(const TaskData& task) {
    // Anything but "0" counts as claimed, not just the "1" that markClaimed writes.
    return task.IsGetAward != "0";
}

bool isClaimable(const TaskData& task) {
    // A task of stage 12 can be claimed from a history level of 12 on. rateOfProgress is not
    // asked, so a task whose row is still covered may be claimable as well.
    return !isClaimed(task) && playerCache().m_HistoryLevel >= task.site;
}

CoinsType currencyOf(const TaskData& task) {
    const auto currency = std::ranges::find(kTaskCurrencies, task.itemID, &TaskCurrency::name);
    // A name outside the table gives Null, for which addCurrency credits nothing.
    return currency == kTaskCurrencies.end() || task.itemID.empty() ? CoinsType::Null : currency->type;
}

std::string goalText(const TaskData& task) {
    return filledWith(rowName(task.id), std::to_string(task.site));
}

std::string rewardText(const TaskData& task) {
    // The gap in the text takes the item's name for legendEquip, and the amount for the other
    // kinds.
    return filledWith(rowTips(task.id), task.type == TaskType::legendEquip
                                            ? LanguageManager::Instance().GetDesc(task.itemID).m_Name
                                            : Util::StringSimple(static_cast<float>(task.amount)));
}

REGISTER_COMPONENT(TaskManager);

void TaskManager::configure(engine::Attributes& attributes) {
    m_pfbTask = engine::loadTemplate(attributes.requiredText("row"));
    m_sprite = readSprites(attributes);
}

void TaskManager::LanguageData() const {
    for (const auto& task : m_listTaskData) {
        LinqToXMLAndEncrypt::Instance().addRowTexts(task->id, task->china, task->english);
    }
}

void TaskManager::ListTaskDataSort() {
    // Stable, so tasks of the same stage keep the order they were loaded in.
    std::ranges::stable_sort(m_listTaskData, {}, &TaskData::site);
}

void TaskManager::FoundAllTaskEntry(engine::Node& parent) {
    m_listObj.clear();
    // Claimed tasks get a row too. Leaving one out would shift the later rows against their tasks.
    for (std::size_t i = 0; i < m_listTaskData.size(); ++i) {
        m_listObj.emplace_back(engine::instantiate(m_pfbTask, parent));
    }
    UpdateTaskUI();
}

void TaskManager::SetTaskUI(engine::Node& row, std::size_t i) const {
    const TaskData& task = *m_listTaskData.at(i);
    // In both groups child 0 is the look of an open task and child 1 that of a claimed one.
    showOnlyChild(row.at("bg"), isClaimed(task) ? 1 : 0);
    showOnlyChild(row.at("state"), isClaimed(task) ? 1 : 0);
    setImage(row, "frame", rewardIcon(task));
    setText(row, "award", rewardText(task));
    setText(row, "site", goalText(task));
    setText(row, "Hide/site/Text", std::to_string(task.site));
    setShown(row, "Hide", task.rateOfProgress == kTaskCovered);
}

void TaskManager::UpdateTaskUI() const {
    // Goes by the rows and not by the tasks, so a claim made before the panel has built its rows
    // draws nothing.
    for (std::size_t i = 0; i < m_listObj.size(); ++i) {
        SetTaskUI(*m_listObj[i], i);
    }
}

engine::Sprite TaskManager::currencyIcon(CoinsType type) const {
    const auto currency = std::ranges::find(kTaskCurrencies, type, &TaskCurrency::type);
    // ansab, for example, leads to sprite 4. A type outside the table gives an empty sprite, while
    // a place beyond the configured sprites throws.
    return currency == kTaskCurrencies.end() ? engine::Sprite() : m_sprite.at(currency->sprite);
}

engine::Sprite TaskManager::rewardIcon(const TaskData& task) const {
    switch (task.type) {
    case TaskType::hero:
        return Util::LoadTexture(Define::HeroIconPath + task.itemID);
    case TaskType::item:
        return currencyIcon(currencyOf(task));
    case TaskType::function: {
        const auto item = std::ranges::find(kTaskItems, task.itemID, &TaskItem::id);
        return item == kTaskItems.end() ? engine::Sprite() : m_sprite.at(item->sprite);
    }
    case TaskType::artifact:
        return Util::LoadAllTexture(Define::ArtifactPath, task.itemID);
    // Both kinds open a slot and share one picture.
    case TaskType::legend:
    case TaskType::holy:
        return m_sprite.at(kSlotSprite);
    case TaskType::legendEquip:
        return Util::LoadAllTexture(Define::NewWeaponPath, task.itemID);
    case TaskType::gem:
        return Util::LoadAllTexture(Define::GemIconPath, task.itemID);
    }
    return {};
}

std::shared_ptr<TaskData> TaskManager::markClaimed(int id) {
    const auto task = std::ranges::find(m_listTaskData, id, &TaskData::id);
    // The null result keeps a repeated claim from paying twice, as the caller grants a reward only
    // for the task that it gets back.
    if (task == m_listTaskData.end() || isClaimed(**task)) {
        return nullptr;
    }
    (*task)->rateOfProgress = kTaskDone;
    (*task)->IsGetAward = "1";
    // The next may be done already, if this task is newer than the save.
    if (const auto next = task + 1; next != m_listTaskData.end() && !isClaimed(**next)) {
        (*next)->rateOfProgress = kTaskCurrent;
    }
    return *task;
}

} // namespace game
