#include "desktop/settings.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "game/state/net/time_server.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

namespace {

/// The flags, which the command line and a script's "#!" line share.
struct Flags {
    playtest::Options options;
    std::string stateFile;

    /// Files are named from `folder`.
    void declareIn(CLI::App& app, const std::filesystem::path& folder) {
        const auto inFolder = [folder](const std::string& file) { return (folder / file).string(); };
        app.add_option("--data-dir", options.dataFolder, "Where the save lies (default: a fresh temporary folder)")
            ->type_name("DIR");
        app.add_option("--settings", options.settingsFile, "A JSON file laid over the build's settings")
            ->type_name("FILE")
            ->transform(inFolder);
        app.add_option("--state", stateFile, "A JSON Patch applied to a new game's save")
            ->type_name("FILE")
            ->transform(inFolder);
        app.add_option("--seed", options.seed, "Seeds the game's chance")->type_name("N");
        app.add_option("--clock", options.clock, "What the server clock reads at the start")
            ->type_name("UNIX_SECONDS")
            // An empty number would be read as 0.
            ->check([](const std::string& text) { return text.empty() ? "a number of seconds is needed" : ""; });
        app.add_option("--locale", options.locale, "The system's language, such as zh_CN")->type_name("NAME");
        app.add_flag("--allow-faults", options.allowFaults, "Go on after a fault");
    }

    void readFirstLineOf(const std::filesystem::path& script) {
        std::ifstream file(script);
        if (std::string line; std::getline(file, line) && line.starts_with("#!")) {
            CLI::App app;
            declareIn(app, script.parent_path());
            try {
                app.parse(line.substr(2));
            } catch (const CLI::ParseError& error) {
                throw playtest::Failure(script.string() + ":1: " + error.what());
            }
        }
    }
};

/// Our own time server falls silent on a time that its replies cannot carry, so the run must stay within them: the
/// start, and a day on. The number is checked as read, in whatever way it was written.
void requireTellable(std::int64_t clock) {
    constexpr std::int64_t kDay = 86'400;
    if (clock > std::numeric_limits<std::int64_t>::max() - kDay || !game::TimeServer::canTell(clock) ||
        !game::TimeServer::canTell(clock + kDay)) {
        throw playtest::Failure(fmt::format("--clock: a time reply cannot carry {} and the day after it", clock));
    }
}

void play(Flags flags, std::istream& script, const std::string& name) {
    requireTellable(flags.options.clock);
    if (!flags.stateFile.empty()) {
        flags.options.statePatch = desktop::readJsonFile(flags.stateFile);
    }
    playtest::Driver driver(flags.options);
    playtest::runScript(driver, script, name, std::cout);
    driver.quit();
    // As for the game itself, even when faults are let go by.
    if (const std::string& notKept = engine::device().progressNotKept; !notKept.empty()) {
        throw playtest::Failure("your progress was not saved: " + notKept);
    }
}

} // namespace

int main(int argc, char** argv) try {
    Flags flags;
    std::string script;
    CLI::App command("Plays Fivefold Vigil from a script, without a display; see docs/testing.md", "playtest");
    flags.declareIn(command, {});
    command.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    command.set_version_flag("--version", "playtest " FIVEFOLD_VERSION);
    command.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(command, argc, argv);

    if (script == "-") {
        play(flags, std::cin, "stdin");
        return EXIT_SUCCESS;
    }
    std::ifstream file(script);
    if (!file || std::filesystem::is_directory(script)) {
        throw playtest::Failure(script + " cannot be read");
    }
    flags.readFirstLineOf(script);
    // Once more, because the command line wins over the script's flags.
    command.parse(argc, argv);
    play(flags, file, script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << engine::printable(error.what()) << '\n';
    return EXIT_FAILURE;
}
