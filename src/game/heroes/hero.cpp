/*
 * Takes a hero through its life: created once and parked, activated for the party, stepped every
 * frame, then hidden and parked again. Activation layers the record and the gear on fresh stats
 * and starts the skill routine; hiding undoes this in a fixed order. Between the two, each frame
 * settles rebirth and death first, then attacks, states and shields, and publishes the hit points
 * near the end. The gear carriers share the hero's stats and slot, so they must be emptied before
 * either is reset.
 */
#include "game/heroes/hero.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "game/config/hero_tables.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/carriers/hero_artifact.h"
#include "game/heroes/carriers/hero_holy.h"
#include "game/heroes/carriers/hero_legend.h"
#include "game/heroes/carriers/hero_suit.h"
#include "game/heroes/hero_clips.h"
#include "game/heroes/hero_hp_bar.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/load_animator_events.h"
#include "game/skills/skill_parser.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr glm::vec3 kParkingPlace{100, 100, 1000};
/// How long another hero's rebirth counts as news.
constexpr float kRebornNewsSeconds = 2;
/// How long the hero must go unhit before the skills that wait for a lull are asked.
constexpr float kLullSeconds = 0.1f;

// Zeroes the logs in place and keeps the map entries, so whoever shares a log sees the reset too.
void ResetSkillRecTable(Hero::Counters& counters) {
    for (const auto& [key, log] : counters) {
        log->iCounts = 0;
    }
}

} // namespace

REGISTER_COMPONENT(Hero);

Hero::Hero() = default;
Hero::~Hero() = default;

// Listening starts at creation, before the hero is on the field, so the handlers themselves must
// turn away what a parked hero should not take.
void Hero::onCreate() {
    EventManager& bus = gameBus();
    bus.AddEventListener(EVENT_TARN::ON_HERO_Hit, this, &Hero::OnHit);
    bus.AddEventListener(EVENT_TARN::ON_HERO_AddProperty, this, &Hero::OnAddHeroProperty);
    bus.AddEventListener(EVENT_TARN::ON_HERO_AddState, this, &Hero::OnAddState);
    bus.AddEventListener(EVENT_TARN::ON_HERO_ImproveSkill, this, &Hero::OnImproveSkill);
    bus.AddEventListener(EVENT_TARN::HERO_REBORN, this, &Hero::OnHeroReborn);
    bus.AddEventListener(EVENT_TARN::KillMonster, this, &Hero::OnKillMonster);
    bus.AddEventListener(EVENT_TARN::AnyMonsterDead, this, &Hero::OnAnyMonsterDead);
}

void Hero::CreateSelf(const std::shared_ptr<HeroData>& nhd) {
    m_record = nhd;
    m_GameCtrl = engine::world().tagged("GameCtrl").get<GameCtrl>();
    m_Animator = node().get<engine::Animator>();
    m_HpBar = node().get<HeroHpBar>("Hp/Canvas");
    resetStats(nhd->m_HeroData);
    ResetHeroSkills();
    node().get<LoadAnimatorEvents>().LoadHeroEvents(m_iHeroID);

    m_ParticleManager = std::make_unique<ParticleManager>();
    m_ParticleManager->m_Hero = this;
    m_ParticleManager->EffectCreate(m_iHeroID);

    m_SkillParser = std::make_unique<SkillParser>();
    // The parser gets its controller and its hero before it is initialised, and only then the
    // skill list from which watches, counters and caps are set up.
    m_SkillParser->SetGameCtrl(*m_GameCtrl);
    m_SkillParser->SetHero(*this);
    m_SkillParser->InitSkillParser();
    m_SkillParser->InitSkillWatchList(m_HeroSkills);
    m_SkillParser->InitCountsLogDict(m_HeroSkills);
    m_SkillParser->InitPercentLogDict(m_HeroSkills);

    m_Suit = node().get<HeroSuit>();
    m_GodArtifact = node().get<HeroArtifact>();
    m_Holy = node().get<HeroHoly>();
    m_Legend = node().get<HeroLegend>();
    m_Suit->m_CurHero = this;
    m_GodArtifact->m_CurHero = this;
    m_Holy->m_CurHero = this;
    m_Legend->m_CurHero = this;

    park();
}

// The slot must be set before this call, because gear visuals depend on it. The node is woken
// first, since parking switched it off, and the skill routine starts only once stats and skills
// are in place.
void Hero::ActiveHero(const std::shared_ptr<HeroData>& nhd) {
    m_record = nhd;
    node().setActive(true);
    node().lookAt(m_GameCtrl->node().position());
    ResetAllParticle();
    m_GameCtrl->m_HeroList.emplace_back(this);
    InitOtherData(*nhd);
    m_SkillIe = startRoutine(DoSkills());
    m_bActiveHero = true;
}

void Hero::InitOtherData(const HeroData& nhd) {
    resetStats(m_GameCtrl->m_bSkillTest ? CfgHeroDataCache::Instance().GetDataByHeroID(m_iHeroID) : nhd.m_HeroData);
    UpdateHeroSkill(nhd);
    UpdateGodArtifactSkills(nhd);
    OnUsingSuitSkills(nhd);
    UsingHolySkills(nhd);
    UsingLegendSkills(nhd);
    UpDateHeroInfo(nhd);
    // Comes after gear and record, so the hero starts full at the maximum they leave, not at the
    // bare one.
    setHp(maxHp());
    publishHp();
}

void Hero::UpDateHeroInfo(const HeroData& nhd) {
    layerRecord(nhd, CfgHeroAddSP::Instance().m_HeroAddSPRatio);
    // The record may have moved on its own, as a level step heals it, so it is brought in line in any case.
    m_publishedHp.reset();
    // An emptied optional differs from any fraction, so this call stores the hit points even if
    // they are unchanged, except in a skill test.
    publishHp();
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_SetHeroData, m_HeroData);
}

void Hero::HideHero() {
    m_bActiveHero = false;
    m_SkillIe.stop();
    // Death and freezing are read here because ResetAllTable below resets stats and fight state,
    // after which the interface could no longer be told.
    if (m_bDead) {
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_Die, HeroFlag{m_iHeroID, true});
    }
    if (hasState(LowStateType::Freeze)) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BanHeroSkill, HeroFlag{m_iHeroID, false});
    }
    // An empty list means that no record stays. This has to precede park(), which sets the slot to
    // -100: the artifact carrier would then skip hiding any visual that shows on slot 0 alone.
    m_GodArtifact->OnTakeOffSkills({});
    m_Suit->OnTakeOffSuitSkills({});
    m_Holy->OnTakeOffSkills({});
    m_Legend->OnTakeOffSkills({});
    ResetAllTable();
    m_record->m_buffData.BuffInit();
    ResetAllParticle();
    showBody(true);
    // Changes the shared list, so a caller must not be walking it by iterator.
    std::erase(m_GameCtrl->m_HeroList, this);
    park();
}

void Hero::ResetAllTable() {
    ResetHeroSkills();
    for (Counters* counters :
         {&m_DictAttackCount, &m_DictUnderAttackCount, &m_DictKillMonsterCount, &m_DictCritAttackCount}) {
        ResetSkillRecTable(*counters);
    }
    ResetSkillParser();
    resetStats(m_record->m_HeroData);
    // Assigns defaults to the HeroFightState part alone; members declared in Hero itself, such as
    // m_HeroRec, are not touched by it.
    static_cast<HeroFightState&>(*this) = {};
}

void Hero::park() {
    m_iHeroIdx = kParkedSlot;
    node().setPosition(kParkingPlace);
    // This also ends every routine, and so every effect that was still on its way.
    node().setActive(false);
}

void Hero::onUpdate() {
    if (!m_bActiveHero) {
        return;
    }
    // An exception costs the hero the rest of this frame's step; the next frame tries again from
    // the top.
    try {
        step();
    } catch (const std::exception& error) {
        engine::faults().report("截获 UpDate,", error);
    }
}

void Hero::step() {
    // Comes before the death test, so a hero that revives in this call goes on to act in the same
    // frame.
    Reborn();
    if (m_bDead) {
        // The reaper rises for a cast from beyond the grave, and lies down again.
        if (!m_Animator->isPlaying(kDeathClip) && m_Animator->normalizedTime() > 1) {
            m_Animator->play(kDeathClip);
        }
        return;
    }
    if (hp() <= 0 && !fightsOn()) {
        Dead();
        return;
    }
    SearchMonster();
    FireA();
    DoCheckLowState();
    DoCheckHighState();
    ResetRebornLog();
    DoUpdateShield();
    if (GameDateManager::Exists()) {
        GameDateManager::Instance().HeroProoCallBack(m_HeroData);
    }
    CheckNonHitTime();
    LegendDelayHurt();
    CheckAirShield();
    publishHp();
    FlushShieldBar();
}

void Hero::ResetRebornLog() {
    for (auto& [id, watch] : m_DictWatchReborn) {
        // A rebirth at 10.0 is news until the first frame at 12.0 or later.
        if (engine::time().now() - watch.fRebornTime >= kRebornNewsSeconds) {
            watch.bReborn = false;
        }
    }
}

void Hero::CheckNonHitTime() {
    const float now = engine::time().now();
    // Any change of the hit counter restarts the lull. After a hit noticed at 5.0 the skills are
    // asked on every frame later than 5.1 until the next hit, not just once.
    if (m_HeroRec.iUnderAttackCounts != m_iCheckedUnderAtkCounts) {
        m_iCheckedUnderAtkCounts = m_HeroRec.iUnderAttackCounts;
        m_fCheckedUnderAtkTime = now;
    } else if (now - m_fCheckedUnderAtkTime > kLullSeconds) {
        CheckAllSkills(SkillCondition::NotBeenAtkSec);
    }
}

void Hero::publishHp() {
    const float fraction = hpFraction();
    // The bar is set on every call and shows 0 for a dead hero, while the record gets the true
    // fraction, and only when it differs from the last one stored.
    m_HpBar->SetSlider(m_bDead ? 0 : fraction);
    if (fraction != m_publishedHp && !m_GameCtrl->m_bSkillTest) {
        m_publishedHp = fraction;
        GameDateManager::Instance().SyncHeroData(m_HeroData);
    }
}

// Both arguments are taken by value because the routine outlives the caller's scope; whatever
// `call` captures by reference must live as long.
engine::Routine Hero::after(float seconds, std::function<void()> call) {
    co_await engine::seconds(seconds);
    call();
}

// With a delay of zero or less the call has finished when this returns. Otherwise it comes later,
// or not at all if the hero is parked first.
void Hero::nowOrAfter(float seconds, std::function<void()> call) {
    if (seconds > 0) {
        startRoutine(after(seconds, std::move(call)));
    } else {
        call();
    }
}

} // namespace game
