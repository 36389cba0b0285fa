/*
 * Turns bus events into the stage bar and the row of skill buttons. A wave event redraws the stage
 * and passes the progress on to the other listeners, and the last wave of a stage also starts the
 * boss fight. Skill events go to the button that holds the named hero, found by buttonOf, while
 * SetSkill fills the first free button. The buttons carry their own state; this class adds the ban
 * on the whole party and the double-time flag, which later events depend on.
 */
#include "game/battle_ui/hud/fight_ctrl.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/hud/boss_ctrl.h"
#include "game/battle_ui/hud/hero_skill_btn.h"
#include "game/battle_ui/hud/stage_timeline.h"
#include "game/battle_ui/items/buff_time.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster_ids.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <functional>

namespace game {
namespace {

constexpr int kStagesPerScenery = 30;
// The row of buffs is found by its position under this node, so the layout must keep it third.
constexpr int kBuffRowChild = 2;
constexpr float kAnyCoolDown = 999;

} // namespace

REGISTER_COMPONENT(FightCtrl);

void FightCtrl::configure(engine::Attributes& attributes) {
    m_Hpbar = attributes.node("bar");
}

void FightCtrl::onCreate() {
    m_HpSlider = m_Hpbar->get<engine::Image>("HP/HpSlider");
    m_BossLevel = m_Hpbar->at("Boss");
    // The order of the children is the order in which SetSkill fills the buttons.
    for (const engine::Node* button : m_Hpbar->at("Skills").children()) {
        m_HeroSkills.emplace_back(button->get<HeroSkillBtn>());
    }
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_SetHpBar, this, &FightCtrl::SetHpBar);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_MonsterWave, this, &FightCtrl::SetMonstenWaveCount);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_ResetPanelInfo, this, &FightCtrl::ProLevelInfo);
    // Only remembered here; the factor itself is sent when a boss fight begins.
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_DoubleTime, this, [this](bool runs) { m_bDoubleTime = runs; });
    listenForSkills();
}

void FightCtrl::onStart() {
    SetLevelInfo(playerCache().m_iCurLevel, playerCache().m_iWave);
    // For wave 1, SetLevelInfo has just broadcast the same event with true. This one goes last, so
    // that the start ends with false.
    UIEventMessage::BroadcastEvent(UIEvent::Gesture, false);
}

void FightCtrl::SetMonstenWaveCount(int count) {
    const PlayerCache& player = playerCache();
    const bool bossWave = count == wavesInStage(player.m_iCurLevel);
    // BossDie hides this same node, so it has to be shown again before a countdown starts on it.
    m_BossLevel->setActive(bossWave);
    if (bossWave) {
        beginBossFight();
    }
    SetLevelInfo(player.m_iCurLevel, player.m_iWave);
}

void FightCtrl::beginBossFight() {
    // Must come before SetBossTime, which reads the factor once. With double time running, the
    // boss then stays 140 seconds instead of 70, even if the factor is taken back right
    // afterwards.
    TimePer();
    playFightSound(BossCtrl::kBossMusic);
    m_BossLevel->get<BossCtrl>().SetBossTime(BossCtrl::kBossTime);
    // Only now: spending the last charge takes the factor back.
    if (m_bDoubleTime) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BuffCount);
    }
}

void FightCtrl::TimePer() {
    if (m_bDoubleTime) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetTimePer, 2.0f);
    }
}

void FightCtrl::SetLevelInfo(int lv, int wave) {
    drawStage(lv, wave);
    GameDateManager& state = GameDateManager::Instance();
    if (wave == 1) {
        ++state.m_playerCache.m_achievementRecord.iWin;
        state.AddHistoryLevel();
        UIEventMessage::BroadcastEvent(UIEvent::Gesture, true);
        // Stages 30, 60 and 90 pass. The first test keeps out 0, whose remainder is 0 as well.
        if (lv >= kStagesPerScenery && lv % kStagesPerScenery == 0) {
            UIEventMessage::BroadcastEvent(UIEvent::Buffer);
        }
    }
    reportStage(lv);
    state.AddHistoryLevel();
    UIEventMessage::BroadcastEvent(UIEvent::UI_Task, false);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
    UIEventMessage::BroadcastEvent(UIEvent::UIItem_SetDesc);
    TimelineGuide(lv);
}

void FightCtrl::drawStage(int lv, int wave) {
    const int waves = wavesInStage(lv);
    m_Hpbar->get<engine::Text>("Level/Lv/CurLv/LvText").setText(std::to_string(lv));
    m_Hpbar->get<engine::Text>("Level/Lv/NextLv/LvText").setText(std::to_string(lv + 1));
    m_Hpbar->get<engine::Text>("HP/LvText").setText(fmt::format("{}/{}", wave, waves));
    // In a stage of five waves the picture shows for waves 1 to 4 and goes at wave 5. The
    // remainder needs a stage with at least one wave.
    m_Hpbar->at("Level/BG/BossBg").setActive(wave % waves != 0);
    LvProgress(waves);
    SetProgress(wave);
}

void FightCtrl::LvProgress(int waves) {
    const engine::Node& marks = m_Hpbar->at("Level/LvProgress");
    // A stage with more waves than there are marks simply shows all the marks.
    for (int i = 0; i < marks.childCount(); ++i) {
        marks.child(i).setActive(i < waves);
    }
}

void FightCtrl::SetProgress(int wave) {
    for (const engine::Node* mark : m_Hpbar->at("Level/LvProgress").children()) {
        // The current wave counts as lit: at wave 3 the marks 0, 1 and 2 are on.
        mark->child(0).setActive(mark->siblingIndex() < wave);
    }
}

void FightCtrl::SetHpBar(float share) {
    // An emptied bar is at once the full one of the next wave.
    m_HpSlider->setFill(share == 0 ? 1 : share);
}

void FightCtrl::ProLevelInfo() {
    // The reset draws stage 1, wave 1 without reading the player's cache.
    SetLevelInfo(1, 1);
    SetHpBar(1);
    m_BossLevel->setActive(false);
    AudioController::Instance().SoundStop(BossCtrl::kBossMusic);
    for (const auto& button : m_HeroSkills) {
        // Emptying the buttons also frees them, so that SetSkill can hand them out again.
        button->ReSetSkillBtn();
    }
    ResetBuff();
}

void FightCtrl::ResetBuff() {
    for (BuffTime* buff : node().child(kBuffRowChild).allInChildren<BuffTime>()) {
        buff->ResetBuff();
    }
}

void FightCtrl::listenForSkills() {
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_SetSkill, this, &FightCtrl::SetSkill);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_ResetCD, this, &FightCtrl::ResetOneSkillCD);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_BanSkill, this, [this](bool banned) {
        // Kept because a single hero's ban may be lifted while the party's still holds.
        m_partyBanned = banned;
        for (const auto& button : m_HeroSkills) {
            button->BanSkill(banned);
        }
    });

    // The others concern the button of the hero whom their payload names.
    const auto forward = [this](auto key, auto heroOf, auto handle) {
        // The accessor may be a member pointer or a function, and std::invoke takes both. Accessor
        // and handler are copied into the listener, which outlives this call. A payload whose hero
        // has no button is dropped.
        UIEventMessage::AddListenr(key, this, [=, this](const auto& payload) {
            if (HeroSkillBtn* button = buttonOf(std::invoke(heroOf, payload))) {
                handle(*button, payload);
            }
        });
    };
    forward(UIEvent::UIGamePanel_UpdateSkill, &SkillCfgData::m_iHeroID, [](auto& button, const SkillCfgData& skill) {
        // A hero has several skills but the button shows one, so updates to the others are
        // ignored.
        if (button.m_SkillCfgData.m_iSkillID == skill.m_iSkillID) {
            button.SkillInit(skill);
        }
    });
    forward(UIEvent::UIGamePanel_SetSkillCD, &SkillCfgData::m_iHeroID,
            [](auto& button, const SkillCfgData& skill) { button.m_SkillCfgData = skill; });
    forward(UIEvent::UIGanePanel_ReduceCD, &CooldownCut::heroId,
            [](auto& button, CooldownCut cut) { button.ReducedSkillCD(cut.seconds); });
    forward(UIEvent::UIGamePanel_HeroStatue, &HeroFlag::heroId,
            [](auto& button, HeroFlag alive) { alive.on ? button.HeroReborn() : button.HeroDie(); });
    forward(UIEvent::UIGamePanel_SpecialStatue, &HeroFlag::heroId,
            [](auto& button, HeroFlag special) { button.m_SpecialStatue = special.on; });
    // If the party is banned and this hero's own ban ends, false or true still gives true and the
    // button stays banned.
    forward(UIEvent::UIGamePanel_BanHeroSkill, &HeroFlag::heroId,
            [this](auto& button, HeroFlag banned) { button.BanSkill(banned.on || m_partyBanned); });
    forward(
        UIEvent::UIGamePanel_ChangeSkill, [](const SkillSwap& swap) { return swap.before.m_iHeroID; },
        [](auto& button, const SkillSwap& swap) { button.ChangeSkill(swap.after); });
}

HeroSkillBtn* FightCtrl::buttonOf(int heroId) const {
    for (const auto& button : m_HeroSkills) {
        // An emptied button is passed over, whatever id its blank record holds.
        if (button->m_isActive && button->heroId() == heroId) {
            return button.get();
        }
    }
    return nullptr;
}

void FightCtrl::SetSkill(const SkillCfgData& nsg) {
    for (const auto& button : m_HeroSkills) {
        // When no button is free the loop runs out and the skill is not shown.
        if (!button->m_isActive) {
            button->SkillInit(nsg);
            return;
        }
    }
}

void FightCtrl::ResetOneSkillCD() {
    // A copy of the handles, so that dropping the unused ones leaves the row itself whole.
    auto inUse = m_HeroSkills;
    std::erase_if(inUse, [](const auto& button) { return !button->m_isActive; });
    if (inUse.empty()) {
        return;
    }
    HeroSkillBtn& button = *inUse[engine::random().index(inUse.size())];
    // ReducedSkillCD stops at zero, so an oversized cut ends a cool-down of any shorter length.
    // For a dead hero the effect shows at the revival.
    button.ReducedSkillCD(kAnyCoolDown);
    if (Hero* hero = HeroManager::Instance().GetUsingHeroByID(button.heroId())) {
        hero->TempSpeedUpHeroSkill01(button.heroId(), 1);
    }
}

} // namespace game
