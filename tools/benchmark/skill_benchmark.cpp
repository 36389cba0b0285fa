// How many times faster than real time a party fights when it has every skill and a full set of gear.
#include "engine/base/log.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"
#include "playtest/driver.h"
#include "support/party_patch.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Each slot wears different runes and a different suit.
void giveEverySkill(const std::shared_ptr<HeroData>& hero, int slot) {
    constexpr int kGearLevel = 10;
    const CfgSkillDataCache& tables = CfgSkillDataCache::Instance();
    for (SkillCfgData& skill : hero->m_NewAllSkillList) {
        skill.m_iLv = skill.m_iMaxLv;
        skill.m_bIsActive = true;
    }
    // Emptied first, so that this list ends with just the three entries added below; the other
    // three lists are only appended to.
    hero->m_ArtSKillList->clear();
    for (int i = 0; i < 3; ++i) {
        // The step of 4 keeps the slots' runes apart: slot 0 gets 60001 to 60003, slot 1 gets
        // 60005 to 60007. The halidoms below do not depend on the slot, so every hero wears 50002,
        // 50006 and 50010.
        hero->m_RuneSkillList.push_back(
            std::make_shared<SpeSkillData>(SpeSkillData{60001 + 4 * slot + i, kGearLevel, i}));
        hero->m_HalidonSkillList.push_back(std::make_shared<SpeSkillData>(SpeSkillData{50002 + 4 * i, kGearLevel, i}));
        hero->m_ArtSKillList->push_back(
            tables.GetSkillDataBySkillIDandLV(SkillCarrier::Artifact, 400001 + 2 * i, kGearLevel));
        // Slot 2, for example, gets 300301 to 300303, all at level 1 and not at kGearLevel.
        hero->m_GemSuitSkillList.push_back(
            tables.GetSkillDataBySkillIDandLV(SkillCarrier::Suit, 300101 + 100 * slot + i, 1));
    }
    // Sent once all the lists are filled, so that listeners find the complete gear.
    for (const auto key : {UIEvent::UIScene_UpdateHeroSkill, UIEvent::UIScene_UpdateLegend, UIEvent::UIScene_UpdateHoly,
                           UIEvent::UIArtSkill_UpdateArtSKill, UIEvent::UIScene_UpdateGemSkill}) {
        UIEventMessage::BroadcastEvent(key, hero);
    }
}

void fullyGearedParty(benchmark::State& state) {
    constexpr int kSecondsBetweenTaps = 20;
    const std::vector<int> party{101, 102, 104, 106, 110};
    engine::setLogLevel(engine::LogLevel::Warning);
    playtest::Driver driver({.statePatch = support::partyPatch(party)});
    for (int slot = 0; slot < kPartySize; ++slot) {
        // at() throws if kPartySize ever exceeds the number of ids in the party.
        giveEverySkill(playerCache().findHero(party.at(slot)), slot);
    }
    while (state.KeepRunning()) {
        for (const int id : party) {
            UIEventMessage::BroadcastEvent(UIEvent::UIScene_ActiveMainSkill, id);
        }
        driver.wait(kSecondsBetweenTaps);
    }
    // The library multiplies the 20 seconds by the iterations and divides by the time taken: 15
    // iterations are 300 game seconds, so 3 seconds of work would give 100.
    state.counters["times_real_time"] = {kSecondsBetweenTaps, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(fullyGearedParty)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
} // namespace game
