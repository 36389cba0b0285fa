/*
 * Holds the paid changes to a gem and the drawing of its window. Both purchases go the same way:
 * check, pay, change the gem in place, then report to `GameDateManager`. They redraw nothing and
 * recount no totals, so that is left to the caller. The window functions find their children by
 * path and so depend on the template's layout.
 */
#include "game/progression/gems/gem_workshop.h"

#include "game/config/gem_tables.h"
#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/rich_text.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace game::progression {
namespace {

// The price goes by the present level, so a gem at level 3 pays the entry for 3 to reach 4.
float strengthenPrice(const GemData& gem) {
    return GemUpDataCache::Instance().GetLvCost(gem.m_iLevel);
}

// `GetPropDesc` yields one string, which is cut at its slashes: "a/b/c" gives icon a, Chinese
// label b and English label c. Missing parts stay empty.
void showGemProperty(const engine::Node& line, const HeroGeneraProp& property) {
    const auto type = static_cast<HeroPropertyType>(property.m_HeroPropID);
    std::istringstream parts(Util::GetPropDesc(type));
    std::string icon;
    std::string chinese;
    std::string english;
    std::getline(parts, icon, '/');
    std::getline(parts, chinese, '/');
    std::getline(parts, english, '/');

    // With no icon name the path would be just the folder, so an empty sprite is set instead.
    setImage(line, "Icon", icon.empty() ? engine::Sprite() : Util::LoadTexture(Define::AttributeIconPath + icon));
    setText(line, "Icon/Label", LanguageManager::Instance().isChinese() ? chinese : english);
    setText(line, "Value", "+" + Util::plainNumber(property.m_HeroGeneraPer));
}

} // namespace

bool strengthenGem(GemData& gem) {
    const float price = strengthenPrice(gem);
    // The level is tested first, so a gem at its maximum is turned down without the funds being
    // checked.
    if (gem.m_iLevel >= gem.m_iMaxLevel || !affordOrTell(Gemstone::Purple, price)) {
        return false;
    }
    GameDateManager::Instance().AddPurDiamon(-price);
    Util::setGemLevel(gem, gem.m_iLevel + 1);
    GameDateManager::Instance().UpgradeGem();
    return true;
}

bool rerollGem(GemData& gem) {
    // The gem keeps its properties unless the 300 diamonds of `kRerollPrice` can be paid.
    if (!affordOrTell(Gemstone::Diamond, kRerollPrice)) {
        return false;
    }
    playUiSound("UI/btn1");
    GameDateManager::Instance().AddDiamon(-kRerollPrice);
    Util::GetRandGemData(gem);
    GameDateManager::Instance().RebuildGem();
    return true;
}

engine::Sprite gemIcon(const GemData& gem) {
    return Util::LoadAllTexture(Define::GemIconPath, gem.m_iGemID);
}

std::string gemLevelText(const GemData& gem) {
    return "+" + std::to_string(gem.m_iLevel);
}

void showGem(const engine::Node& window, const GemData& gem) {
    setText(window, "Level", gemLevelText(gem));
    // The same test as in `strengthenGem`, so the mark shows on gems that it turns down for their
    // level.
    setShown(window, "Full", gem.m_iLevel >= gem.m_iMaxLevel);
    setText(window, "Name", textsOf(gem.m_iGemID).m_Name);
    setImage(window, "GemIcon", gemIcon(gem));
    setText(window, "StBtn/Price", Util::StringSimple(strengthenPrice(gem)));
    SetGemPropValue(window, gem);
}

// Reads entries 0 and 1 of `m_HeroPropList`, so the gem must have at least two.
void SetGemPropValue(const engine::Node& window, const GemData& gem) {
    showGemProperty(window.at("Props/Main"), gem.m_GemMainProp);
    showGemProperty(window.at("Props/Second1"), gem.m_HeroPropList.at(0));
    showGemProperty(window.at("Props/Second2"), gem.m_HeroPropList.at(1));
}

void SetGemSuitValue(const engine::Node& window, const GemData& gem, bool markActive) {
    for (const GemSuitpProp& suit : gem.m_GemSuitPropList) {
        const engine::Node* line = window.find("Suits/Suit" + std::to_string(suit.m_iGemNum));
        // A suit's piece count names its line, 4 giving `Suits/Suit4`; a suit without a line in
        // this window is skipped.
        if (!line) {
            continue;
        }
        const std::string text = LanguageManager::Instance().GetDesc(suit.m_SuitDesc).m_Desc;
        setText(*line, "Desc",
                markActive && suit.m_iSuitActive == 1 ? RichText::Create(text, {RichText::Magenta}) : text);
    }
}

void celebrateStrengthening(const engine::Node& window) {
    playUiSound("UI/levelup");
    window.get<engine::Animator>("GemIcon/Effect").play("Gemeffect");
}

} // namespace game::progression
