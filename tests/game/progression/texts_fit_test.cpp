/*
 * Raises every relic, artifact and rune to one level below its maximum, restarts the game on that
 * state and opens the panels that show them, checking that each text fits. The test runs once for
 * each language given as its parameter. The levels have to be set before the restart, and the bag
 * and the book are walked only after it.
 */
#include "progression_test.h"

#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/progression/progression_ui.h"

#include <fmt/format.h>

namespace game {
namespace {

class TextsFitTest : public ProgressionTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { startAsCollector(GetParam()); }
};

// The last level but one has the widest numbers that still show a gain beside them.
TEST_P(TextsFitTest, EveryRelicAndRuneAtItsLongest) {
    for (const auto& halidom : playerCache().m_halidomDataList) {
        halidom->m_CurLevel = halidom->m_MaxLevel - 1;
        halidom->m_CurHadebrisDataCount = halidom->m_MaxHaDebrisCount;
    }
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        artifact->m_deblocking = true;
        artifact->m_iLv = progression::skillRow(SkillCarrier::Artifact, artifact->m_iID, 1).m_iMaxLv - 1;
    }
    auto& runes = playerCache().m_RuneDataList;
    runes.clear();
    for (const auto& row : CfgRuneData::Instance().m_RundList) {
        // The clone lets the level below be set on the player's own rune, while the row that
        // m_iMaxLv is read from keeps its configured values.
        runes.push_back(row->Clone());
        runes.back()->m_iLv = row->m_iMaxLv - 1;
    }
    const std::size_t runeCount = runes.size();
    restart();
    // Both sides must agree, so zh_CN has to come up as Chinese and en_US as not Chinese.
    ASSERT_EQ(LanguageManager::Instance().isChinese(), std::string_view(GetParam()) == "zh_CN");

    openBag("AlcTog");
    play("fits GamePanel/FightBag\n tap GamePanel/FightBag/Ctr/HaTog\n fits GamePanel/FightBag");
    for (std::size_t i = 0; i < playerCache().m_halidomDataList.size(); ++i) {
        tap(fmt::format("GamePanel/FightBag/Halidom/List/HalidomUnit[{}]/IconBtn", i));
        play("fits HalidomPanel\n tap HalidomPanel/Window/CloseBtn");
    }
    openBook("ToggleRune");
    play("fits HeroBookPanel\n tap HeroBookPanel/GemEqu/RunePanel/Hole1");
    for (std::size_t i = 0; i < runeCount; ++i) {
        play(fmt::format("tap RunePanel/Window/List/Content/RuneUnit[{}]\n fits RunePanel/Window", i));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFitTest, testing::Values("en_US", "zh_CN"));

} // namespace
} // namespace game
