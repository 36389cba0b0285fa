// What a load had to change in a save before it could be played: a dropped row, a clamped number, a merged repeat,
// a key filled with its default. A save that needed any mend is kept as it was read, since a later version of the
// game may know what this one dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveMends {
public:
    /// Logs `detail` as a warning. `kind` says in a few plain words what was mended ("unknown gem", "repeated item");
    /// the kinds name the copy that is kept.
    void note(std::string_view kind, std::string_view detail);

    bool empty() const { return m_count == 0; }
    int count() const { return m_count; }
    /// Each kind once, in the order in which it was first noted.
    const std::vector<std::string>& kinds() const { return m_kinds; }

private:
    std::vector<std::string> m_kinds;
    int m_count = 0;
};

} // namespace game
