/*
 * Reads the output folder and the wanted sheets from the command line and runs the drawing
 * function of each name in turn. One request is shared by all of them, and only its name changes
 * between calls.
 */
#include "gallery/sheets.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

// The function-level try turns any standard exception, such as a folder that cannot be created,
// into one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
    const std::map<std::string, void (*)(const gallery::Request&)> sheets{{"fighters", gallery::drawFighters},
                                                                          {"effects", gallery::drawEffects},
                                                                          {"sceneries", gallery::drawSceneries},
                                                                          {"icons", gallery::drawIcons},
                                                                          {"panels", gallery::drawPanels}};
    std::filesystem::path folder;
    std::vector<std::string> wanted{"fighters", "effects", "sceneries", "icons", "panels"};
    gallery::Request request{.tourFolder = FIVEFOLD_TOURS};
    CLI::App command("Renders contact sheets of Fivefold Vigil's art, without a display", "gallery");
    command.add_option("OUT_DIR", folder, "Where the pictures go")->required();
    // The check accepts only keys of the map, so the `at` below finds every name given here. The
    // defaults in `wanted` must be kept in step with the map by hand.
    command.add_option("SHEETS", wanted, "Which of them (default: all)")->check(CLI::IsMember(sheets));
    command.add_option("--tour", request.tour, "Only the panels of this tour")->type_name("NAME");
    command.add_option("--width", request.screenWidth, "Of each panel's screenshot")->check(CLI::Range(405, 1080));
    command.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(command, argc, argv);

    std::filesystem::create_directories(folder);
    for (const std::string& name : wanted) {
        // The name is a path without an ending: "out/icons" becomes "out/icons-1.png" once a
        // contact sheet adds its page number.
        request.name = folder / name;
        sheets.at(name)(request);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
}
