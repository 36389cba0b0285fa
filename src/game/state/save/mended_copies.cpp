#include "game/state/save/mended_copies.h"

#include "engine/base/durable_file.h"
#include "engine/base/log.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>

namespace game {
namespace {

namespace fs = std::filesystem;

// Past the year 9999 a time no longer fits the name's digits, and a clock that says so is wrong anyway.
constexpr std::int64_t kLastNamedSecond = 253'402'300'799;
// Leaves room in a file name's 255 bytes for the save's name, the time and a number.
constexpr std::size_t kLongestReason = 120;
constexpr int kMostCopiesInASecond = 1'000;

/// Lower-case letters and digits, and a hyphen for anything else: safe in a file name on any system.
std::string slug(std::string_view text) {
    std::string slug;
    for (const char letter : text) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (plain || capital) {
            slug += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-') {
        slug.pop_back();
    }
    return slug;
}

std::string reasonOf(const std::vector<std::string>& kinds) {
    std::string reason;
    for (const std::string& kind : kinds) {
        const std::string part = slug(kind);
        if (part.empty()) {
            continue;
        }
        if (reason.size() + part.size() + 1 > kLongestReason) {
            return reason + "_more";
        }
        reason += (reason.empty() ? "" : "_") + part;
    }
    return reason.empty() ? "mended" : reason;
}

/// The time in the name of one of the game's own copies, as its digits ("20261229230102"), and whether the name is a
/// draft that a kill left behind. Nothing for a name of another form, such as a copy that the player made.
struct OwnCopy {
    std::string time;
    bool isDraft = false;
};

std::optional<OwnCopy> ownCopy(std::string_view name, std::string_view prefix) {
    static const std::regex kOwnForm(R"(([0-9]{8})-([0-9]{6})-[a-z0-9_-]+(\.new)?)");
    std::match_results<std::string_view::const_iterator> parts;
    if (!name.starts_with(prefix) ||
        !std::regex_match(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), parts, kOwnForm)) {
        return std::nullopt;
    }
    return OwnCopy{.time = parts.str(1) + parts.str(2), .isDraft = parts[3].matched};
}

/// The oldest are those whose names say so: a file's time of change may lie. A copy named for a time after the one
/// just made is not the game's (or it was made under a clock that was wrong), and stays out of the count, so that no
/// such name can push out the real copies. The copy just made is never removed.
void removeOldCopies(const fs::path& folder, const std::string& prefix, const std::string& keptName) {
    const std::optional<OwnCopy> kept = ownCopy(keptName, prefix);
    std::vector<std::pair<std::string, fs::path>> copies;
    std::vector<fs::path> drafts;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        const std::string name = entry.path().filename().string();
        const std::optional<OwnCopy> copy = ownCopy(name, prefix);
        if (!copy || name == keptName || copy->time > kept->time || entry.is_symlink(failure) ||
            !entry.is_regular_file(failure)) {
            continue;
        }
        if (copy->isDraft) {
            drafts.push_back(entry.path());
        } else {
            copies.emplace_back(copy->time + name, entry.path());
        }
    }
    std::ranges::sort(copies);
    const auto excess = std::max<std::ptrdiff_t>(std::ssize(copies) - (kMendedCopiesKept - 1), 0);
    for (auto copy = copies.begin(); copy != copies.begin() + excess; ++copy) {
        drafts.push_back(copy->second);
    }
    for (const fs::path& old : drafts) {
        if (!fs::remove(old, failure)) {
            engine::logWarning("Could not remove the old copy {}: {}", old.string(), failure.message());
        }
    }
}

} // namespace

std::string keepMendedCopy(const std::string& savePath, std::string_view bytes, const std::vector<std::string>& kinds,
                           std::int64_t unixSeconds) {
    const fs::path save(savePath);
    const std::string prefix = save.filename().string() + ".mended-";
    const auto when = static_cast<std::time_t>(std::clamp<std::int64_t>(unixSeconds, 0, kLastNamedSecond));
    const std::string name = fmt::format("{}.mended-{:%Y%m%d-%H%M%S}-{}", savePath, fmt::gmtime(when), reasonOf(kinds));
    for (int number = 1; number <= kMostCopiesInASecond; ++number) {
        std::string copy = number == 1 ? name : fmt::format("{}-{}", name, number);
        if (engine::createNewFile(copy, bytes)) {
            removeOldCopies(save.parent_path().empty() ? fs::path(".") : save.parent_path(), prefix,
                            fs::path(copy).filename().string());
            return copy;
        }
    }
    throw std::runtime_error("no unused name for a copy beside " + savePath);
}

} // namespace game
