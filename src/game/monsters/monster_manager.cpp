/*
 * Runs the battle's waves. UI events start a routine that checks the monster list every second
 * and, when it is empty, moves wave and stage on and fills it again from pooled models. Monsters
 * take themselves off the list when they die, which is what drives the loop. A boss closes the way
 * forward through m_bIsPass until its death opens it again, while m_RecBoss keeps hold of a boss
 * that has left the list so that it can return.
 */
#include "game/monsters/monster_manager.h"

#include "engine/engine.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/game_ctrl.h"
#include "game/frame/util.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_ids.h"
#include "game/monsters/monster_rules.h"
#include "game/monsters/monster_skins.h"
#include "game/monsters/monster_slider.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array m_MonsterIDs{10001, 10002, 10003, 10004, 10005, 10006, 10010, 10011, 10012, 10013};
constexpr std::array m_BossIDs{idOf(HardBoss::Bulwark), idOf(HardBoss::Healer), idOf(HardBoss::Reflector),
                               idOf(HardBoss::Warded)};
constexpr std::array m_YSBossIDs{9011, 9012, 9013, 9014, 9015, 9016};

constexpr int kBossSlot = 1;
constexpr int kLastPlainSkinStage = 200;
constexpr int kFirstElementalStage = 500;

constexpr float kTapLandsAfter = 0.4f;
constexpr float kBareTapDamage = 50;

} // namespace

REGISTER_COMPONENT(MonsterManager);

void MonsterManager::onCreate() {
    m_GameCtrl = GameCtrl::Instance();
    m_transMonsterPosList = engine::world().tagged("MonsterPos").childHandles();
    CheckSkinsOK();

    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_EnterBoss, this, &MonsterManager::EnterBoss);
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_LeaveBoss, this, &MonsterManager::LeaveBoss);
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_InitMonster, this, &MonsterManager::InitCreateMonster);
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_TouchEffect, this, &MonsterManager::TouchAtkEffect);
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_ResetCreateMonster, this, &MonsterManager::ResetCreateMonster);

    // Only shows where the player stands; the waves begin with the InitMonster or
    // ResetCreateMonster event.
    if (GameDateManager::Exists()) {
        const PlayerCache& player = GameDateManager::Instance().m_playerCache;
        m_GameCtrl->m_iStageID = player.m_iCurLevel;
        m_GameCtrl->m_iWave = player.m_iWave;
    }
}

// The loop adds one before it builds: a saved wave of 4 starts with 3 done and builds wave 4
// again, and a saved 0 begins at wave 1.
void MonsterManager::InitCreateMonster() {
    const PlayerCache& player = GameDateManager::Instance().m_playerCache;
    // The saved wave was not finished, so it is fought again.
    startWaves(player.m_iCurLevel, std::max(player.m_iWave - 1, 0));
}

void MonsterManager::ResetCreateMonster() {
    startWaves(1, 0);
}

void MonsterManager::startWaves(int stage, int wavesDone) {
    m_GameCtrl->m_iStageID = stage;
    m_GameCtrl->m_iWave = wavesDone;
    // Two loops would both fill the same list, so the old one ends first.
    CreateMonster.stop();
    CreateMonster = startRoutine(FlushMonster());
}

engine::Routine MonsterManager::FlushMonster() {
    do {
        co_await engine::seconds(0.1f);
    } while (!m_GameCtrl->m_bStartGame);

    for (;;) {
        if (m_MonsterList.empty()) {
            // Stage 19 ends after wave 5 and stage 20 after wave 10. The wave goes back to 0 here
            // and the step below raises it to 1 for the new stage.
            if (m_bIsPass && m_GameCtrl->m_iWave >= wavesInStage(m_GameCtrl->m_iStageID)) {
                m_GameCtrl->m_iWave = 0;
                co_await engine::seconds(1);
                ++m_GameCtrl->m_iStageID;
            }
            // While a boss is left the wave stays, and comes again without it.
            if (m_bIsPass) {
                ++m_GameCtrl->m_iWave;
            }
            // Counts repeated waves too, unlike m_iWave, which stands still while a boss is left.
            ++m_iPassCount;
            CreateMonsterByStageID(m_GameCtrl->m_iStageID);
        }
        co_await engine::seconds(1);
    }
}

// Saves stage and wave before building, so InitCreateMonster can resume from them.
void MonsterManager::CreateMonsterByStageID(int stage) {
    const int wave = m_GameCtrl->m_iWave;
    PlayerCache& player = GameDateManager::Instance().m_playerCache;
    player.m_iCurLevel = stage;
    player.m_iWave = wave;
    if (m_bIsPass) {
        // A failing screen must not end the wave loop, which would stall the game for good.
        engine::guarded(&node(), "announcing a wave",
                        [wave] { UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_MonsterWave, wave); });
    }

    // Must be cleared before the new monsters add their health through MonsterHpSync, or the bar
    // would be measured against earlier waves as well.
    m_AllHpValue = 0;
    // A last wave repeated while its boss is away has m_bIsPass false, so it brings five plain
    // monsters and no second boss.
    const bool bringsBoss = m_bIsPass && wave == wavesInStage(stage);
    for (int slot = 0; slot < kMonstersPerWave; ++slot) {
        auto& monster = CreateMonsterModel<Monster>(m_MonsterIDs, kMonsterFolder, stage);
        if (bringsBoss && slot == kBossSlot) {
            // On these stages a separate boss joins as a sixth monster. On the others the plain
            // monster in this slot is made the boss.
            if (stage % hardBossPeriod(stage) == 0) {
                CreateHardBossWarp(stage);
            } else {
                SetBossRatioInfo(stage, monster);
            }
        }
        monster.m_iPosIdx = slot;
        monster.m_transStandPos = m_transMonsterPosList.at(slot);
        m_MonsterList.emplace_back(monster);
    }
}

// Takes a model of a random id from the pool, places it near the manager and fills in what the
// monster needs to know about its stage. It neither lists the monster nor gives it a place to
// stand; callers do that.
template <class Kind>
Kind& MonsterManager::CreateMonsterModel(std::span<const int> IDList, const std::string& strPrefabPath, int iStageID) {
    engine::Random& dice = engine::random();
    const int x = dice.integer(-1, 1);
    const int z = dice.integer(-2, 5);
    const int id = IDList[dice.index(IDList.size())];

    const engine::TemplateRef source = Util::LoadPrefabs(fmt::format("{}{}@skin", strPrefabPath, id));
    engine::Node& model = PoolManager::Instance().GetGameObject(id, source);
    model.setPosition(node().position() + glm::vec3(x, 0, z));

    // A pooled model may still carry the component from an earlier life, so it is reused when
    // present.
    Kind& monster = model.getOrAdd<Kind>();
    if (iStageID > kLastPlainSkinStage) {
        monster.m_strSkinName = ChgSkinAndSkill(model, id);
    }
    monster.m_MonsterData.m_BaseData.m_iID = id;
    monster.m_iBossID = id;
    monster.m_iStageID = iStageID;
    monster.m_iWave = m_GameCtrl->m_iWave;
    return monster;
}

Boss& MonsterManager::CreateHardBoss(std::span<const int> IDList, int stage) {
    return CreateMonsterModel<Boss>(IDList, kBossFolder, stage);
}

// Elemental bosses are possible from stage 500 on, and then only when the roll is 1; otherwise one
// of the four hard bosses comes.
void MonsterManager::CreateHardBossWarp(int stage) {
    const bool elemental = stage >= kFirstElementalStage && engine::random().integer(0, 2) == 1;
    Boss& boss = CreateHardBoss(elemental ? std::span<const int>(m_YSBossIDs) : m_BossIDs, stage);
    engine::Node& centre = engine::world().tagged("MonsterCenter");
    boss.node().setPosition(centre.position());
    boss.m_transStandPos = centre;
    // InitBoss multiplies the ratios set here, so the two calls must stay in this order.
    SetBossRatioInfo(stage, boss);
    boss.InitBoss();
    m_MonsterList.emplace_back(boss);
}

// Also closes the wave: m_bIsPass stays false until this boss dies or the field is reset, and
// m_RecBoss is what LeaveBoss and EnterBoss act on.
void MonsterManager::SetBossRatioInfo(int iStageID, Monster& monster) {
    const BossRatios ratios = bossRatios(iStageID);
    monster.m_fBossHPRatio = ratios.hp;
    monster.m_fBossATTRatio = ratios.damage;
    monster.m_bIsBoss = true;
    m_RecBoss = monster;
    m_bIsPass = false;
    m_bEnterBoss = true;
}

void MonsterManager::LeaveBoss() {
    // Erasing doubles as the test that the boss is on the field, so a second request does nothing.
    // The handle in m_RecBoss stays, for the return.
    if (m_bEnterBoss && m_RecBoss && std::erase(m_MonsterList, m_RecBoss) > 0) {
        m_RecBoss->LeaveBoss();
        m_bIsPass = false;
    }
}

// True only between leaving and returning: the boss still lives for this stage but is not in the
// list.
bool MonsterManager::isBossAway() const {
    return m_bEnterBoss && m_RecBoss && std::ranges::count(m_MonsterList, m_RecBoss) == 0;
}

void MonsterManager::ReCreateBoss() {
    m_MonsterList.push_back(m_RecBoss);
    m_RecBoss->m_MonsterSlider->Init();
}

// Does nothing unless the boss is away, so it cannot be listed twice. The boss comes back with
// full health.
void MonsterManager::EnterBoss() {
    if (isBossAway()) {
        ReCreateBoss();
        m_RecBoss->EnterBoss(engine::world().tagged("MonsterCenter"));
    }
}

void MonsterManager::ResetMonster() {
    // The loop takes an empty list as a finished wave, so it must stop before the list is cleared.
    CreateMonster.stop();
    // A boss that was left is in no list, but must go too.
    if (isBossAway()) {
        m_MonsterList.push_back(m_RecBoss);
    }
    for (; !m_MonsterList.empty(); m_MonsterList.pop_back()) {
        if (Monster* monster = m_MonsterList.back().get()) {
            monster->WarpDestroy();
        }
    }
    m_RecBoss.reset();
    m_bEnterBoss = false;
    // Without this, a reset during a boss fight would leave the next run unable to advance.
    m_bIsPass = true;
}

void MonsterManager::TouchAtkEffect(FactorRange range) {
    if (m_MonsterList.empty()) {
        return;
    }
    // Copied out of the list, which may change before the tap lands.
    const engine::Handle<Monster> monster = m_MonsterList[engine::random().index(m_MonsterList.size())];
    startRoutine(landTap(monster, range));
    const engine::TemplateRef effect = Util::LoadPrefabs(Define::TapEffectPath);
    if (effect) {
        PoolManager::Instance().GetGameObject(PoolKeys::kTapEffect, effect).setPosition(monster->node().position());
    }
    playFightSound("click");
}

// The damage is worked out when the tap lands, as a random share within the range. If the heroes'
// sum yields nothing, the tap still does 50. A monster that has gone by then is skipped.
engine::Routine MonsterManager::landTap(engine::Handle<Monster> monster, FactorRange range) {
    co_await engine::seconds(kTapLandsAfter);
    const float share = engine::random().real(range.low, range.high);
    const float damage = UIEventMessage::BroadcastEvent(UIEvent::UIScene_GetSumDmg, share);
    if (monster) {
        monster->OnAtkEffect(damage > 0 ? damage : kBareTapDamage);
    }
}

int MonsterManager::GetAliveMonsterCounts() const {
    const auto isAlive = [](const engine::Handle<Monster>& monster) { return monster && monster->isAlive(); };
    return static_cast<int>(std::ranges::count_if(m_MonsterList, isAlive));
}

// Negative health counts as zero, so it cannot shrink the wave's total.
void MonsterManager::MonsterHpSync(float HP) {
    m_AllHpValue += std::max(HP, 0.0f);
}

// Sends the health left in the list as a share of the starting total: 250 left of 500 gives 0.5.
void MonsterManager::AllMonsterHpPer() const {
    float left = 0;
    for (const auto& monster : m_MonsterList) {
        left += monster->m_MonsterData.m_BaseData.m_fHP;
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetHpBar, left / m_AllHpValue);
}

// Draws the wanted number first, then takes monsters in list order, so the choice of monsters is
// not random. With three living monsters, one of them excluded, a draw of 2 returns both others
// and a draw of 3 returns none. The list must not be empty, since its size is the upper bound of
// the draw.
std::vector<engine::Handle<Monster>> MonsterManager::GetInfectMonster(const engine::Node& notObject) const {
    const std::size_t wanted = engine::random().integer(1, static_cast<int>(m_MonsterList.size()));
    std::vector<engine::Handle<Monster>> found;
    for (const auto& monster : m_MonsterList) {
        if (!monster->m_bDead && &monster->node() != &notObject) {
            found.push_back(monster);
            if (found.size() == wanted) {
                return found;
            }
        }
    }
    return {};
}

} // namespace game
