/*
 * Writes the text of a key into the Text on the same node, and again after each change of
 * language. The first refresh that finds the texts loaded also subscribes to those changes.
 */
#include "game/config/language/ui_text.h"

#include "engine/resources/attributes.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/language/language_manager.h"

#include <utility>

namespace game {

REGISTER_COMPONENT(UIText);

void UIText::configure(engine::Attributes& attributes) {
    m_LanguageKey = attributes.text("key", m_LanguageKey);
}

void UIText::onCreate() {
    // A tag set elsewhere is kept.
    if (!m_LanguageKey.empty() && node().tag().empty()) {
        node().setTag("UIText");
    }
}

void UIText::onStart() {
    // Needed only if no earlier refresh succeeded, for instance when the label was enabled too
    // early.
    if (!m_followsLanguage) {
        refresh();
    }
}

void UIText::setKey(std::string key) {
    m_LanguageKey = std::move(key);
    refresh();
}

void UIText::refresh() {
    // A label of the scene file can be enabled before the texts are loaded; it gets them when it starts.
    if (m_LanguageKey.empty() || !LanguageManager::Exists() || CfgLanguageText::Instance().m_AllLanguageDict.empty()) {
        return;
    }
    LanguageManager& language = LanguageManager::Instance();
    // The exchange returns the old value, so repeated refreshes subscribe only once.
    if (!std::exchange(m_followsLanguage, true)) {
        language.changed.add(this, &UIText::refresh);
    }
    node().get<engine::Text>().setText(language.GetText(m_LanguageKey));
}

} // namespace game
