/*
 * Connects a button to the language switch, which records the choice in the player cache, changes
 * the LanguageManager and then tells the screens.
 */
#include "game/config/language/tab_language.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/language/language_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(TabLanguage);

void TabLanguage::onCreate() {
    node().get<engine::Button>().onClick.add(this, [] { SetLanguage(); });
}

void TabLanguage::SetLanguage() {
    LanguageManager& language = LanguageManager::Instance();
    const std::string_view other = language.isChinese() ? kEnglish : kChinese;
    GameDateManager::Instance().m_playerCache.m_Language = other;
    // Has to come before the broadcasts, so that receivers which look up texts get the new
    // language. Labels with a UIText already refresh within this call.
    language.loadLanguage(other);
    for (const auto key : {UIEvent::UIItem_ItemLangue, UIEvent::UIFB_ArtDesc, UIEvent::UIHeroBook_UpdateInfo,
                           UIEvent::UIHero_SetName, UIEvent::UIItem_SetDesc, UIEvent::UIHalidom_UpdateDesc}) {
        UIEventMessage::BroadcastEvent(key);
    }
}

} // namespace game
