/*
 * Writes two files for the local services: a log that grows by one JSON line per event, and a
 * profile that is rewritten whole at each change. The profile lives in the world and is read on
 * first use; later calls work on that copy, and `write` puts it back on disk. Without a data
 * folder nothing is read or written, and the profile lasts as long as its world.
 */
#include "services/local/local_files.h"

#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kProfileFile = "services.json";

std::filesystem::path dataFile(const char* name) {
    return std::filesystem::path(engine::device().dataFolder) / name;
}

bool keepsFiles() {
    return !engine::device().dataFolder.empty();
}

// Without indentation, the dump holds no line break, which keeps one event to one line. Invalid
// UTF-8 is replaced, where the default would throw.
std::string toLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Whatever lies in the file's place, a link or a pipe, is replaced: never written through, never waited on.
bool writeFile(const std::filesystem::path& path, const std::string& text, bool append) {
    try {
        if (append) {
            engine::appendToFile(path.string(), text);
        } else {
            engine::replaceFile(path.string(), text);
        }
        return true;
    } catch (const std::exception& error) {
        engine::logWarning("Cannot write {}: {}", path.string(), error.what());
        return false;
    }
}

/// Not from the game's seeded stream, which would give two installs the same id.
std::string drawDeviceId() {
    std::random_device device;
    // Four 32-bit draws, each padded to eight digits, always give 32 characters.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

LocalProfile readProfile() {
    const std::string path = dataFile(kProfileFile).string();
    if (!keepsFiles() || !engine::mayExist(path)) {
        return {};
    }
    try {
        const Json json = Json::parse(engine::readWholeFile(path));
        LocalProfile profile;
        // `at` throws for a missing key, so a file that lacks one field counts as damaged, and the
        // half-filled profile is dropped.
        json.at("device_id").get_to(profile.deviceId);
        json.at("best_scores").get_to(profile.bestScores);
        json.at("saved_games").get_to(profile.savedGames);
        return profile;
    } catch (const std::exception& error) {
        engine::logWarning("{} is damaged and starts afresh: {}", kProfileFile, error.what());
        return {};
    }
}

} // namespace

void recordEvent(std::string_view service, const std::string& name, const EventParameters& parameters,
                 std::optional<float> value) {
    if (!keepsFiles()) {
        return;
    }
    Json event{{"service", service}, {"event", name}};
    if (value) {
        event["value"] = *value;
    }
    // Added after the last other field: `ordered_json` stores its members in a vector, and a
    // further insertion could leave this reference dangling.
    Json& fields = event["parameters"] = Json::object();
    for (const EventParameter& parameter : parameters) {
        // Numbers stay numbers and text stays text. Of two parameters with the same name, the
        // later one wins.
        std::visit([&](const auto& held) { fields[parameter.name] = held; }, parameter.value);
    }
    const std::string line = toLine(event);

    const auto path = dataFile("events.jsonl");
    std::error_code error;
    // The size of a regular file only: a link's target is none of the game's business.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
        std::filesystem::file_size(path, error) + line.size() > kEventFileLimit) {
        std::filesystem::rename(path, dataFile("events.old.jsonl"), error);
        // The event is dropped rather than appended to a file that is already full.
        if (error) {
            return;
        }
    }
    writeFile(path, line, true);
}

LocalProfile& LocalProfile::current() {
    auto& profile = engine::world().system<LocalProfile>();
    // An empty id means that nothing has been read yet. If it is still empty afterwards, the file
    // was missing, damaged or without an id, and a new id is drawn and saved at once.
    if (profile.deviceId.empty()) {
        profile = readProfile();
    }
    if (profile.deviceId.empty()) {
        profile.deviceId = drawDeviceId();
        profile.write();
    }
    return profile;
}

bool LocalProfile::write() const {
    if (!keepsFiles()) {
        // Having nowhere to write counts as success, so callers do not report a failure.
        return true;
    }
    const Json json{{"device_id", deviceId}, {"best_scores", bestScores}, {"saved_games", savedGames}};
    return writeFile(dataFile(kProfileFile), toLine(json), false);
}

} // namespace services
