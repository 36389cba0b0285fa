// The enemy side of the battle: builds wave after wave from pooled models, advances the stage when its boss has
// died, lets the player leave a boss and challenge it again, and passes taps on to a monster.
// It is the only writer of stage and wave during play.
#pragma once

#include "engine/scene/component.h"
#include "game/frame/bus/ui_event.h"

#include <span>
#include <string>
#include <vector>

namespace game {

class Boss;
class GameCtrl;
class Monster;

class MonsterManager : public engine::Component {
public:
    void onCreate() override;

    int GetAliveMonsterCounts() const;
    /// Tells the display what share of the wave's health is left.
    void AllMonsterHpPer() const;
    /// Counts a new monster's health into the wave's.
    void MonsterHpSync(float HP);
    /// A random number of living monsters other than `notObject`; none when there are too few.
    std::vector<engine::Handle<Monster>> GetInfectMonster(const engine::Node& notObject) const;
    /// Makes the monster the wave's boss.
    void SetBossRatioInfo(int iStageID, Monster& monster);
    /// Stops the waves and clears the field.
    void ResetMonster();

    /// The living monsters in build order. A boss that was left is not among them.
    std::vector<engine::Handle<Monster>> m_MonsterList;
    /// False from a boss's arrival until its death: the wave cannot advance.
    bool m_bIsPass = true;
    /// This stage's boss lives, and can be left or challenged.
    bool m_bEnterBoss = false;
    engine::Handle<Monster> m_RecBoss;
    /// The wave's total health at its start.
    float m_AllHpValue = 0;
    /// Waves built so far, repeats included; once-per-wave skills go by it.
    int m_iPassCount = 0;

private:
    void InitCreateMonster();
    void ResetCreateMonster();
    void startWaves(int stage, int wavesDone);
    engine::Routine FlushMonster();
    void CreateMonsterByStageID(int stage);
    template <class Kind>
    Kind& CreateMonsterModel(std::span<const int> IDList, const std::string& strPrefabPath, int iStageID);
    Boss& CreateHardBoss(std::span<const int> IDList, int stage);
    void CreateHardBossWarp(int stage);

    void LeaveBoss();
    void EnterBoss();
    void ReCreateBoss();
    bool isBossAway() const;
    void TouchAtkEffect(FactorRange range);
    engine::Routine landTap(engine::Handle<Monster> monster, FactorRange range);

    engine::Handle<GameCtrl> m_GameCtrl;
    std::vector<engine::Handle<engine::Node>> m_transMonsterPosList;
    engine::TaskHandle CreateMonster;
};

} // namespace game
