// Loads the nine data tables, whose rows are attributes, into the task, achievement and store
// managers, and keeps the texts of those rows. Despite the name, nothing here is encrypted.
#pragma once

#include "game/frame/scene_table.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableFile;

class LinqToXMLAndEncrypt : public SceneTable<LinqToXMLAndEncrypt> {
public:
    /// From a row's id to the parts of its text. All data tables share it, so ids must be unique.
    using RowTexts = std::map<int, std::vector<std::string>>;

    static constexpr std::string_view m_xmlPath = "Mirel/Data/{0}";

    static TableFile LoadXml(const std::string& filePath, std::string_view root);

    void GetAchievementXMLData(const std::string& xmlName);
    void GetTaskXMLData(const std::string& xmlName);
    void GetStorePopupFrameXMLData(const std::string& xmlName);
    void GetAdvertisingXMLData(const std::string& xmlName);
    void GetStoreXMLData(const std::string& xmlName);
    void GetArtifactXMLData(const std::string& xmlName);
    void GetHolyStoreXMLData(const std::string& xmlName);
    void GetDragonPopupXMLData(const std::string& xmlName);
    void GetFunUnlockXMLData(const std::string& xmlName);

    /// Splits a row's two texts at every '/' and files them, unless the id already has texts.
    void addRowTexts(int id, std::string_view chinese, std::string_view english);

    /// The texts of the current language; null for a language that the game does not have.
    const RowTexts* GetLanguageDic() const;

    /// One part of a row's text in the current language. Throws if the row has no such part.
    const std::string& rowText(int id, int part) const;

    RowTexts m_dicChina;
    RowTexts m_dicEnglish;
};

} // namespace game
