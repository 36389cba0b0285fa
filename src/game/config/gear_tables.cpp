/*
 * Reads the gear tables from their files into lists of shared rows and finds rows by id. Each
 * loader fills a local record, the key first and then the other columns, and stores a copy of it
 * in the list. Loaders append without clearing, so each is meant to run once per table object.
 * Until its loader has run, a lookup finds nothing and takes its path for a miss.
 */
#include "game/config/gear_tables.h"

#include "game/config/table_lookup.h"
#include "game/config/table_reader.h"

namespace game {

void EquipmentDataCache::LoadEquipmentDataConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "EquiData");
    for (const TableNode& row : table.rows()) {
        EquData item{.m_iEquID = row.key("m_iEquID"), .m_iEqHeroID = row.key("m_iEqHeroID")};
        // The names on the left are columns of the file and can differ from the fields: m_DodgePer
        // fills m_fEquDodgePer, and m_Cost fills m_fEquUpValue. Renaming a field must leave the
        // column name as it is.
        readColumns(row, {
                             {"m_iEquType", item.m_iEquType},
                             {"m_EquName", item.m_EquName},
                             {"m_iEquStarLV", item.m_iEquStarLV},
                             {"m_iMaxStarLv", item.m_iMaxStarLv},
                             {"m_iAddSkillID", item.m_iAddSkillID},
                             {"m_iEquSkillLV", item.m_iEquSkillLV},
                             {"m_AtkSpeedPer", wholeNumber(item.m_fEquAtkSpeedPer)},
                             {"m_fEquCriPer", wholeNumber(item.m_fEquCriPer)},
                             {"m_DodgePer", wholeNumber(item.m_fEquDodgePer)},
                             {"m_fEquAddHp", item.m_fEquAddHp},
                             {"m_fEquAddDmg", wholeNumber(item.m_fEquAddDmg)},
                             {"m_DefPer", wholeNumber(item.m_DefPer)},
                             {"m_Cost", wholeNumber(item.m_fEquUpValue)},
                             {"m_EquSkillName", item.m_EquSkillName},
                             {"m_EquDesc", item.m_EquDesc},
                         });
        // readColumns writes into the local item, so the copy has to be taken after it; a column
        // read later would not reach the list.
        m_EquDataList.push_back(item.Clone());
    }
}

// A miss gives an empty record rather than null, so a caller cannot detect it with a null test.
std::shared_ptr<EquData> EquipmentDataCache::GetEquiDataList(int id) const {
    return findByIdOrEmpty(m_EquDataList, &EquData::m_iEquID, id);
}

// Reads a table of two levels: a row per hero, and under it a row per star level with the values
// for that level.
void EquiUpDataCache::LoadEuqiUpDataConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "EquiUpConfig");
    for (const TableNode& heroRow : table.rows()) {
        EquiLvUpData group{.m_iHeroID = heroRow.key("m_iHeroID")};
        for (const TableNode& row : heroRow.children()) {
            // m_iStartLv is the key that GetEquiLvUpData compares with its star argument.
            LvUpData star{.m_iStartLv = row.key("m_iStartLv")};
            readColumns(row, {
                                 {"m_fEquAddHp", wholeNumber(star.m_fEquAddHp)},
                                 {"m_fEquAddDmg", wholeNumber(star.m_fEquAddDmg)},
                                 {"m_fEquAtkSpeedPer", wholeNumber(star.m_fEquAtkSpeedPer)},
                                 {"m_fEquCriPer", wholeNumber(star.m_fEquCriPer)},
                                 {"m_fEquDenfPer", wholeNumber(star.m_fEquDenfPer)},
                                 {"m_iEquSkillLV", star.m_iEquSkillLV},
                                 {"m_iCost", star.m_iCostOf},
                             });
            group.m_DataList.push_back(std::make_shared<LvUpData>(star));
        }
        // The group is moved away here, so its star rows have to be complete before this line.
        m_EquiLvUpDataList.push_back(std::move(group));
    }
}

// Searches by hero first, then by star within the group. A hero's group without the wanted star
// does not end the search: if one group of hero 3 holds stars 1 and 2 and a later one holds star
// 3, asking for star 3 still finds it.
std::shared_ptr<LvUpData> EquiUpDataCache::GetEquiLvUpData(int heroId, int star) const {
    for (const EquiLvUpData& group : m_EquiLvUpDataList) {
        if (group.m_iHeroID != heroId) {
            continue;
        }
        if (auto row = findById(group.m_DataList, &LvUpData::m_iStartLv, star)) {
            return row;
        }
    }
    // This row belongs to no list, so changes made to it are not seen by later lookups.
    return std::make_shared<LvUpData>();
}

void CfgItem::LoadItemConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "ItemData");
    for (const TableNode& row : table.rows()) {
        ItemData item{.m_iItemID = row.key("m_iItemID")};
        // m_iItemValue fills m_ConsumeValue, the price that payFor charges, and m_ConTime decides
        // whether a used item is handed on as a buff.
        readColumns(row, {
                             {"m_ItemName", item.m_ItemName},
                             {"m_ConTime", wholeNumber(item.m_ConTime)},
                             {"m_ConType", wholeNumber(item.m_ConType)},
                             {"m_IeType", wholeNumber(item.m_IeType)},
                             {"m_iItemNum", item.m_iItemNum},
                             {"m_iItemValue", wholeNumber(item.m_ConsumeValue)},
                             {"m_iBuffCount", item.m_BuffCount},
                             {"m_iReset", item.m_iReset},
                             {"ItemDesc", item.m_ItemDesc},
                         });
        m_ItemDataList.push_back(item.Clone());
    }
}

// Returns the table's shared row, so lowering m_iItemNum on it would change the table for later
// callers too.
std::shared_ptr<ItemData> CfgItem::GetItemData(int id) const {
    return findByIdOrEmpty(m_ItemDataList, &ItemData::m_iItemID, id);
}

void CfgRuneData::LoadConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "RuneData");
    for (const TableNode& row : table.rows()) {
        RuneData rune{.m_RuneID = row.key("m_RuneID")};
        readColumns(row, {{"m_SkillID", rune.m_SkillID}, {"m_iLv", rune.m_iLv}, {"m_iMaxLv", rune.m_iMaxLv}});
        m_RundList.push_back(rune.Clone());
    }
}

// Like the item lookup, answers an unknown id with an empty record, not null.
std::shared_ptr<RuneData> CfgRuneData::GetRundDataOfID(int id) const {
    return findByIdOrEmpty(m_RundList, &RuneData::m_RuneID, id);
}

void CfghalidomData::LoadConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "HalidomData");
    for (const TableNode& row : table.rows()) {
        HalidomData halidom{.m_HalidomID = row.key("m_HalidomID")};
        // The file's m_iLv becomes the current level, m_CurLevel, of the stored halidom.
        readColumns(row, {
                             {"m_iLv", halidom.m_CurLevel},
                             {"m_MaxLevel", halidom.m_MaxLevel},
                             {"m_MaxHaDebrisCount", halidom.m_MaxHaDebrisCount},
                             {"m_SkillID", halidom.m_SkillID},
                         });
        m_HalidomDataList.push_back(std::make_shared<HalidomData>(halidom));
    }
}

// Unlike the lookups that use findByIdOrEmpty, this one needs a null test before the result is
// used. A hit is the listed entry itself, so changes to it are changes to the player's progress.
std::shared_ptr<ArtifactEntry> CfgArtifact::find(int id) const {
    return findById(m_ArtifactEntryList, &ArtifactEntry::m_iID, id);
}

} // namespace game
