// The automatic player's hands and memory. The fight runs on and popups come unasked, so a tap that cannot be made is
// no failure here: it returns false, and the errand tries again next time.
#pragma once

#include "playtest/driver.h"

#include <optional>
#include <vector>

namespace playtest {

class Player {
public:
    Player(Driver& driver, std::vector<int> favourites);

    /// False if the element is missing, hidden, covered or disabled, or a guide has taken over.
    bool tap(engine::Node& element);
    bool tap(std::string_view path);

    /// Opens the fight bag at a tab: "HeroTog", "ItemTog", "AlcTog" or "HaTog".
    bool openBag(std::string_view tab);
    /// Taps a button of the battle screen's menu, such as "ShopBtn".
    bool openFromMenu(std::string_view button);
    /// Follows any guide and closes every panel, collecting what they offer, until only the battle screen is left.
    /// Fails if it finds no way back.
    void clearScreen();

    /// Whether it was told to field this hero.
    bool favours(int heroId) const;
    /// Notes the stage, and how long it has lasted.
    void watchStage();
    double secondsAtStage() const;

    void wait(double seconds) { m_driver.wait(seconds); }
    Driver& driver() { return m_driver; }

    /// The stage at which it last took a prestige; 0 before its first.
    int lastRunsEnd = 0;
    /// When it means to challenge the boss that got away, in real seconds.
    std::optional<double> nextChallenge;

private:
    void dismiss(engine::Node& panel);

    Driver& m_driver;
    std::vector<int> m_favourites;
    int m_stage = 0;
    double m_stageBegan = 0;
};

/// A widget of the battle screen by its path below the panel; quicker than `findElement`.
engine::Node& battleWidget(std::string_view path);

} // namespace playtest
