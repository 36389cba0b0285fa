// The language files. "English" and "Chinese" hold lines `key:text`; each has a companion whose
// name ends in "Explain", with lines `key:name/description`.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/language_explain.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChinese = "Chinese";

class CfgLanguageText : public SceneTable<CfgLanguageText> {
public:
    template <class Entry>
    using Dictionary = std::map<std::string, Entry, std::less<>>;

    /// Loads a language's two files. A line without its separators and a repeated key are errors.
    void LoadAllLanguage(std::string_view language);
    void LoadLanguageExplain(const std::string& fileName);

    /// Both are empty for a file that was not loaded.
    const Dictionary<std::string>& GetLanguageDict(std::string_view language) const;
    const Dictionary<LanguageExplain>& GetLanguageTextDict(std::string_view fileName) const;

    Dictionary<Dictionary<std::string>> m_AllLanguageDict;
    Dictionary<Dictionary<LanguageExplain>> m_AllLanguageExplainDict;
};

} // namespace game
