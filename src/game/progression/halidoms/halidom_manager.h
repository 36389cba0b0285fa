// The fight bag's halidom page: the timed halidoms, the latest on top, and then a cell for every halidom.
// The page must stay active while its tab is closed, because its first frame is what resumes a timed halidom.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace game {

class HalidomUnit;
class TimeHalidomUnit;
struct TimeHalidomData;

class HalidomManager : public engine::Component {
public:
    /// The dressed halidoms, which the player's cap limits. Timed ones don't count.
    int m_CurCount = 0;

    void RemoveTimeHalidomUnit(const TimeHalidomUnit& cell);

    void onStart() override;

private:
    engine::Node& addCell(const std::string& templateName);
    void AddTimeHalidom(const std::shared_ptr<TimeHalidomData>& record);
    void AddHalidomdebris(int id);
    void UpdateHalidomUnitDesc();

    std::vector<engine::Handle<HalidomUnit>> m_halidoms;
    std::vector<engine::Handle<TimeHalidomUnit>> m_TimeHalidoms;
};

} // namespace game
