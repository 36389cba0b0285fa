/*
 * Runs the hero book's shell. `OnInit` fills the currency counters and has them refilled on
 * `UIHeroBook_SetValue`; `onEnable` sets the view up again at each opening; `UIBook_LockInfo`
 * switches between the hero's areas and the lock notice.
 */
#include "game/progression/book/ui_hero_info.h"

#include "game/config/language/language_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr int kGemTabStage = 10;
constexpr glm::vec3 kHeroListHome{-465, 0, 0};

} // namespace

REGISTER_COMPONENT(UIHeroInfo);

void UIHeroInfo::OnInit() {
    id = UIPanelID::ID_HeroBook;
    showMode = UIShowMode::M_Nothing;
    SetValue();
    UIEventMessage::AddListenr(UIEvent::UIBook_LockInfo, this, &UIHeroInfo::SetLockInfo);
    UIEventMessage::AddListenr(UIEvent::UIHeroBook_SetValue, this, &UIHeroInfo::SetValue);
    bindClick(this, "Ctr/BackBtn", &UIHeroInfo::closeWithSound);
}

void UIHeroInfo::onEnable() {
    node().moveToFront();
    // The gem tab's threshold is fixed in this file, while the rune tab's comes from the store's
    // unlock data.
    SetBookmarkPage(kGemTabStage, node().at("GemEqu/Toggle/ToggleGem"));
    SetBookmarkPage(StoreDataManager::Instance().m_funUnlockData.legend, node().at("GemEqu/Toggle/ToggleRune"));
    node().get<engine::ScrollView>("Heros/HeroIco/HeroScorll").content().setLocalPosition(kHeroListHome);
}

void UIHeroInfo::SetValue() {
    const PlayerCache& player = playerCache();
    setText(node(), "Ctr/YeDiamon/OreCount", Util::StringSimple(player.m_fCurYeDiamon));
    setText(node(), "Ctr/Diamon/OreCount", Util::StringSimple(player.m_iCurDiamond));
    setText(node(), "Ctr/PurDiamon/OreCount", Util::StringSimple(player.m_fCurPurDiamon));
}

// The notice's text is filled in even when it stays hidden: with `unlockLevel` 12 the "[0]" in the
// text `L1` becomes "12".
void UIHeroInfo::SetLockInfo(BookLock lock) {
    engine::Node& notice = node().at("HeroLockDecs");
    const std::string text = LanguageManager::Instance().GetDesc("L1").m_Desc;
    notice.child(0).get<engine::Text>().setText(filledIn(text, "[0]", std::to_string(lock.unlockLevel)));
    notice.setActive(lock.locked);
    // Alpha alone would leave the invisible buttons clickable, so interaction is switched along
    // with it.
    for (const char* area : {"Heros/HeroInfo", "GemEqu"}) {
        auto& group = node().get<engine::CanvasGroup>(area);
        group.setAlpha(lock.locked ? 0 : 1);
        group.setInteractable(!lock.locked);
    }
}

} // namespace game
