/*
 * Walks each chosen tour script once per locale, gathers screenshots on contact sheets and flaws
 * in one shared record, and fails with the whole list at the end. drawPanels picks the scripts and
 * builds a Tour for each pairing of script and locale. A Tour owns its driver and sheet but only
 * borrows the Findings, so results add up across walks. Panels leave the unseen set in look alone:
 * one that a script opens without a look while it is shown still counts as unseen.
 */
#include "desktop/data_folder.h"
#include "desktop/settings.h"
#include "engine/engine.h"
#include "gallery/contact_sheet.h"
#include "gallery/inspection.h"
#include "gallery/sheets.h"
#include "game/frame/define.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/shell/ui_new_hint_panel.h"
#include "playtest/script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace gallery {
namespace {

namespace fs = std::filesystem;

// The default screen width of 405 gives 2160 / 405 = 5 columns, since the integer division drops
// the remainder.
constexpr int kPageWidth = 2160;
constexpr std::array kLocales{"en_US", "zh_CN"};
/// Their code is in game/unreleased, which the game does not link.
constexpr std::array<std::string_view, 5> kPrototypePanels{"AchievementPanel", "AlchemyPanel", "ClotherPanel",
                                                           "HeroEquPanel", "HeroFightPanel"};

/// What all tours together have found.
struct Findings {
    // A set, so a flaw met in both languages or in several tours is reported once, and the report
    // comes out sorted.
    std::set<std::string> flaws;
    /// By the names of their templates.
    std::set<std::string> unseenPanels;
};

// filename() would keep an extension, whereas livePanels takes the stem, so the two agree for
// template paths that carry none.
std::string panelName(std::string_view templatePath) {
    return fs::path(templatePath).filename();
}

// Files that differ only in their last extension give one name, since stem() drops it and the set
// holds no duplicates.
std::set<std::string> livePanels() {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(fs::path(desktop::contentFolder()) / "Brask/UIPanelPrefab")) {
        if (const std::string name = file.path().stem(); std::ranges::count(kPrototypePanels, name) == 0) {
            names.insert(name);
        }
    }
    return names;
}

// Searches the ids from 0 up to and including the last one, and the first match wins. look calls
// this for the unseen names too, so a prefab in the live folder needs an id here or a place in
// kPrototypePanels; otherwise the exception ends the run.
game::UIPanelID panelId(std::string_view name) {
    for (int number = 0; number <= static_cast<int>(game::kLastPanelID); ++number) {
        const auto id = static_cast<game::UIPanelID>(number);
        if (panelName(game::UIPrefabPath::getUIPrefabPath(id)) == name) {
            return id;
        }
    }
    throw playtest::Failure("there is no such panel");
}

/// The patches that a tour's first line names, one after the other.
std::string statePatchOf(const fs::path& tour) {
    std::ifstream file(tour);
    std::string line;
    if (!std::getline(file, line) || !line.starts_with("#!")) {
        return {};
    }
    // A first line "#!a.json b.json" gives one array with the operations of a.json, then those of
    // b.json, both found beside the tour. Order matters, as a later operation works on what the
    // earlier ones left. Each file must hold an array itself, because its elements are inserted
    // one by one.
    nlohmann::json patch = nlohmann::json::array();
    for (playtest::Arguments names(std::string_view(line).substr(2)); !names.empty();) {
        const auto part = nlohmann::json::parse(desktop::readJsonFile(tour.parent_path() / names.word()));
        patch.insert(patch.end(), part.begin(), part.end());
    }
    return patch.dump();
}

/// One walk through the screens in one language; docs/testing.md lists the commands that it adds to a script's.
class Tour {
public:
    // With the request name "panels", the file shop.tour and the locale zh_CN, the sheet is called
    // "panels-shop-zh".
    Tour(const fs::path& file, std::string_view locale, const Request& request, Findings& findings)
        : m_file(file), m_findings(findings),
          m_driver({.statePatch = statePatchOf(file), .locale = std::string(locale)}),
          m_sheet(m_driver, fmt::format("{}-{}-{}", request.name, file.stem().string(), locale.substr(0, 2)),
                  {.cellWidth = request.screenWidth, .columns = kPageWidth / request.screenWidth, .rows = 2}) {}

    // The lines run against one driver, so each starts from the screen that the line before it
    // left.
    void walk() {
        std::ifstream script(m_file);
        playtest::forEachLine(script, m_file.filename().string(), [this](std::string_view line) { run(line); });
        m_sheet.finishPage();
    }

private:
    void run(std::string_view line) {
        playtest::Arguments arguments(line);
        const std::string_view command = arguments.word();
        if (command == "look") {
            look(std::string(arguments.rest()));
        } else if (command == "open") {
            game::showPanel(panelId(arguments.word()));
        } else if (command == "hint") {
            game::showFeatureHint(static_cast<game::HintType>(engine::toInt(arguments.amount())));
        } else if (command == "reload") {
            engine::world().loadScene(game::kLoaderScene);
        } else {
            // Takes the whole line, not the remaining arguments, because the command word has
            // already been read from those.
            playtest::runCommand(m_driver, line, std::cout);
        }
    }

    void look(const std::string& caption) {
        // Lets the commands before this one take effect on screen before the picture is drawn.
        m_driver.frame();
        m_sheet.add(caption, engine::kScreenBox, [this](engine::DrawList& list) { m_driver.application().draw(list); });
        for (std::string& flaw : flawsOnScreen()) {
            m_findings.flaws.insert(std::move(flaw));
        }
        if (game::UIPanelManager::Exists()) {
            std::erase_if(m_findings.unseenPanels, [](const std::string& name) {
                return game::UIPanelManager::Instance().isShown(panelId(name));
            });
        }
    }

    fs::path m_file;
    Findings& m_findings;
    // Must stay declared before the sheet, whose initialiser uses it.
    playtest::Driver m_driver;
    ContactSheet m_sheet;
};

} // namespace

void drawPanels(const Request& request) {
    // Sorted by path, so the tours run in the same order whatever order the folder lists them in.
    std::set<fs::path> tours;
    for (const auto& file : fs::directory_iterator(request.tourFolder)) {
        if (file.path().extension() == ".tour" && (request.tour.empty() || file.path().stem() == request.tour)) {
            tours.insert(file.path());
        }
    }
    if (tours.empty()) {
        throw playtest::Failure("there is no such tour in " + request.tourFolder);
    }

    // With a single tour named, the set starts empty, so panels that it does not reach are not
    // held against it.
    Findings findings{.unseenPanels = request.tour.empty() ? livePanels() : std::set<std::string>()};
    for (const fs::path& tour : tours) {
        for (const char* locale : kLocales) {
            // The temporary dies at the end of the statement, so one tour's driver is gone before
            // the next is built.
            Tour(tour, locale, request, findings).walk();
        }
    }
    for (const std::string& panel : findings.unseenPanels) {
        findings.flaws.insert(panel + ": no tour looks at it");
    }
    if (!findings.flaws.empty()) {
        throw playtest::Failure(fmt::format("the panels have flaws:\n{}", fmt::join(findings.flaws, "\n")));
    }
}

} // namespace gallery
