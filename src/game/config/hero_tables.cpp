/*
 * Loads what the game knows about heroes into four caches and looks rows up again. Base stats,
 * level bands and star prices work alike: each row becomes a record, repeated ones are left out,
 * and a lookup takes the first match or a zero record. The stat point table differs, as its rows
 * are folded into one single record of ratios. There a property name and its worth may stand in
 * different rows, so the order of the rows matters.
 */
#include "game/config/hero_tables.h"

#include "game/config/table_lookup.h"
#include "game/config/table_reader.h"

#include <optional>

namespace game {
namespace {

// Builds one hero from a row. The stats are spread over the hero and its nested m_BaseData, and
// the current values are derived from the columns at the end.
HeroMoreData readHeroRow(const TableNode& row) {
    HeroMoreData hero;
    HeroBaseData& base = hero.m_BaseData;
    const auto kind = [&](const TableNode& cell) {
        hero.m_iType = cell.asWord(
            {{"attack", HeroType::Attack}, {"defence", HeroType::Defence}, {"buff", HeroType::Buff}}, HeroType::Attack);
    };
    // The strings are the table's column names and need not equal the fields:
    // "m_fCritHurtInnerText" fills m_fCritHurtValue. Renaming a field must leave its string as it
    // is.
    readColumns(row, {
                         {"m_iID", base.m_iID},
                         {"m_iHighLv", base.m_iHighLv},
                         {"m_iLowLv", base.m_iLowLv},
                         {"m_fMaxHP", base.m_fMaxHP},
                         {"m_fMaxMP", base.m_fMaxMP},
                         {"m_fMaxEP", base.m_fMaxEP},
                         {"m_iStarLv", hero.m_iStarLv},
                         {"m_iMaxStarLv", hero.m_iMaxStarLv},
                         {"m_iHeroUnLock", hero.m_iHeroUnLock},
                         {"m_fPhysicalDefense", base.m_fPhysicalDefense},
                         {"m_fMagicResistance", base.m_fMagicResistance},
                         {"m_fHeroEXP", base.m_fHeroEXP},
                         {"m_iType", kind},
                         {"m_strName", hero.m_strName},
                         {"m_fRebornCD", hero.m_fRebornCD},
                         {"m_fAttackRate", hero.m_fAttackRate},
                         {"m_fHurt", hero.m_fHurt},
                         {"m_fPropertyHurtRate", hero.m_fPropertyHurtRate},
                         {"m_fMaxHurt", hero.m_fMaxHurt},
                         {"m_fMinHurt", hero.m_fMinHurt},
                         {"m_fDodgeRate", hero.m_fDodgeRate},
                         {"m_fAccuracyRate", hero.m_fAccuracyRate},
                         {"m_fCritRate", hero.m_fCritRate},
                         {"m_fCritHurtInnerText", hero.m_fCritHurtValue},
                         {"m_fCritHurtRate", hero.m_fCritHurtRate},
                         {"m_fBeTargetRate", hero.m_fBeTargetRate},
                         {"m_fMoreGoldRate", hero.m_fMoreGoldRate},
                         {"m_fMoreBoxRate", hero.m_fMoreBoxRate},
                         {"m_fLvUpCost", hero.m_fLvUpCost},
                         {"m_fReduceLvCostPercent", hero.m_fReduceLvCostPercent},
                         {"m_fShield", hero.m_fShield},
                         {"m_UnLockLv", hero.m_UnLockLv},
                         {"m_fStar1", hero.m_fStar1},
                         {"m_fStar2", hero.m_fStar2},
                         {"m_fStar3", hero.m_fStar3},
                         {"m_fStar4", hero.m_fStar4},
                         {"m_fStar5", hero.m_fStar5},
                         {"m_fStar6", hero.m_fStar6},
                     });
    // Has to follow readColumns, because the maxima hold only defaults before it. A hero with
    // m_fMaxHP 500 starts with 500 in both m_fHP and m_fCurHeroHP, and MP and EP are filled up in
    // the same way below.
    hero.m_fCurHeroHP = base.m_fHP = base.m_fMaxHP;
    // The current damage starts from m_fHurt; m_fMinHurt and m_fMaxHurt have no part in it.
    hero.m_fCurHeroDMG = hero.m_fHurt;
    base.m_fMP = base.m_fMaxMP;
    base.m_fEP = base.m_fMaxEP;
    return hero;
}

// Builds one level band, which belongs to one hero and one level type. GetHeroUpData later matches
// on exactly these two and the level range.
LvUpHero readHeroBand(const TableNode& row) {
    LvUpHero band;
    const auto kind = [&](const TableNode& cell) {
        band.m_iLvType = cell.asWord({{"high", HeroLvType::High}, {"low", HeroLvType::Low}}, HeroLvType::High);
    };
    // The start level is stored as read, but the end level passes through bandEnd first. Lookups
    // compare against that converted end, not against the cell's own number.
    readColumns(row, {
                         {"m_iID", band.m_iID},
                         {"m_iLvType", kind},
                         {"m_iLvStart", band.m_iLvStart},
                         {"m_iLvEnd", [&](const TableNode& cell) { band.m_iLvEnd = bandEnd(cell.asInt()); }},
                         {"m_fHurtRate", nullable(band.m_fHurtRate)},
                         {"m_fCostCoins", nullable(band.m_fCostCoins)},
                         {"m_fCostCoinMulti", nullable(band.m_fCostCoinMulti)},
                         {"m_fHPRate", nullable(band.m_fHPRate)},
                         {"m_fRebornCDRate", nullable(band.m_fRebornCDRate)},
                         {"m_fAttackRate", nullable(band.m_fAttackRate)},
                         {"m_fDodgeRate", nullable(band.m_fDodgeRate)},
                         {"m_fAccuracyRate", nullable(band.m_fAccuracyRate)},
                         {"m_fCritRate", nullable(band.m_fCritRate)},
                         {"m_fCritHurtRate", nullable(band.m_fCritHurtRate)},
                         {"m_fBeTargetRate", nullable(band.m_fBeTargetRate)},
                         {"m_fDefenseRate", nullable(band.m_fDefenseRate)},
                         {"m_fMPRate", nullable(band.m_fMPRate)},
                     });
    return band;
}

/// Where a stat point's worth goes, and the column that must carry it.
struct StatPointWord {
    // Compared with the property name after it was lowered, so an entry with a capital letter
    // would never match.
    std::string_view word;
    // Part of the match as well: a known word under another column is not accepted.
    std::string_view column;
    // The field of the ratios that receives the number.
    float HeroAddSPRatio::*worth;
};

// Dodge and crit are given as m_fValue, the other eight as m_fPercent. So "crit" with an
// m_fPercent of 5 changes no ratio and is noted as ignored, while "crit" with an m_fValue of 5
// sets m_fAddCritValue to 5.
constexpr StatPointWord kStatPointWords[] = {
    {"hp", "m_fPercent", &HeroAddSPRatio::m_fAddHPRatio},
    {"attack", "m_fPercent", &HeroAddSPRatio::m_fAddAtkRatio},
    {"suckblood", "m_fPercent", &HeroAddSPRatio::m_fAddSuckBloodRatio},
    {"crithurt", "m_fPercent", &HeroAddSPRatio::m_fAddCritHurtRatio},
    {"attackrate", "m_fPercent", &HeroAddSPRatio::m_fAddAtkRateRatio},
    {"shield", "m_fPercent", &HeroAddSPRatio::m_fAddShieldRatio},
    {"reducehurt", "m_fPercent", &HeroAddSPRatio::m_fAddReduceHurtRatio},
    {"goldrate", "m_fPercent", &HeroAddSPRatio::m_fAddGoldRatio},
    {"dodge", "m_fValue", &HeroAddSPRatio::m_fAddDodgeValue},
    {"crit", "m_fValue", &HeroAddSPRatio::m_fAddCritValue},
};

} // namespace

void CfgHeroDataCache::LoadHeroDatabyXml(const std::string& filePath) {
    const TableFile table(filePath, "HeroMoreData", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        appendUnlessRepeated(m_HeroDataList, readHeroRow(row));
    }
}

HeroMoreData CfgHeroDataCache::GetDataByHeroID(int id) const {
    return firstRowOrZero(m_HeroDataList, [&](const HeroMoreData& hero) { return hero.m_BaseData.m_iID == id; });
}

void CfgLvUpHero::LoadLvUpHerobyXml(const std::string& filePath) {
    const TableFile table(filePath, "LvUpData", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        appendUnlessRepeated(m_LvUpHeroList, readHeroBand(row));
    }
}

LvUpHero CfgLvUpHero::GetHeroUpData(int heroId, HeroLvType type, int highLevel, int /*lowLevel*/) const {
    // Both ends belong to the band: with rows for 1 to 10 and 11 to 20, level 10 takes the first
    // and level 11 the second. Where bands overlap, the row that stands earlier in the table wins.
    return firstRowOrZero(m_LvUpHeroList, [&](const LvUpHero& band) {
        return band.m_iID == heroId && band.m_iLvType == type && band.m_iLvStart <= highLevel &&
               highLevel <= band.m_iLvEnd;
    });
}

void CfgHeroAddSP::LoadAddSPDatabyXml(const std::string& filePath) {
    // Collected in a local record and stored only after the last row, so a load that ends in an
    // exception leaves the cache's earlier ratios in place.
    HeroAddSPRatio ratios;
    std::optional<std::string> property; // It carries over from row to row.
    const auto name = [&](const TableNode& cell) { property = cell.lowerText(); };
    const auto worth = [&](const TableNode& cell) {
        // The code below dereferences `property`, so it relies on fail() not returning.
        if (!property) {
            cell.fail("comes before any m_strProperty");
        }
        const float value = cell.asFloat();
        for (const StatPointWord& known : kStatPointWords) {
            if (known.word == *property && known.column == cell.name()) {
                // A later row for the same property overwrites the earlier worth; nothing is added
                // up. "HP" with an m_fPercent of 2 ends as 2 in m_fAddHPRatio.
                ratios.*known.worth = value;
                return;
            }
        }
        // An unmatched word or column does not stop the load; the cell is noted and the ratios
        // stay as they are.
        cell.noteIgnored("value for \"" + *property + "\"");
    };
    const TableFile table(filePath, "AddSP", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        readColumns(row, {{"m_strProperty", name}, {"m_fPercent", worth}, {"m_fValue", worth}});
    }
    m_HeroAddSPRatio = ratios;
}

void CfgStarUpData::LoadItemConfigDataOnXml(const std::string& filePath) {
    // Names no TableSource, unlike the other three loaders here, so the default of TableFile
    // applies.
    const TableFile table(filePath, "StarUpDate");
    for (const TableNode& row : table.rows()) {
        // The column "m_StartLv" becomes m_iLv, the field that GetLvCost compares with the star
        // level.
        StartUpData star{.m_iLv = row.key("m_StartLv")};
        readColumns(row, {{"m_iCost", star.m_iCost}});
        appendUnlessRepeated(m_StartDataList, star);
    }
}

float CfgStarUpData::GetLvCost(int star) const {
    // The 0 comes from the zero record, so a caller cannot tell a missing star level from one
    // whose price is 0.
    return firstRowOrZero(m_StartDataList, [&](const StartUpData& row) { return row.m_iLv == star; }).m_iCost;
}

} // namespace game
