/*
 * Fills two lists from XML tables, one with monster stats and one with stage bands, and answers
 * look-ups by scanning them from the front. A load opens the table, turns each row element into a
 * record through readColumns and hands it to appendUnlessRepeated. Look-ups return copies, so a
 * caller can change its result without touching the list. They see only what has been loaded by
 * then, and on an empty list they give an all-zero record.
 */
#include "game/config/monster_tables.h"

#include "game/config/table_lookup.h"
#include "game/config/table_reader.h"

namespace game {
namespace {

MonsterMoreData readMonsterRow(const TableNode& row) {
    MonsterMoreData monster;
    // Cells are matched by name, so their order in the row does not matter, and a column that is
    // absent keeps the record's initial value. An empty or "null" cell does the same in the
    // nullable columns.
    readColumns(row, {
                         {"m_strName", monster.m_strName},
                         {"m_iID", monster.m_BaseData.m_iID},
                         {"m_iLv", monster.m_BaseData.m_iLv},
                         {"m_fHurt", nullable(monster.m_fHurt)},
                         {"m_fMaxHP", nullable(monster.m_BaseData.m_fMaxHP)},
                         {"m_fAttackRate", nullable(monster.m_fAttackRate)},
                         {"m_fCoins", nullable(monster.m_fCoins)},
                         {"m_fDodgeRate", nullable(monster.m_fDodgeRate)},
                         {"m_fAccuracyRate", nullable(monster.m_fAccuracyRate)},
                         {"m_fPhysicalDefense", nullable(monster.m_fPhysicalDefense)},
                         {"m_fMagicResistance", nullable(monster.m_fMagicResistance)},
                         {"m_fCritRate", nullable(monster.m_fCritRate)},
                         {"m_fCritHurtRate", nullable(monster.m_fCritHurtRate)},
                         {"m_fBeTargetRate", nullable(monster.m_fBeTargetRate)},
                     });
    // The table has no column for current health, so a monster starts at full health. This must
    // follow readColumns, which fills m_fMaxHP.
    monster.m_BaseData.m_fHP = monster.m_BaseData.m_fMaxHP;
    return monster;
}

LvUpMonster readMonsterBand(const TableNode& row) {
    LvUpMonster band;
    const auto kind = [&](const TableNode& cell) {
        band.m_iLvType =
            cell.asWord({{"stage", MonsterLvType::Stage}, {"wave", MonsterLvType::Wave}}, MonsterLvType::Stage);
    };
    // Only a written 0 means an open end: 0 becomes 1,000,000,000, while 20 stays 20. A null cell
    // never reaches bandEnd and leaves the field as it was.
    const auto end = [&](const TableNode& cell) {
        if (!cell.ValueIsNon()) {
            band.m_iMaxStageID = bandEnd(cell.asInt());
        }
    };
    readColumns(row, {
                         {"m_iID", band.m_iID},
                         {"m_iLvType", kind},
                         {"m_iMinStageID", nullable(band.m_iMinStageID)},
                         {"m_iMaxStageID", end},
                         {"m_iStageID", nullable(band.m_iStageID)},
                         {"m_iWave", nullable(band.m_iWave)},
                         {"m_fHPRate", nullable(band.m_fHPRate)},
                         {"m_fHurtRate", nullable(band.m_fHurtRate)},
                         {"m_fAttackRate", nullable(band.m_fAttackRate)},
                         {"m_fDodgeRate", nullable(band.m_fDodgeRate)},
                         {"m_fAccuracyRate", nullable(band.m_fAccuracyRate)},
                         {"m_fCritRate", nullable(band.m_fCritRate)},
                         {"m_fCritHurtRate", nullable(band.m_fCritHurtRate)},
                         {"m_fBeTargetRate", nullable(band.m_fBeTargetRate)},
                         {"m_fGoldRate", nullable(band.m_fGoldRate)},
                         {"m_fGoldMulti", nullable(band.m_fGoldMulti)},
                         {"m_fDefenseRate", nullable(band.m_fDefenseRate)},
                         {"m_fMPRate", nullable(band.m_fMPRate)},
                     });
    return band;
}

} // namespace

void CfgMonsterDataCache::LoadMonsterDataByXml(const std::string& filePath) {
    const TableFile table(filePath, "MonsterMoreData", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        appendUnlessRepeated(m_MonsterDataList, readMonsterRow(row));
    }
}

MonsterMoreData CfgMonsterDataCache::GetDataByMonsterID(int id) const {
    for (const MonsterMoreData& monster : m_MonsterDataList) {
        if (monster.m_BaseData.m_iID == id) {
            return monster;
        }
    }
    // Also reached for id 0 when the table has no such row, and then the result is all zero.
    return GetCommMonsterData();
}

MonsterMoreData CfgMonsterDataCache::GetCommMonsterData() const {
    return firstRowOrZero(m_MonsterDataList,
                          [](const MonsterMoreData& monster) { return monster.m_BaseData.m_iID == 0; });
}

void CfgLvUpMonster::LoadLvUpMonsterbyXml(const std::string& filePath) {
    const TableFile table(filePath, "LvUpData", TableSource::DownloadIfAny);
    for (const TableNode& row : table.rows()) {
        appendUnlessRepeated(m_LvUpMonsterList, readMonsterBand(row));
    }
}

// The lower end belongs to the band and the upper end does not, so neighbouring bands can share a
// number: with bands 1 to 10 and 10 to 20, stage 9 gets the first and stage 10 the second. Where
// bands of one type overlap, the earlier in the list wins.
LvUpMonster CfgLvUpMonster::GetMonsterUpDataByStage(int /*monsterId*/, int stage, MonsterLvType type) const {
    return firstRowOrZero(m_LvUpMonsterList, [&](const LvUpMonster& band) {
        return band.m_iLvType == type && band.m_iMinStageID <= stage && stage < band.m_iMaxStageID;
    });
}

} // namespace game
