// The tasks: one-time rewards for reaching a stage, through which heroes, items, artifacts and slots unlock.
// It holds their rows, which double as the player's progress, and draws them in the mission panel.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/template.h"
#include "game/frame/singleton.h"
#include "game/records/coins_type.h"
#include "game/records/mission_rows.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The values of `TaskData::rateOfProgress`.
inline const std::string kTaskCovered = "0";
inline const std::string kTaskCurrent = "1";
inline const std::string kTaskDone = "2";

bool isClaimed(const TaskData& task);
bool isClaimable(const TaskData& task);
/// The currency of an `item` task; `Null` for a name that is none.
CoinsType currencyOf(const TaskData& task);
/// "Reach stage 12".
std::string goalText(const TaskData& task);
std::string rewardText(const TaskData& task);

class TaskManager : public SingletonMono<TaskManager> {
public:
    engine::TemplateRef m_pfbTask;
    /// 0 gold, 1 and 2 the items 2001 and 2006, 3 to 5 blue, purple and yellow diamonds, 6 to 9 the items 2005 and
    /// 2007 to 2009, 10 a slot.
    std::vector<engine::Sprite> m_sprite;
    /// By stage.
    std::vector<std::shared_ptr<TaskData>> m_listTaskData;
    /// The mission panel's rows, in the same order.
    std::vector<engine::Handle<engine::Node>> m_listObj;

    void configure(engine::Attributes& attributes) override;

    void LanguageData() const;
    void ListTaskDataSort();

    void FoundAllTaskEntry(engine::Node& parent);
    void SetTaskUI(engine::Node& row, std::size_t i) const;
    void UpdateTaskUI() const;

    /// Null for a kind that is no currency.
    engine::Sprite currencyIcon(CoinsType type) const;
    /// Null for a reward that has no picture.
    engine::Sprite rewardIcon(const TaskData& task) const;

    /// Marks the task as claimed and uncovers the next. Null for an unknown or claimed task.
    std::shared_ptr<TaskData> markClaimed(int id);
};

} // namespace game
