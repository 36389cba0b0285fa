/*
 * Parses language files into dictionaries with one entry for each line that is not blank. One
 * template does the reading, trimming and check for repeated keys for both kinds of file, and a
 * callable turns the part after the colon into an entry. Lookups hand out references to the stored
 * dictionaries, or to a shared empty one.
 */
#include "game/config/language/cfg_language_text.h"

#include "engine/base/parse.h"
#include "engine/resources/content_error.h"
#include "engine/resources/resources.h"
#include "game/config/table_reader.h"
#include "game/frame/define.h"

#include <fmt/core.h>

namespace game {
namespace {

/// One line of a language file, for reporting what is wrong with it.
struct LanguageLine {
    std::string file;
    int number = 0;

    /// What stands before and after the first separator, up to any second one.
    std::pair<std::string_view, std::string_view> splitInTwo(std::string_view text, char separator) const {
        // The views that are returned point into `text`, so they may be used only as long as its
        // characters live.
        const std::vector<std::string_view> parts = engine::split(text, separator);
        if (parts.size() < 2) {
            throw engine::ContentError(file, number, fmt::format("'{}' is missing", separator));
        }
        // With ':' as separator, "Title:Time: 5" gives "Title" and "Time"; the rest is dropped and
        // noted, without an error.
        if (parts.size() > 2) {
            ignoredTableEntries().push_back(fmt::format("{}:{}: cut off at a second '{}'", file, number, separator));
        }
        return {parts[0], parts[1]};
    }
};

template <class Entry, class MakeEntry>
CfgLanguageText::Dictionary<Entry> readLanguageFile(std::string_view fileName, MakeEntry makeEntry) {
    const std::string path = Define::LanguageFilesPath + std::string(fileName);
    // Must outlive the loop, since the lines, keys and values are views into it. For the same
    // reason makeEntry has to return an entry that owns its text.
    const std::string content = engine::resources().text(path);
    CfgLanguageText::Dictionary<Entry> entries;
    LanguageLine line{.file = path + ".txt"};
    for (const std::string_view text : engine::split(content, '\n')) {
        // Counted before blank lines are skipped, so that messages give the line's true place in
        // the file.
        ++line.number;
        if (engine::trim(text).empty()) {
            continue;
        }
        const auto [key, value] = line.splitInTwo(text, ':');
        // Keys are compared after trimming, so "a :x" and "a:y" clash.
        if (!entries.emplace(engine::trim(key), makeEntry(line, engine::trim(value))).second) {
            throw engine::ContentError(line.file, line.number,
                                       fmt::format("the key {} is repeated", engine::trim(key)));
        }
    }
    return entries;
}

template <class Entries>
const Entries& dictionaryOrEmpty(const CfgLanguageText::Dictionary<Entries>& all, std::string_view name) {
    // Static, because the caller receives a reference that must outlast this call.
    static const Entries kNone;
    const auto found = all.find(name);
    return found != all.end() ? found->second : kNone;
}

} // namespace

void CfgLanguageText::LoadAllLanguage(std::string_view language) {
    const auto plain = [](const LanguageLine&, std::string_view text) { return std::string(text); };
    // A language that is already present keeps its first dictionary, and references to it stay
    // valid.
    m_AllLanguageDict.emplace(language, readLanguageFile<std::string>(language, plain));
    LoadLanguageExplain(std::string(language) + "Explain");
}

void CfgLanguageText::LoadLanguageExplain(const std::string& fileName) {
    const auto explained = [](const LanguageLine& line, std::string_view text) {
        // Splits the value once more: "7:Sword/Sharp" gives key 7, name "Sword" and description
        // "Sharp".
        const auto [name, description] = line.splitInTwo(text, '/');
        return LanguageExplain{std::string(name), std::string(description)};
    };
    m_AllLanguageExplainDict.emplace(fileName, readLanguageFile<LanguageExplain>(fileName, explained));
}

const CfgLanguageText::Dictionary<std::string>& CfgLanguageText::GetLanguageDict(std::string_view language) const {
    return dictionaryOrEmpty(m_AllLanguageDict, language);
}

const CfgLanguageText::Dictionary<LanguageExplain>&
CfgLanguageText::GetLanguageTextDict(std::string_view fileName) const {
    return dictionaryOrEmpty(m_AllLanguageExplainDict, fileName);
}

} // namespace game
