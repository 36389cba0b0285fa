// The monsters' base stats and the bands that scale them through the stages.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/monster_more_data.h"

#include <string>
#include <vector>

namespace game {

class CfgMonsterDataCache : public SceneTable<CfgMonsterDataCache> {
public:
    void LoadMonsterDataByXml(const std::string& filePath);
    /// The common row for an id without one of its own.
    MonsterMoreData GetDataByMonsterID(int id) const;
    /// The row with id 0, else all zero.
    MonsterMoreData GetCommMonsterData() const;

    std::vector<MonsterMoreData> m_MonsterDataList;
};

class CfgLvUpMonster : public SceneTable<CfgLvUpMonster> {
public:
    void LoadLvUpMonsterbyXml(const std::string& filePath);
    /// The first band that holds the stage, else all zero. One set of bands serves every monster.
    LvUpMonster GetMonsterUpDataByStage(int monsterId, int stage, MonsterLvType type) const;
    /// Bands are ranges of stages, so every wave of a stage has the same one.
    LvUpMonster GetMonsterUpDataWithStageWave(int monsterId, int stage, int /*wave*/, MonsterLvType type) const {
        return GetMonsterUpDataByStage(monsterId, stage, type);
    }

    std::vector<LvUpMonster> m_LvUpMonsterList;
};

} // namespace game
