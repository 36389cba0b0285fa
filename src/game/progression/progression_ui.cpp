/*
 * Gives the progression screens common helpers for checking balances, looking up texts and skill
 * rows, and drawing labels and tabs. They keep no state of their own: they read the player cache,
 * the language manager and the skill cache, and write to the nodes passed in.
 */
#include "game/progression/progression_ui.h"

#include "game/config/language/language_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/big_number.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"

#include <array>

namespace game::progression {
namespace {

// Ties a balance field to the key of its shortage tip, so that one check can serve each currency.
struct Purse {
    float PlayerCache::*balance;
    const char* shortageKey;
};

const Purse& purseOf(Gemstone currency) {
    // The order must match Gemstone, whose value is the index: Yellow is 1 and picks
    // m_fCurYeDiamon. A value outside the table makes at() throw instead of reading past the end.
    static constexpr std::array kPurses{
        Purse{&PlayerCache::m_iCurDiamond, "TipsDiamond"},
        Purse{&PlayerCache::m_fCurYeDiamon, "TipsSpar"},
        Purse{&PlayerCache::m_fCurPurDiamon, "TipsAnasb"},
    };
    return kPurses.at(static_cast<std::size_t>(currency));
}

} // namespace

bool affordOrTell(Gemstone currency, float price) {
    // A balance equal to the price is enough. Nothing is deducted here, so paying is left to the
    // caller.
    if (playerCache().*purseOf(currency).balance >= price) {
        return true;
    }
    tellShortage(currency);
    return false;
}

void tellShortage(Gemstone currency) {
    showShortageTip(purseOf(currency).shortageKey);
}

LanguageExplain textsOf(int id) {
    return LanguageManager::Instance().GetDesc(id);
}

SkillCfgData skillRow(SkillCarrier carrier, int id, int level) {
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(carrier, id, level);
}

std::string describe(SkillCarrier carrier, int id, int level) {
    return CfgSkillDataCache::Instance().GetSkillDesc(textsOf(id).m_Desc, skillRow(carrier, id, level), carrier);
}

std::string levelText(int level) {
    return "Lv " + std::to_string(level);
}

void markFirstChildren(const engine::Node& row, int count, bool shown) {
    for (int i = 0; i < row.childCount(); ++i) {
        // With count 2 and shown true, children 0 and 1 show their first child and the rest hide
        // it; shown false swaps the two groups. Each child of the row needs a child of its own.
        row.child(i).child(0).setActive((i < count) == shown);
    }
}

void showTabLook(const engine::Node& tab, bool on) {
    tab.child(0).setActive(!on);
    tab.child(1).setActive(on);
}

void openHolyStore() {
    showPanel(UIPanelID::ID_Store);
    UIEventMessage::BroadcastEvent(UIEvent::UIStore_ToggleTwo);
}

void showBonuses(const engine::Node& root, std::span<const BonusLabel> labels,
                 std::initializer_list<const AddPropSum*> sources) {
    for (const BonusLabel& label : labels) {
        float total = 0;
        for (const AddPropSum* source : sources) {
            // The label's member pointer picks the field to add, so sources holding 1.5 and 2 give
            // 3.5. The source pointers must not be null.
            total += source->*label.sum;
        }
        setText(root, label.path, Util::plainNumber(total));
    }
}

} // namespace game::progression
