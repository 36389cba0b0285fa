// What a save keeps of the table rows that double as progress. Each is matched to its row by id.
#pragma once

#include <string>

namespace game {

struct ArtifactCacheData {
    int id = 0;
    int level = 0;
    bool deblocking = false;
    bool bIsActive = false;
};

struct TaskCacheData {
    int id = 0;
    std::string rateOfProgress;
    std::string IsGetAward;
};

struct AchievementCacheData {
    int id = 0;
    int isUnderway = 0;
    bool isGetAward = false;
};

struct HolyStoreCacheData {
    int id = 0;
    bool bIsHave = false; ///< Still on sale.
};

} // namespace game
