/*
 * Finds texts and descriptions in the CfgLanguageText dictionary of the current language, and
 * announces a change of language through an event. A missing key yields a static empty object, so
 * the returned reference is valid either way.
 */
#include "game/config/language/language_manager.h"

#include "engine/base/log.h"
#include "game/config/language/cfg_language_text.h"

namespace game {

REGISTER_COMPONENT(LanguageManager);

const std::string& LanguageManager::GetText(std::string_view key) const {
    static const std::string kNoText;
    const auto& texts = CfgLanguageText::Instance().GetLanguageDict(GetLanguageType());
    if (const auto found = texts.find(key); found != texts.end()) {
        return found->second;
    }
    reportMissing(key);
    return kNoText;
}

const LanguageExplain& LanguageManager::GetDesc(std::string_view key) const {
    static const LanguageExplain kNoExplain;
    const auto& texts = CfgLanguageText::Instance().GetLanguageTextDict(GetLanguageType() + "Explain");
    if (const auto found = texts.find(key); found != texts.end()) {
        return found->second;
    }
    reportMissing(key);
    return kNoExplain;
}

void LanguageManager::reportMissing(std::string_view key) const {
    // One set serves texts, descriptions and both languages, so a key is reported only the first
    // time it is missing.
    if (m_reportedKeys.emplace(key).second) {
        engine::faults().report(fmt::format("no {} text for the key \"{}\"", GetLanguageType(), key));
    }
}

void LanguageManager::loadLanguage(std::string_view language) {
    m_language = language == kChinese ? SystemLanguage::Chinese : SystemLanguage::English;
    // Fires after m_language is set, because listeners such as UIText look up their text during
    // the call.
    changed();
}

std::string LanguageManager::GetLanguageType() const {
    return std::string(isChinese() ? kChinese : kEnglish);
}

std::string LanguageManager::languageOfLocale(std::string_view locale) {
    // "zh_TW" is cut to "zh" and matches; a name like "Chinese_Taiwan" matches by its beginning.
    const bool chinese = locale.substr(0, locale.find_first_of("_-.@")) == "zh" || locale.starts_with(kChinese);
    return std::string(chinese ? kChinese : kEnglish);
}

} // namespace game
