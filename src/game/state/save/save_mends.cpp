/*
 * Logs and counts each mend but lists its kind only the first time, so `count()` may exceed
 * `kinds().size()`.
 */
#include "game/state/save/save_mends.h"

#include "engine/base/log.h"

#include <algorithm>

namespace game {

void SaveMends::note(std::string_view kind, std::string_view detail) {
    engine::logWarning("{}", detail);
    ++m_count;
    if (std::ranges::find(m_kinds, kind) == m_kinds.end()) {
        m_kinds.emplace_back(kind);
    }
}

} // namespace game
