#include "game/monsters/floating_number.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/assets/pool_manager.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

class FloatingNumbers : public support::GameTest {
protected:
    /// From the lowest on the screen to the highest; of two in one place only one is readable.
    static std::vector<std::string> readable() {
        std::map<float, std::string> byHeight;
        for (engine::Text* text : engine::world().tagged("UIRoot").child(0).allInChildren<engine::Text>()) {
            if (text->enabled()) {
                byHeight[text->node().position().y] = text->plainText();
            }
        }
        std::vector<std::string> texts;
        for (const auto& [height, text] : byHeight) {
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(FloatingNumbers, AVolleyShowsItsLatestBlowsApartAndAnEmptyHealShowsNothing) {
    start({.statePatch = support::partyPatch({})});
    const engine::Node& fighter = engine::world().createNode("Fighter");
    const auto show = [&](float amount, NumberColor color) {
        showFloatingNumber(fighter, amount, false, color, PoolKeys::kMonsterNumber);
    };
    for (const float amount : {100.0f, 200.0f, 300.0f}) {
        show(amount, NumberColor::Red);
    }
    show(0, NumberColor::Heal);
    EXPECT_THAT(readable(), testing::ElementsAre("300", "200"));

    // The pool hands the same nodes out again, as good as new.
    driver().wait(2);
    show(0, NumberColor::White);
    EXPECT_THAT(readable(), testing::ElementsAre("0"));
}

} // namespace
} // namespace game
