/// The automatic player's hands. The fight runs on and popups come unasked, so a tap that cannot be made is no
/// failure here: it returns false, and the errand tries again next time.
#pragma once

#include "playtest/driver.h"

namespace playtest {

class Player {
public:
    explicit Player(Driver& driver) : m_driver(driver) {}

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

    void wait(double seconds) { m_driver.wait(seconds); }
    Driver& driver() { return m_driver; }

private:
    void dismiss(engine::Node& panel);

    Driver& m_driver;
};

/// A widget of the battle screen by its path below the panel; quicker than `findElement`.
engine::Node& battleWidget(std::string_view path);

} // namespace playtest
