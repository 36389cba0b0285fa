// Panels are made once and kept, so each of them has to notice that the language has changed since.
#include "engine/ui/text.h"
#include "progression_test.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace game {
namespace {

/// Goes through the screens, buys nothing, and ends where it began.
constexpr const char* kTour = R"(tap GamePanel/GS_Fight/FightBtn
tap GamePanel/FightBag/Ctr/ItemTog
tap GamePanel/FightBag/Ctr/AlcTog
tap GamePanel/FightBag/Ctr/HaTog
tap GamePanel/FightBag/Ctr/HeroTog
tap GamePanel/FightBag/Hero/HeroSc/Slot3/AddBtn
tap SelectHeroPanel/Heron/HeroScroll/HeroIcon/SelectHeroUnit[2]
tap SelectHeroPanel/Head/CloseBtn
tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/Frame
tap HeroSkillPanel/Ctr/RectSkill/Skill/Skills/Skill10
tap SkillInfo/Window/CloseBtn
tap HeroSkillPanel/Ctr/ReplaceBtn
tap ReplaceHeroPanel/BG/CloseBtn
tap GamePanel/FightBag/ReturnBtn
tap GamePanel/Ctr/Ads/ADBtn
tap UIAdvertisingPanel/Window/CloseBtn
tap GamePanel/CurrencyValue/Diamon/ShopBtn
tap StorePanel/bg/Single/Shop2
tap StorePanel/bg/ShopScroll2/ShopScroll/Other/HolyCell[7]/frame
tap StorePanel/bg/Tip/TipsPanel
tap StorePanel/bg/Single/Shop1
tap StorePanel/bg/CloseBtn
tap GamePanel/Ctr/MenuBtn
tap GamePanel/Ctr/Menus/MissionBtn
tap MissionPanel/Up/Single/Achievement
tap MissionPanel/Up/Single/Task
tap MissionPanel/Up/CloseBtn
tap GamePanel/Ctr/Menus/ReinBtn
tap PromotionPanel/Crtl/CloseBtn
tap GamePanel/Ctr/Menus/MainBtn
tap MainPanel/BookBtn
tap HeroBookPanel/GemEqu/Toggle/ToggleGem
tap HeroBookPanel/GemEqu/Gem/Gemholes/Hole1
tap GemBagPanel/Window/Pages/Page1/Content/GemUnit
tap GemBagPanel/GemProp/Window/CloseBtn
tap GemBagPanel/Window/BackBtn
tap HeroBookPanel/GemEqu/Toggle/ToggleRune
tap HeroBookPanel/GemEqu/RunePanel/Hole1
tap RunePanel/Window/List/Content/RuneUnit[3]
tap RunePanel/Window/CloseBtn
tap HeroBookPanel/GemEqu/Toggle/ToggleEqu
tap HeroBookPanel/Ctr/BackBtn
tap MainPanel/FightBtn)";

// Plays the tour one step at a time and gathers texts after each step, since a panel that one step
// opens may be closed by the next.
class LanguageSwitch : public ProgressionTest {
protected:
    /// The Chinese texts that the tour shows, by the path of their element.
    std::map<std::string, std::string> chineseOnTour() {
        // In UTF-8, the ideographs begin with these bytes.
        const auto beginsIdeograph = [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; };
        std::map<std::string, std::string> found;
        std::istringstream steps(kTour);
        for (std::string step; std::getline(steps, step);) {
            // The wait lets the tap take effect before the texts are read.
            play(step + "\n wait 1");
            for (engine::Node* element : playtest::shownElements()) {
                const auto* label = element->findComponent<engine::Text>();
                // One matching byte is enough, because neither ASCII nor a continuation byte (0x80
                // to 0xBF) falls into this range. For example, 生 is E7 94 9F. The predicate takes
                // an unsigned char, as a plain char may be negative here.
                if (label && std::ranges::any_of(label->text(), beginsIdeograph)) {
                    // Keyed by path, so a text that changes during the tour replaces the earlier
                    // one, and the size of the map counts elements rather than texts.
                    found[playtest::pathOf(*element)] = label->text();
                }
            }
        }
        return found;
    }
};

TEST_F(LanguageSwitch, ReachesEveryScreenThatWasOpenedBefore) {
    const std::string switchLanguage = "tap GamePanel/Ctr/MenuBtn\n tap GamePanel/Ctr/Menus/SetBtn\n"
                                       "tap SetPanel/Window/Language/SwitchBtn\n tap SetPanel/Window/CloseBtn";
    // From English to Chinese. The same script is played again below to go back.
    play(switchLanguage);
    playerCache().m_fCurGold = 1e9f;
    restart();
    // Guards the last check: if the tour showed no Chinese in the first place, an empty result at
    // the end would prove nothing.
    ASSERT_GT(chineseOnTour().size(), 100U);
    // No restart in between, so the second tour meets the very panels that the first one filled
    // with Chinese.
    play(switchLanguage);
    // On failure the matcher prints the map, and with it the path and text of each element that
    // kept its Chinese.
    EXPECT_THAT(chineseOnTour(), testing::IsEmpty());
}

} // namespace
} // namespace game
