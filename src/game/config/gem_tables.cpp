/*
 * Fills four tables from XML and answers lookups on them. Each loader opens a TableFile, turns
 * every row into a record through readColumns and appends it to its list, so lookups have rows to
 * find only after their loader has run. Looking up a gem kind joins two tables: the stored gem
 * gets newly rolled secondary properties and the suit rows that share its id. The level table
 * gives prices and property values, and kGemProperties decides which of its columns belongs to
 * which hero property.
 */
#include "game/config/gem_tables.h"

#include "game/config/gem_properties.h"
#include "game/config/table_lookup.h"
#include "game/config/table_reader.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_rules.h"

#include <iterator>

namespace game {

void GemDataCache::LoadGemDataConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "GemData");
    for (const TableNode& row : table.rows()) {
        GemData gem{.m_iGemID = row.key("m_iGemID")};
        readColumns(row, {
                             {"m_GemName", gem.m_GemName},
                             {"m_iGemType", gem.m_iGemType},
                             {"m_iIsInlay", gem.m_iIsInlay},
                             {"m_iLevel", gem.m_iLevel},
                             {"m_iMaxLevel", gem.m_iMaxLevel},
                             {"m_MainPropID", gem.m_GemMainProp.m_HeroPropID},
                             {"m_MainPropValue", wholeNumber(gem.m_GemMainProp.m_HeroGeneraPer)},
                         });
        // Makes room for the secondary properties, which no column fills. They hold default values
        // until GetGemData passes the gem to Util::GetRandGemData.
        gem.m_HeroPropList.resize(kSecondaryGemProperties);
        m_GemDataList.push_back(gem.Clone());
    }
}

std::shared_ptr<GemData> GemDataCache::GetGemData(int id) {
    std::shared_ptr<GemData> gem = findById(m_GemDataList, &GemData::m_iGemID, id);
    if (gem) {
        // The roll changes the row that the table itself holds, so a pointer kept from an earlier
        // call with the same id sees its properties change as well.
        Util::GetRandGemData(*gem);
        // Assigning replaces the list from the previous lookup, so repeated calls do not pile up
        // suit rows.
        gem->m_GemSuitPropList = GemSuitDataCache::Instance().GetSuitPropData(id);
    }
    return gem;
}

void GemSuitDataCache::LoadGemSuitDataConfigDataOnXml(const std::string& filePath) {
    const TableFile table(filePath, "GemSuitData");
    for (const TableNode& row : table.rows()) {
        // This table spells its key column "m_iGemid", while the gem table uses "m_iGemID". XML
        // names are case-sensitive, so the two strings are not interchangeable.
        GemSuitpProp suit{.m_iGemID = row.key("m_iGemid")};
        readColumns(row, {
                             {"m_iGemNum", suit.m_iGemNum},
                             {"m_iSuitActive", suit.m_iSuitActive},
                             {"m_PropID", suit.m_HeroProp.m_HeroPropID},
                             {"m_PropValue", wholeNumber(suit.m_HeroProp.m_HeroGeneraPer)},
                             {"m_iSkillID", suit.m_iSkillID},
                             {"m_SuitDesc", suit.m_SuitDesc},
                         });
        // Appends without a check for repeats, because a gem kind may own several suit rows with
        // the same id; GetSuitPropData gathers them all.
        GemSuitPropList.push_back(std::move(suit));
    }
}

std::vector<GemSuitpProp> GemSuitDataCache::GetSuitPropData(int gemId) const {
    std::vector<GemSuitpProp> rows;
    std::copy_if(GemSuitPropList.begin(), GemSuitPropList.end(), std::back_inserter(rows),
                 [&](const GemSuitpProp& suit) { return suit.m_iGemID == gemId; });
    return rows;
}

void GemUpDataCache::LoadGemUpDataConfigDataOnXml(const std::string& filePath) {
    // The root name is the same as for the gem kinds, although the rows have other columns. The
    // path alone tells the two tables apart.
    const TableFile table(filePath, "GemData");
    for (const TableNode& row : table.rows()) {
        GemUpEntry level{.m_iLevel = row.key("m_iLv")};
        // Besides the cost, these are the ten columns that kGemProperties points to. A further gem
        // property needs both its column here and its entry there, or GetLvValue cannot deliver
        // it.
        readColumns(row, {
                             {"m_iCostOf", wholeNumber(level.m_iCostOf)},
                             {"m_GemDmgPer", wholeNumber(level.m_GemDmgPer)},
                             {"m_GemHpPer", wholeNumber(level.m_GemHpPer)},
                             {"m_AtkSpeedPer", wholeNumber(level.m_AtkSpeedPer)},
                             {"m_CriPer", wholeNumber(level.m_CriPer)},
                             {"m_ShieldPer", wholeNumber(level.m_ShieldPer)},
                             {"m_GoldPer", wholeNumber(level.m_GoldPer)},
                             {"m_CriDmgPer", wholeNumber(level.m_CriDmgPer)},
                             {"m_AbsorbHpPer", wholeNumber(level.m_AbsorbHpPer)},
                             {"m_DefPer", wholeNumber(level.m_DefPer)},
                             {"m_DodgePer", wholeNumber(level.m_DodgePer)},
                         });
        appendUnlessRepeated(m_GemUpDataList, level);
    }
}

float GemUpDataCache::GetLvCost(int level) const {
    return firstRowOrZero(m_GemUpDataList, [&](const GemUpEntry& row) { return row.m_iLevel == level; }).m_iCostOf;
}

void GemUpDataCache::GetLvValue(int level, HeroGeneraProp& property) const {
    const GemProperty* known = findGemProperty(property.m_HeroPropID);
    if (!known) {
        return;
    }
    for (const GemUpEntry& row : m_GemUpDataList) {
        if (row.m_iLevel == level) {
            // The arrow binds tighter than the member access, so the column is picked first and
            // then read from this row. For Hero_HP that is m_GemHpPer, for Hero_Shield
            // m_ShieldPer.
            property.m_HeroGeneraPer = row.*known->valueAtLevel;
        }
    }
}

void CfgSuitCache::LoadSuitEntrybyXml(const std::string& filePath) {
    const TableFile table(filePath, "SuitEntry", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        GemSuit suit;
        // Handles the colour cell in place of a plain target field. It writes to `suit` by
        // reference, so it must be used within the same turn of the loop.
        const auto colour = [&](const TableNode& cell) {
            using enum GemType;
            // Leaving early keeps the default type of a new GemSuit instead of converting the
            // cell.
            if (cell.ValueIsNon()) {
                return;
            }
            // The table names the colour by a word while the record keeps the enum's number, so
            // "red" is stored as the integer value of GemType::Red.
            suit.m_iGemType = static_cast<int>(cell.asWord({{"red", Red},
                                                            {"orange", Orange},
                                                            {"palegreen", PaleGreen},
                                                            {"darkblue", DarkBlue},
                                                            {"yellow", Yellow},
                                                            {"purple", Purple},
                                                            {"black", Black}},
                                                           Null));
        };
        readColumns(row, {
                             {"m_iGemSuitID", suit.m_iGemSuitID},
                             {"m_iGemCount", suit.m_iGemCount},
                             {"m_iGemType", colour},
                             {"m_iSkillID", suit.m_iSkillID},
                         });
        appendUnlessRepeated(m_SuitDataList, std::move(suit));
    }
}

GemSuit CfgSuitCache::GetSuitEntryByID(int id) const {
    return firstRowOrZero(m_SuitDataList, [&](const GemSuit& suit) { return suit.m_iGemSuitID == id; });
}

SkillCfgData CfgSuitCache::GetSuitSkillBySuitID(int id) const {
    // The level is fixed at 1, since a suit row names a skill but no skill level. For an unknown
    // suit the zero record sends skill id 0 into this lookup.
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Suit, GetSuitEntryByID(id).m_iSkillID,
                                                                    1);
}

} // namespace game
