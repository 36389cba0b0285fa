/*
 * Prices, upgrades and draws runes, using the Legend rows for the rune's id and current level. An
 * upgrade changes just the record and the balance, so callers redraw and update any other copy of
 * the level themselves.
 */
#include "game/progression/runes/rune_workshop.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

namespace game::progression {

float runePrice(const RuneData& rune) {
    return skillRow(SkillCarrier::Legend, rune.m_RuneID, rune.m_iLv).m_fNextLvCost;
}

bool tableOffersNextLevel(const RuneData& rune) {
    // Both numbers compared come from the table row, whereas showRune and upgradeRune go by the
    // rune's own maximum.
    const SkillCfgData row = skillRow(SkillCarrier::Legend, rune.m_RuneID, rune.m_iLv);
    return row.m_iLv < row.m_iMaxLv;
}

bool upgradeRune(RuneData& rune, float price) {
    // With a price of 100, a balance of 100 is refused and 101 passes. This check precedes the
    // level cap, so a rune at its cap can also bring up the shortage tip.
    if (playerCache().m_fCurYeDiamon <= price) {
        tellShortage(Gemstone::Yellow);
        return false;
    }
    if (rune.m_iLv >= rune.m_iMaxLv) {
        return false;
    }
    // The price was passed in by value, so raising the level first does not alter what is paid.
    ++rune.m_iLv;
    GameDateManager::Instance().AddYeDiamon(-price);
    return true;
}

engine::Sprite runeIcon(const RuneData& rune) {
    return Util::LoadAllTexture(Define::NewWeaponPath, rune.m_RuneID);
}

void showRune(const engine::Node& detail, const RuneData& rune) {
    setImage(detail, "Icon", runeIcon(rune));
    setText(detail, "Name", textsOf(rune.m_RuneID).m_Name);
    setText(detail, "Level", levelText(rune.m_iLv));
    setText(detail, "Desc", describe(SkillCarrier::Legend, rune.m_RuneID, rune.m_iLv));
    setText(detail, "UpBtn/Price", Util::StringSimple(runePrice(rune)));
    // At the last level the mark takes the button's place.
    setShown(detail, "UpBtn", rune.m_iLv < rune.m_iMaxLv);
    setShown(detail, "Max", rune.m_iLv >= rune.m_iMaxLv);
}

} // namespace game::progression
