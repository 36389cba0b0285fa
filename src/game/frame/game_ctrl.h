// The battle's blackboard: where heroes, monsters and skills find each other, the stage and the party's halidoms.
// It also starts the platform services, saves every two minutes and checks for a newer version.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/singleton.h"
#include "game/records/monster_more_data.h"
#include "game/records/skills/skill_cfg_data.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class Hero;
class HeroManager;
class MonsterManager;

class GameCtrl : public MonoSingleton<GameCtrl> {
public:
    engine::Handle<MonsterManager> m_MonsterManager;
    engine::Handle<HeroManager> m_HeroManager;
    /// The fielded heroes; each adds and removes itself.
    std::vector<engine::Handle<Hero>> m_HeroList;
    int m_iStageID = 0;
    int m_iWave = 0;
    /// The gold that kills have been worth since the start, before bonuses.
    float m_fCoins = 0;
    /// Gift boxes that artifacts have dropped; there is only ever one.
    int m_iTreasureBoxCounts = 0;
    /// The first wave waits for this.
    bool m_bStartGame = false;
    /// A developer's switch: the fight never starts and heroes come straight from their table.
    bool m_bSkillTest = false;
    /// Price labels by product id.
    std::map<std::string, std::string> m_IABInfoTable;
    /// The party's active halidom skills by halidom id.
    std::map<int, SkillCfgData> m_UsingHolyDict;
    /// The last monster built, from which the next one grows.
    MonsterMoreData m_RecCreateMonsterData;

    /// Clears the field of heroes and monsters.
    void ResetFight();

    // The billing service's answers, defined with the billing bridge.
    void BuyEndSetDia(const std::string& productId);
    void OnGetItemInfo(const std::string& info);
    void OnCheckIABCanUse(const std::string& answer);
    void StoreSetIABInfo();

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    static void InitServices();
    void autosave();
    void CheckUpdateVersion();
    static void CheckVersion();

    /// Real time of the last autosave, and of the last step of the version check.
    double m_fSaveTime = 0;
    double m_fCheckVersionTime = 0;
    int m_iCheckVersionCount = 0;
};

} // namespace game
