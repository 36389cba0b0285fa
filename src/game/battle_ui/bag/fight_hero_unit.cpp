/*
 * Draws one hero's record and spends gold on it. A tap runs SetHeroValue and the bag calls AutoLv;
 * both check the price, let buyStep change the record, preview the following step, then redraw and
 * broadcast the record through announceStep. ChangeHero has to supply the record before a purchase
 * or a redraw, because both read it directly. Health and damage have two sources: the record, and
 * the regular refresh from the hero on the field.
 */
#include "game/battle_ui/bag/fight_hero_unit.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/hero_portrait.h"
#include "game/config/language/language_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/big_number.h"
#include "game/frame/text/rich_text.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/shell/guide_manager.h"
#include "game/shell/ui_new_hint_panel.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {
namespace {

// A hero at 19 may still be levelled to 20, and one at 20 is left alone. Taps do not look at this
// limit.
constexpr int kLastAutomaticLevel = 20;
constexpr int kSkillGuideLevel = 2;
constexpr int kSkillsPerHero = 5;
constexpr float kLiveStatsInterval = 0.5f;

} // namespace

REGISTER_COMPONENT(FightHeroUnit);

void FightHeroUnit::onCreate() {
    m_HeroHp = node().get<engine::Text>("info/hpValue");
    m_HeroDMG = node().get<engine::Text>("info/DMGValue");
    m_HpSlider = node().get<engine::Image>("info/hpSlider/Hp");
    m_SkillCount = node().at("info/SkillCount");
    m_GradeBtn = node().at("GradeBtn");
    // The button's children are found by position: 0 is the face for enough gold, 1 the face for
    // too little, 2 the damage text and 3 the price. Reordering them in the layout breaks the
    // card.
    m_NextDMGValue = m_GradeBtn->child(2).get<engine::Text>();
    m_NextGoldValue = m_GradeBtn->child(3).get<engine::Text>();
    m_GradeBtn->get<engine::Button>("LvBtn").onClick.add(this, &FightHeroUnit::SetHeroValue);
    node().get<engine::Button>("info/Frame").onClick.add(this, &FightHeroUnit::IconBtnLinsten);
}

void FightHeroUnit::onUpdate() {
    if (engine::time().now() - m_fUpdateValueTimeRec > kLiveStatsInterval) {
        m_fUpdateValueTimeRec = engine::time().now();
        SetHeroData();
    }
}

void FightHeroUnit::ChangeHero(std::shared_ptr<HeroData> hero) {
    m_HeroData = std::move(hero);
    // Cleared before the redraw, since SetHpSlider would otherwise leave the previous hero's bar
    // in place.
    IsDie = false;
    previewNextStep(); // The save does not hold it.
    InitHeroValue();
}

void FightHeroUnit::HeroDie(bool dead) {
    IsDie = dead;
    SetHpSlider();
}

bool FightHeroUnit::SkillMax() const {
    const auto isMaxed = [](const SkillCfgData& skill) { return skill.m_iLv >= skill.m_iMaxLv; };
    // The count must be exactly five, so a hero with fewer skills in the list is not reported as
    // finished.
    return std::ranges::count_if(m_HeroData->m_NewAllSkillList, isMaxed) == kSkillsPerHero;
}

void FightHeroUnit::IconBtnLinsten() {
    UIBasePanel::PlayOpenSoundOne();
    showPanel(UIPanelID::ID_HeroPanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIEQUSKILL_CHECK, m_HeroData);
}

// Levelling

bool FightHeroUnit::isAffordable() const {
    return m_HeroData->m_HeroData.m_fRealUpCost <= playerCache().m_fCurGold;
}

/// True when the step was a whole level.
bool FightHeroUnit::buyStep() {
    // Callers check isAffordable first. The step is charged before the record changes, so that the
    // amount taken is the one that was checked.
    GameDateManager::Instance().AddGold(-m_HeroData->m_HeroData.m_fRealUpCost);
    HeroBaseData& base = m_HeroData->m_HeroData.m_BaseData;
    // With six small steps, a count of 5 becomes 6 and fills the bar. The next purchase finds 6,
    // sets the count back to 0, raises the level by one and adds a skill point.
    if (base.m_iLowLv < kSubStepsPerLevel) {
        ++base.m_iLowLv;
        m_HeroData->GetRealProp(HeroLvType::Low, base.m_iHighLv, base.m_iLowLv);
        return false;
    }
    // Works from the level being left and its full set of steps, so it comes before the counters
    // move.
    m_HeroData->GetRealProp(HeroLvType::High, base.m_iHighLv, kSubStepsPerLevel);
    base.m_iLowLv = 0;
    ++base.m_iHighLv;
    ++base.m_iSkillCount;
    return true;
}

void FightHeroUnit::SetHeroValue() {
    if (!isAffordable()) {
        return;
    }
    if (buyStep()) {
        celebrateLevel();
        UnLockSkill();
    } else {
        playUiSound("UI/hero_lvupBtn");
    }
    m_GradeBtn->get<engine::Animator>().play("Press");
    previewNextStep();
    SetHpSlider();
    SetHeroData();
    announceStep();

    PlayerCache& player = playerCache();
    // Tested after every tapped purchase, not only the one that reaches level 2, so a small step
    // bought at that level can start the guide too. The flag in the player's cache keeps it from
    // starting twice.
    if (m_HeroData->id() == HeroIDs::Rose && m_HeroData->level() == kSkillGuideLevel &&
        player.m_IActiceSkillGuide == 0) {
        GuideManager::Instance().StartGuider("ActiveSkill");
        player.m_IActiceSkillGuide = 1;
    }
}

bool FightHeroUnit::AutoLv() {
    if (m_HeroData->level() >= kLastAutomaticLevel || !isAffordable()) {
        return false;
    }
    if (buyStep()) {
        SkillCountNor();
    }
    // The button shows what its next tap adds, also after the bag has bought steps on its own.
    previewNextStep();
    showRecordStats();
    announceStep();
    return true;
}

// The gain reaches the button through showProgress, so callers preview before they redraw.
void FightHeroUnit::previewNextStep() {
    // Only a full bar makes the next purchase the whole level; until then the button shows a small step's gain.
    const bool levelIsNext = m_HeroData->m_HeroData.m_BaseData.m_iLowLv >= kSubStepsPerLevel;
    m_HeroData->GetNextHeroDmg(levelIsNext ? HeroLvType::High : HeroLvType::Low);
}

void FightHeroUnit::celebrateLevel() {
    playUiSound("UI/Highlevel_up");
    node().get<engine::Animator>("HeroLvEffect").play("HeroLv");
    SkillCountHint();
    GameDateManager::Instance().HighUp(m_HeroData->level(), m_HeroData->id());
}

void FightHeroUnit::UnLockSkill() {
    bool changed = false;
    for (SkillCfgData& skill : m_HeroData->m_NewAllSkillList) {
        if (skill.m_iLimitLV == m_HeroData->level() && skill.m_iSkillIsUpgrade == 1) {
            // The sum starts from m_CurLv, not from m_iLv, so a repeated pass does not add the
            // bonus twice. A skill with m_CurLv 3, a bonus of 2 and a maximum of 4 ends at 4.
            skill.m_iLv = std::min(skill.m_CurLv + skill.m_iAddLv, skill.m_iMaxLv);
            skill.m_bIsActive = skill.m_bIsActive || skill.m_iLv > 0;
            skill.m_iSkillIsUnlock = 1;
            changed = true;
        }
    }
    if (changed) {
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroSkill, m_HeroData);
    }
}

void FightHeroUnit::announceStep() {
    showProgress();
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, m_HeroData);
    if (m_HeroData->level() == kPropertyLevel && playerCache().m_property == 0) {
        showFeatureHint(HintType::property);
        playerCache().m_property = 1;
    }
}

// Drawing

void FightHeroUnit::InitHeroValue() {
    node().get<engine::Image>("info/HeroIcon").setSprite(heroPortrait(m_HeroData->id()));
    SetName();
    showRecordStats();
    showProgress();
    SetHpSlider();
    SkillCountHint();

    const HeroMoreData& stats = m_HeroData->m_HeroData;
    AchievementRecord& best = playerCache().m_achievementRecord;
    best.iHP = std::max(best.iHP, stats.m_BaseData.m_fMaxHP);
    best.iHarm = std::max(best.iHarm, stats.m_fHurt);
}

void FightHeroUnit::SetName() {
    node().get<engine::Text>("info/Name").setText(LanguageManager::Instance().GetDesc(m_HeroData->id()).m_Name);
}

void FightHeroUnit::showRecordStats() {
    m_HeroHp->setText(Util::StringSimple(m_HeroData->m_HeroData.m_BaseData.m_fMaxHP));
    m_HeroDMG->setText(Util::StringSimple(m_HeroData->m_HeroData.m_fHurt));
}

void FightHeroUnit::SetHeroData() {
    // Without a hero manager, or while this hero is not on the field, the texts keep the values
    // they already show.
    if (Hero* hero = HeroManager::Exists() ? HeroManager::Instance().GetUsingHeroByID(m_HeroData->id()) : nullptr) {
        m_HeroHp->setText(Util::StringSimple(hero->UIGetAddMaxHP()));
        m_HeroDMG->setText(Util::StringSimple(hero->UIGetAddHurt()));
    }
}

void FightHeroUnit::showProgress() {
    const HeroMoreData& stats = m_HeroData->m_HeroData;
    // The cast comes before the division: 3 of 6 steps must give 0.5, where whole numbers would
    // give 0 until the bar is full.
    const float steps = static_cast<float>(stats.m_BaseData.m_iLowLv) / kSubStepsPerLevel;
    node().get<engine::Text>("info/LvValue").setText(std::to_string(m_HeroData->level()));
    node().get<engine::Image>("info/sliderBg/slider").setFill(steps);
    m_NextDMGValue->setText(Util::StringSimple(stats.m_fNextLvHurt));
    SetHeroIcon();
    UpdateValueHero();
}

void FightHeroUnit::UpdateValueHero() {
    const bool affordable = isAffordable();
    const std::string price = Util::StringSimple(m_HeroData->m_HeroData.m_fRealUpCost);
    m_NextGoldValue->setText(affordable ? price : RichText::Create(price, {RichText::Red}));
    m_GradeBtn->child(0).setActive(affordable);
    m_GradeBtn->child(1).setActive(!affordable);
}

void FightHeroUnit::SetHpSlider() {
    if (!IsDie) {
        const HeroBaseData& base = m_HeroData->m_HeroData.m_BaseData;
        m_HpSlider->setFill(base.m_fHP / base.m_fMaxHP);
    }
}

void FightHeroUnit::SetHeroIcon() {
    showOnlyChild(node().at("info/Frame"), std::max(m_HeroData->m_HeroData.m_iStarLv, 0));
}

void FightHeroUnit::SkillCountNor() {
    const int points = m_HeroData->m_HeroData.m_BaseData.m_iSkillCount;
    m_SkillCount->setActive(points > 0);
    m_SkillCount->child(0).get<engine::Text>().setText(std::to_string(points));
}

void FightHeroUnit::SkillCountHint() {
    SkillCountNor();
    // A pop that began in the middle of another would leave the badge swollen.
    engine::killTweens(*m_SkillCount);
    // The second loop runs back to the starting scale, so the badge must start from 1 to end
    // there.
    m_SkillCount->setLocalScale(1);
    engine::scaleTo(*m_SkillCount, {1.8f, 1.8f, 1}, 0.2f).loops(2, engine::Loop::Yoyo);
}

} // namespace game
