// The whole game, from a save that owns some of everything, and the ways to its progression screens.
#pragma once

#include "game/frame/panels/ui_panel_manager.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"
#include "support/game_test.h"

#include <fstream>

namespace game {

// Base of the progression tests. They act on the game through element paths and read the outcome
// from the screen, from record() or from fighter().
class ProgressionTest : public support::GameTest {
protected:
    void SetUp() override { startAsCollector("en_US"); }

    // May be called again inside a test to begin anew in another language.
    void startAsCollector(const std::string& locale) {
        std::ifstream file(COLLECTOR_SAVE);
        playtest::Options options;
        // Reads the whole save file into the patch.
        options.statePatch = {std::istreambuf_iterator<char>(file), {}};
        options.locale = locale;
        start(options);
        driver().wait(1);
    }

    void restart() {
        // Started without the patch, so the game goes on from its own stored state. That is what
        // lets a test check what survives.
        start();
        driver().wait(1);
    }

    void tap(const std::string& path) { driver().tap(path); }
    static bool shown(const std::string& path) { return playtest::isOnShow(path); }
    static std::string text(const std::string& path) { return playtest::textOf(playtest::shownElement(path)); }

    void openBook(const std::string& tab) {
        showPanel(UIPanelID::ID_HeroBook);
        // Gives the panel a frame to appear before its tab is tapped.
        driver().frame();
        tap("HeroBookPanel/GemEqu/Toggle/" + tab);
    }

    void openBag(const std::string& tab) {
        tap("GamePanel/GS_Fight/FightBtn");
        driver().wait(1);
        tap("GamePanel/FightBag/Ctr/" + tab);
    }

    // The saved side of a hero, while fighter() is the one that runs in the fight. Both
    // dereference their lookup, so the id must belong to a hero that is there.
    static HeroData& record(int heroId = 101) { return *playerCache().findHero(heroId); }
    static Hero& fighter(int heroId = 101) { return *HeroManager::Instance().GetUsingHeroByID(heroId); }

    /// The id and level of each skill, in order.
    using Levels = std::vector<std::pair<int, int>>;
    static Levels levelsOf(const std::vector<SkillCfgData>& skills) {
        Levels levels;
        for (const SkillCfgData& skill : skills) {
            levels.emplace_back(skill.m_iSkillID, skill.m_iLv);
        }
        return levels;
    }
};

} // namespace game
