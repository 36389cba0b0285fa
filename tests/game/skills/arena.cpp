/*
 * Sets up a fight in which nothing happens by chance and gives tests the means to make it happen.
 * The constructor starts the scene, stuns the party, waits for a wave and only then begins
 * recording events in messages. Blows are sent as events on the game bus, while gear is written
 * into the player cache and announced with a UI event. Whatever takes time goes through runUntil,
 * which drives the scene frame by frame. m_monsters is a private copy of the wave that kill()
 * shortens and awaitWave() refills.
 */
#include "arena.h"

#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/game_ctrl.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"
#include "support/party_patch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// Serves as an attack interval, so large that no second swing falls due during a test.
constexpr float kNever = 1e9f;

// Erasing the leader before inserting it keeps the party free of duplicates. Leader 103 gives 103,
// 101, 102, 106, 104; a leader from outside the list, say 105, gives 105, 101, 102, 103, 106,
// since the resize to five drops 104.
std::vector<int> partyLedBy(int leaderId) {
    std::vector<int> party{101, 102, 103, 106, 104};
    std::erase(party, leaderId);
    party.insert(party.begin(), leaderId);
    party.resize(kPartySize);
    return party;
}

std::vector<engine::Handle<Monster>>& currentWave() {
    return GameCtrl::Instance().m_MonsterManager->m_MonsterList;
}

} // namespace

Arena::Arena(int leaderId) : m_driver({.statePatch = support::partyPatch(partyLedBy(leaderId)), .allowFaults = true}) {
    for (const engine::Handle<Hero>& hero : GameCtrl::Instance().m_HeroList) {
        // Stunned before the wait for the wave, so the heroes do not fight through it. Only
        // attack() lifts this, and only for the leader.
        hero->m_bIsStun = true;
        hero->m_HeroData.m_fCritRate = hero->m_Backup_HeroData.m_fCritRate = 0;
    }
    // Comes before the listeners are added, so the blows the monsters strike on arrival are not in
    // messages.
    awaitWave();

    using enum EVENT_TARN;
    for (const EVENT_TARN code : {ON_HERO_Hit, ON_HERO_AddProperty, ON_HERO_AddState, ON_HERO_ImproveSkill,
                                  ON_MONSTER_Hit, ON_MONSTER_AddProperty, ON_MONSTER_AddState}) {
        gameBus().AddEventListener(code, this, [this](const CBaseEvent& event) { messages.push_back(event); });
    }
}

Arena::~Arena() {
    EXPECT_EQ(engine::faults().first(), "");
}

void Arena::awaitWave() {
    // A timeout marks the test as failed but does not stop it; m_monsters then ends up as a copy
    // of an empty list.
    EXPECT_TRUE(runUntil([] { return !currentWave().empty(); }));
    m_driver.frame();
    m_monsters = currentWave();
    for (const engine::Handle<Monster>& monster : m_monsters) {
        MonsterMoreData& stats = monster->m_MonsterData;
        // Current and full health are set together, because lost() measures from kMonsterHp and
        // has to start at zero.
        stats.m_BaseData.m_fHP = stats.m_BaseData.m_fMaxHP = kMonsterHp;
        stats.m_fAttackRate = kNever;
    }
    // Each monster strikes once as it arrives.
    run(8);
    // Undoes those arrival blows, so tests start from full health.
    for (const engine::Handle<Hero>& hero : GameCtrl::Instance().m_HeroList) {
        hero->setHp(hero->maxHp());
    }
}

Hero& Arena::hero(std::size_t slot) const {
    return *GameCtrl::Instance().m_HeroList.at(slot);
}

Hero& Arena::heroWithId(int id) const {
    const auto& party = playerCache().m_FightHeroIndexList;
    // An id outside the party gives an index one past its end, which at() in hero() turns into an
    // exception.
    return hero(static_cast<std::size_t>(std::ranges::find(party, id) - party.begin()));
}

int Arena::countMonsters(const std::function<bool(const Monster&)>& test) const {
    return static_cast<int>(std::ranges::count_if(m_monsters, [&](const auto& monster) { return test(*monster); }));
}

void Arena::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool Arena::runUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first frame and again before each look at the clock. One
    // that already holds costs no frame, and one met by the last frame still counts as success.
    const float deadline = engine::time().now() + seconds;
    while (!done()) {
        if (engine::time().now() >= deadline) {
            return false;
        }
        m_driver.frame();
    }
    return true;
}

void Arena::give(SkillCarrier carrier, int id, int level) {
    const SkillCfgData row = CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(carrier, id, level);
    const auto slot = std::make_shared<SpeSkillData>(SpeSkillData{id, level, 0});
    const bool forAll = carrier == SkillCarrier::Holy || carrier == SkillCarrier::Artifact;
    for (std::size_t i = 0; i < (forAll ? kPartySize : 1); ++i) {
        const auto record = playerCache().findHero(hero(i).m_iHeroID);
        switch (carrier) {
        case SkillCarrier::Hero:
            // Only changes a skill the hero already lists; an unknown id alters nothing, though
            // the event still goes out.
            for (SkillCfgData& skill : record->m_NewAllSkillList) {
                if (skill.m_iSkillID == id) {
                    skill.m_iLv = level;
                    skill.m_bIsActive = true;
                }
            }
            UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroSkill, record);
            break;
        case SkillCarrier::Legend:
            // Assigning a one-element list replaces the earlier rune instead of adding to it; the
            // other gear below works the same way.
            record->m_RuneSkillList = {slot};
            UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateLegend, record);
            break;
        case SkillCarrier::Holy:
            record->m_HalidonSkillList = {slot};
            UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHoly, record);
            break;
        case SkillCarrier::Artifact:
            *record->m_ArtSKillList = {row};
            UIEventMessage::BroadcastEvent(UIEvent::UIArtSkill_UpdateArtSKill, record);
            break;
        case SkillCarrier::Suit:
            record->m_GemSuitSkillList = {row};
            UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateGemSkill, record);
            break;
        default:
            monster().m_ParticleManager->CreateYSBossSkillEffect();
            // Any other carrier means the first monster, whose skills shrink to this one row.
            // Tests can therefore read it back at index 0.
            monster().m_MonsterSkills = {row};
        }
    }
}

void Arena::strip() {
    // Covers the whole roster and not just the fighters. The lists are emptied before the events
    // go out, so a listener that reads the record finds them bare.
    for (const auto& record : playerCache().m_AllHeroList) {
        record->m_RuneSkillList.clear();
        record->m_HalidonSkillList.clear();
        record->m_ArtSKillList->clear();
        record->m_GemSuitSkillList.clear();
        for (const auto key : {UIEvent::UIScene_TakeLegend, UIEvent::UIScene_TakeHoly, UIEvent::UIScene_TakeArt,
                               UIEvent::UIScene_TakeGem}) {
            UIEventMessage::BroadcastEvent(key, record);
        }
    }
}

void Arena::tapMainSkill() const {
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_ActiveMainSkill, hero().m_iHeroID);
}

void Arena::attack(int times) {
    // A reference, so the condition below sees the counter move. With 7 swings made, attack(2)
    // waits for 9 and allows 16 seconds.
    const int& swings = hero().m_HeroRec.iTotalAttackFromStartGame;
    const int goal = swings + times;
    hero().m_bIsStun = false;
    EXPECT_TRUE(runUntil([&] { return swings >= goal; }, 8.0f * static_cast<float>(times)));
    hero().m_bIsStun = true;
}

void Arena::alwaysCrit() const {
    hero().m_HeroData.m_fCritRate = hero().m_Backup_HeroData.m_fCritRate = 100;
}

void Arena::strike(Hero& hero, float share, bool bySkill) const {
    // Defence is added on top so that it cancels out: with 1000 full health, 20 defence and a
    // share of 0.5 the blow is 520, of which 500 gets through.
    const float damage = hero.maxHp() * share + hero.m_HeroData.m_BaseData.m_fPhysicalDefense;
    gameBus().DispatchEvent(
        {EVENT_TARN::ON_HERO_Hit, monster(), {.damage = damage, .target = hero.node(), .bySkill = bySkill}});
}

void Arena::wound(float multiple) const {
    const float damage = multiple * hero().GetTotalHurt(false);
    gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, hero(), {.damage = damage, .everyone = true}});
}

void Arena::kill(bool asBoss) {
    // Lets callers kill more monsters than one wave holds.
    if (m_monsters.empty()) {
        awaitWave();
    }
    Monster& victim = *m_monsters.back();
    m_monsters.pop_back();
    victim.m_bIsBoss = asBoss;
    // Twice the full health, so the blow still kills if something takes off up to half of it.
    gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit, hero(), {.damage = 2 * kMonsterHp, .target = victim.node()}});
}

void Arena::killWave() {
    while (!m_monsters.empty()) {
        kill();
    }
}

void Arena::fell(Hero& hero) {
    hero.setHp(0);
    EXPECT_TRUE(runUntil([&] { return hero.m_bDead; }));
}

std::vector<CBaseEvent> Arena::heard(EVENT_TARN code) const {
    std::vector<CBaseEvent> found;
    std::ranges::copy_if(messages, std::back_inserter(found),
                         [&](const CBaseEvent& event) { return event.Type == code; });
    return found;
}

} // namespace game
