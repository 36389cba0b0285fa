// Answers text lookups in the player's language.
// A missing key gives an empty text, and counts as a fault so that tests notice it.
#pragma once

#include "engine/scene/event.h"
#include "game/frame/singleton.h"
#include "game/records/language_explain.h"

#include <set>
#include <string>
#include <string_view>

namespace game {

enum class SystemLanguage { Chinese = 6, English = 10 };

class LanguageManager : public MonoSingleton<LanguageManager> {
public:
    const std::string& GetText(std::string_view key) const;
    const LanguageExplain& GetDesc(std::string_view key) const;
    /// Heroes, skills and gear are keyed by their ids.
    const LanguageExplain& GetDesc(int id) const { return GetDesc(std::to_string(id)); }

    /// Exactly "Chinese" selects Chinese, and anything else English.
    void loadLanguage(std::string_view language);
    /// "Chinese" or "English".
    std::string GetLanguageType() const;
    bool isChinese() const { return m_language == SystemLanguage::Chinese; }

    /// The language that a new game takes from a locale such as "zh_TW".
    static std::string languageOfLocale(std::string_view locale);

    SystemLanguage m_language = SystemLanguage::English;
    /// After the language has changed.
    engine::Event<> changed;

private:
    void reportMissing(std::string_view key) const;

    mutable std::set<std::string, std::less<>> m_reportedKeys;
};

} // namespace game
