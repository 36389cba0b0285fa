/*
 * Reads the command line into the options, runs the game, and turns how it ended into an exit code
 * and a message on the error stream.
 */
#include "desktop/run.h"
#include "engine/base/log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) try {
    desktop::RunOptions options;
    CLI::App command("Fivefold Vigil, an idle battle game", "fivefold");
    command.add_option("--data-dir", options.dataFolder, "Where the save lies (default: $XDG_DATA_HOME/fivefold)")
        ->type_name("DIR");
    command.add_option("--settings", options.settingsFile, "A JSON file whose keys are laid over the build's settings")
        ->type_name("FILE");
    command.set_version_flag("--version", "Fivefold Vigil " FIVEFOLD_VERSION);
    command.failure_message(CLI::FailureMessage::help);
    // Returns from main by itself when parsing stops early, for `--help` and `--version` as for an
    // error, so the game is not started.
    CLI11_PARSE(command, argc, argv);

    if (const std::string notKept = desktop::run(options); !notKept.empty()) {
        std::cerr << "fivefold: your progress was not saved: " << engine::printable(notKept) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "fivefold: " << engine::printable(error.what()) << '\n';
    return EXIT_FAILURE;
}
