/*
 * Reads data tables whose fields are XML attributes and passes the records to the managers that
 * use them. The loaders share forEachDataRow, which opens the table and hands each row to a
 * callback wrapped in a DataRow. Where a manager has a language step, it runs once after the last
 * row. Separately, the class keeps row texts in Chinese and English, which addRowTexts fills and
 * rowText reads in the current language.
 */
#include "game/config/linq_to_xml_and_encrypt.h"

#include "engine/base/parse.h"
#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/config/table_reader.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/store_data_manager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace game {
namespace {

/// A row of a data table, all of whose fields are attributes.
struct DataRow {
    // A reference into the open table, so a DataRow must not be kept beyond the callback that
    // receives it.
    const TableNode& node;

    int integer(const char* name) const { return node.attribute(name).asInt(); }
    float number(const char* name) const { return node.attribute(name).asFloat(); }
    bool flag(const char* name) const { return node.attribute(name).asFlag(); }
    // Copies the attribute, which lets a record outlive the table it was read from.
    std::string text(const char* name) const { return std::string(node.attribute(name).text()); }

    template <class Enum>
    Enum type(std::initializer_list<std::string_view> members) const {
        // The names arrive without their enumerators and the result is cast as it is, so each list
        // of names must keep the order of its enum.
        return static_cast<Enum>(node.attribute("type").asMember(members));
    }

    // Shared by the store and its popups, so a new kind of price is added for both in one place.
    StorePopupType storeType() const { return type<StorePopupType>({"free", "silver", "gold", "gem", "money"}); }
};

void forEachDataRow(const std::string& xmlName, std::string_view root,
                    const std::function<void(const DataRow&)>& read) {
    // m_xmlPath is a format pattern that takes the table's name. The table stays in a local
    // variable so that its rows are alive during every callback.
    const TableFile table = LinqToXMLAndEncrypt::LoadXml(fmt::format(LinqToXMLAndEncrypt::m_xmlPath, xmlName), root);
    for (const TableNode& row : table.rows()) {
        read(DataRow{row});
    }
}

std::vector<std::string> splitRowText(std::string_view text) {
    // "Sword/Sharp" becomes two strings. The parts are views into the argument, so they are copied
    // before they are returned.
    const std::vector<std::string_view> parts = engine::split(text, '/');
    return {parts.begin(), parts.end()};
}

} // namespace

TableFile LinqToXMLAndEncrypt::LoadXml(const std::string& filePath, std::string_view root) {
    return {filePath, root};
}

void LinqToXMLAndEncrypt::GetAchievementXMLData(const std::string& xmlName) {
    AchievementManager& achievements = AchievementManager::Instance();
    forEachDataRow(xmlName, "Achievement", [&](const DataRow& row) {
        AchievementData link;
        link.id = row.integer("id");
        link.icon = row.text("icon");
        link.starlevel = row.integer("starlevel");
        link.type = row.type<AchievementType>({"Kill", "Skill", "Boss", "Equip", "Die", "Artifact", "Crit", "Site",
                                               "Relife", "Diamond", "Hero", "Harm", "HP", "Win"});
        link.china = row.text("chinese");
        link.english = row.text("english");
        link.conditonValue = row.integer("conditionvalue");
        link.award = row.integer("award");
        link.isUnderway = row.integer("isUnderway");
        link.isGetAward = row.flag("isGetAward");
        // Appends without looking for an equal id, so loading the table twice would leave each
        // achievement in the list twice.
        achievements.m_listAchievementData.push_back(std::make_shared<AchievementData>(std::move(link)));
    });
    // Runs after the loop, when the list holds every row of the table.
    achievements.LanguageData();
}

void LinqToXMLAndEncrypt::GetTaskXMLData(const std::string& xmlName) {
    TaskManager& tasks = TaskManager::Instance();
    forEachDataRow(xmlName, "AllTask", [&](const DataRow& row) {
        TaskData task;
        task.id = row.integer("id");
        task.icon = row.text("icon");
        task.site = row.integer("site");
        task.type =
            row.type<TaskType>({"hero", "item", "function", "artifact", "legend", "holy", "legendEquip", "gem"});
        task.china = row.text("chinese");
        task.english = row.text("english");
        // The item id stays text here, whereas the holy store reads its own as an integer.
        task.itemID = row.text("itemID");
        task.amount = row.integer("amount");
        task.rateOfProgress = row.text("rateOfProgress");
        // Kept as text, although the achievement table reads the attribute of the same name as a
        // flag.
        task.IsGetAward = row.text("isGetAward");
        tasks.m_listTaskData.push_back(std::make_shared<TaskData>(std::move(task)));
    });
    tasks.LanguageData();
    // Sorting waits until all tasks have been added and LanguageData has run.
    tasks.ListTaskDataSort();
}

void LinqToXMLAndEncrypt::GetStorePopupFrameXMLData(const std::string& xmlName) {
    StoreDataManager& store = StoreDataManager::Instance();
    forEachDataRow(xmlName, "StorePopup", [&](const DataRow& row) {
        StorePopupData popup;
        popup.id = row.integer("id");
        popup.type = row.storeType();
        popup.icon = row.text("icon");
        popup.china = row.text("chinese");
        popup.english = row.text("english");
        // Prices of popups and store wares are text, while the holy store has numeric ones.
        popup.price = row.text("price");
        store.m_listStorePopupData.push_back(std::make_shared<StorePopupData>(std::move(popup)));
    });
    store.LanguageData2();
}

void LinqToXMLAndEncrypt::GetAdvertisingXMLData(const std::string& xmlName) {
    StoreDataManager& store = StoreDataManager::Instance();
    forEachDataRow(xmlName, "Advertising", [&](const DataRow& row) {
        AdvertisingData advert;
        advert.id = row.integer("id");
        advert.china = row.text("chinese");
        advert.english = row.text("english");
        // Skips repeated rows, unlike the other loaders here that fill a list.
        appendUnlessRepeated(store.m_listAdvertisingData, std::move(advert));
    });
    store.LanguageData();
}

void LinqToXMLAndEncrypt::GetStoreXMLData(const std::string& xmlName) {
    forEachDataRow(xmlName, "Store", [](const DataRow& row) {
        StoreData ware;
        ware.id = row.integer("id");
        ware.type = row.storeType();
        ware.name = row.text("name");
        ware.price = row.text("price");
        // A ware has a single name rather than a Chinese and an English one, and no language step
        // follows this loop.
        StoreDataManager::Instance().m_listStoreData.push_back(std::make_shared<StoreData>(std::move(ware)));
    });
}

void LinqToXMLAndEncrypt::GetArtifactXMLData(const std::string& xmlName) {
    forEachDataRow(xmlName, "Artifact", [](const DataRow& row) {
        ArtifactEntry artifact;
        artifact.m_iID = row.integer("m_iID");
        artifact.m_iLv = row.integer("m_iLv");
        artifact.m_strName = row.text("m_strName");
        artifact.m_strDesc = row.text("m_strDesc");
        artifact.m_strIcon = row.text("m_strIcon");
        artifact.m_deblocking = row.flag("m_deblocking");
        artifact.m_bIsActive = row.flag("m_bIsActive");
        // Goes to CfgArtifact instead of one of the managers, again without a language step.
        CfgArtifact::Instance().m_ArtifactEntryList.push_back(std::make_shared<ArtifactEntry>(std::move(artifact)));
    });
}

void LinqToXMLAndEncrypt::GetHolyStoreXMLData(const std::string& xmlName) {
    StoreDataManager& store = StoreDataManager::Instance();
    forEachDataRow(xmlName, "HolyStore", [&](const DataRow& row) {
        HolyData offer;
        offer.id = row.integer("id");
        // These names are matched with their capitals as written, and their order carries the
        // HolyType.
        offer.type = row.type<HolyType>({"Legend", "Debris", "Gem", "Spar", "Ansab", "Item", "Length"});
        offer.chinese = row.text("chinese");
        offer.english = row.text("english");
        offer.itemID = row.integer("itemID");
        offer.level = row.integer("level");
        offer.count = row.number("count");
        offer.price = row.number("price");
        store.m_listHolyData.push_back(std::move(offer));
    });
    store.LanguageData3();
}

void LinqToXMLAndEncrypt::GetDragonPopupXMLData(const std::string& xmlName) {
    StoreDataManager& store = StoreDataManager::Instance();
    forEachDataRow(xmlName, "DragonPopup", [&](const DataRow& row) {
        DragonPopupData popup;
        popup.id = row.integer("id");
        popup.type = row.type<DragonPopupType>({"Null", "Coin", "Legend", "Holy", "OnlineRewards", "HolyDebris"});
        popup.chinese = row.text("chinese");
        popup.english = row.text("english");
        store.m_listDragonPopupData.push_back(std::move(popup));
    });
    store.LanguageData4();
}

void LinqToXMLAndEncrypt::GetFunUnlockXMLData(const std::string& xmlName) {
    forEachDataRow(xmlName, "FunUnlock", [](const DataRow& row) {
        // Each row replaces the whole record, so the last row of the table decides, and a table
        // without rows leaves the earlier values.
        StoreDataManager::Instance().m_funUnlockData = {.legend = row.integer("legend"), .holy = row.integer("holy")};
    });
}

void LinqToXMLAndEncrypt::addRowTexts(int id, std::string_view chinese, std::string_view english) {
    // try_emplace keeps the texts that an id already has, so the first call for an id wins. Both
    // maps receive the id together, which lets a row be found in either language.
    m_dicChina.try_emplace(id, splitRowText(chinese));
    m_dicEnglish.try_emplace(id, splitRowText(english));
}

const LinqToXMLAndEncrypt::RowTexts* LinqToXMLAndEncrypt::GetLanguageDic() const {
    // The language is read at every call, so a switch takes effect without loading the tables
    // again.
    switch (LanguageManager::Instance().m_language) {
    case SystemLanguage::Chinese:
        return &m_dicChina;
    case SystemLanguage::English:
        return &m_dicEnglish;
    }
    // Reached only if m_language holds neither enumerator; rowText then throws.
    return nullptr;
}

const std::string& LinqToXMLAndEncrypt::rowText(int id, int part) const {
    if (const RowTexts* texts = GetLanguageDic()) {
        const auto row = texts->find(id);
        // Rejects a negative part before the cast, which would turn it into a huge index. For
        // "Sword/Sharp" parts 0 and 1 pass, and part 2 leads to the exception.
        if (row != texts->end() && part >= 0 && part < std::ssize(row->second)) {
            return row->second[static_cast<std::size_t>(part)];
        }
    }
    // A missing row or part is an error here, while LanguageManager answers a missing key with an
    // empty text.
    throw std::out_of_range(fmt::format("data row {} has no text part {}", id, part));
}

} // namespace game
