/*
 * Runs one skill button through its states: empty, ready, cooling down, or locked while its hero
 * is dead. Cool-down and revival share one routine handle and one text, so the old count is
 * stopped before another starts. Death leaves the remaining cool-down in m_CurDisPlayTime, and
 * HeroReborn goes on from there. Changes of state are followed by redraw, which derives the icon,
 * the lock and the mask from the flags.
 */
#include "game/battle_ui/hud/hero_skill_btn.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/define.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/util.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

/// The cool-down that the fielded hero really has, bonuses included, or 0.
float SyncCurCDBySkill(const SkillCfgData& findSkill) {
    const Hero* hero = HeroManager::Exists() ? HeroManager::Instance().GetUsingHeroByID(findSkill.m_iHeroID) : nullptr;
    if (!hero) {
        return 0;
    }
    // Id and level must both match. Otherwise the result is 0, and SkillInit keeps the cool-down
    // it was given.
    const auto own = std::ranges::find_if(hero->m_HeroSkills, [&](const SkillCfgData& skill) {
        return skill.m_iCfgID == findSkill.m_iCfgID && skill.m_iLv == findSkill.m_iLv;
    });
    return own == hero->m_HeroSkills.end() ? 0 : own->m_fCoolDown;
}

} // namespace

REGISTER_COMPONENT(HeroSkillBtn);

void HeroSkillBtn::onCreate() {
    m_sIm = node().at("Im");
    m_Lock = node().at("Lock");
    m_TimeText = node().get<engine::Text>("TimeText");
    m_SkillICon = node().get<engine::Image>("SkillIcon");
    node().get<engine::Button>().onClick.add(this, &HeroSkillBtn::CurSkillLinsten);
    redraw();
}

void HeroSkillBtn::SkillInit(const SkillCfgData& nsd) {
    m_isActive = true;
    m_SpecialStatue = true;
    // The remaining time is left alone, so refreshing a skill does not make it ready early.
    m_SkillCfgData = nsd;
    if (const float coolDown = SyncCurCDBySkill(nsd); coolDown > 0) {
        m_SkillCfgData.m_fCoolDown = coolDown;
    }
    m_SkillICon->setSprite(Util::LoadAllTexture(Define::SkillIconPath, nsd.m_iSkillID));
    redraw();
}

void HeroSkillBtn::ChangeSkill(const SkillCfgData& nsd) {
    // A different skill must not inherit the old one's remaining time, hence the full reset first.
    ReSetSkillBtn();
    SkillInit(nsd);
}

void HeroSkillBtn::ReSetSkillBtn() {
    stopCountdown();
    m_SkillCfgData = {};
    m_CurDisPlayTime = 0;
    m_isActive = false;
    m_isTime = false;
    m_HeroIsLife = true;
    redraw();
}

void HeroSkillBtn::CurSkillLinsten() {
    if (!isReady()) {
        return;
    }
    m_isTime = true;
    // Set before the broadcast, so that a listener who cuts the cool-down in response works on the
    // new value.
    m_CurDisPlayTime = m_SkillCfgData.m_fCoolDown;
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_ActiveMainSkill, heroId());
    runCoolDown();
}

void HeroSkillBtn::ReducedSkillCD(float timer) {
    // A cut of 999 from 12 seconds gives 0, not a negative time.
    m_CurDisPlayTime = std::max(m_CurDisPlayTime - timer, 0.0f);
    runCoolDown();
}

void HeroSkillBtn::HeroDie() {
    m_HeroIsLife = false;
    // The cool-down must stop here, or it would write its seconds over those of the revival.
    stopCountdown();
    redraw();
    if (const auto record = playerCache().findHero(heroId())) {
        m_countdown = startRoutine(CountDieDown(record->m_HeroData.m_fRebornCD));
    }
}

void HeroSkillBtn::HeroReborn() {
    m_HeroIsLife = true;
    runCoolDown();
}

void HeroSkillBtn::BanSkill(bool result) {
    IsBan = result;
    node().at("ban").setActive(result);
}

void HeroSkillBtn::runCoolDown() {
    // While the hero is dead the text belongs to the revival count, so the cool-down waits for
    // HeroReborn.
    if (m_HeroIsLife) {
        stopCountdown();
        m_countdown = startRoutine(CountDown());
    }
}

engine::Routine HeroSkillBtn::CountDown() {
    redraw();
    // From 2.5 seconds the text is given 2.5, 1.5 and 0.5, and the skill is free after the third
    // wait. At 0 the loop is skipped and the button is released at once.
    while (m_CurDisPlayTime > 0) {
        DisPlayText(m_CurDisPlayTime);
        co_await engine::seconds(1);
        m_CurDisPlayTime -= 1;
    }
    m_isTime = false;
    m_TimeText->setText("");
    redraw();
}

engine::Routine HeroSkillBtn::CountDieDown(float HeroReBornTime) {
    while (HeroReBornTime > 0) {
        DisPlayText(HeroReBornTime);
        co_await engine::seconds(1);
        HeroReBornTime -= 1;
    }
    m_TimeText->setText("");
    // Only the mask goes; the lock stays until HeroReborn is called.
    m_sIm->setActive(false);
}

void HeroSkillBtn::DisPlayText(float cd) {
    m_TimeText->setText(countdownText(cd));
}

void HeroSkillBtn::stopCountdown() {
    m_countdown.stop();
    m_TimeText->setText("");
}

void HeroSkillBtn::redraw() {
    m_SkillICon->node().setActive(m_isActive && m_HeroIsLife);
    m_Lock->setActive(!m_HeroIsLife);
    // The mask serves both the cool-down and death, so either one keeps it up.
    m_sIm->setActive(m_isTime || !m_HeroIsLife);
}

} // namespace game
