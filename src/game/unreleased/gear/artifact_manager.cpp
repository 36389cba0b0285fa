/*
 * Rolls artifacts and keeps the chosen ones by slot. The constructor turns the configured rows
 * into entries with a percent range, `Create` rolls a candidate from them into `m_NewArtifact`,
 * and `ChoiceNewArtifact` puts that candidate into its slot. A candidate that is not chosen is
 * overwritten by the next roll.
 */
#include "game/unreleased/gear/artifact_manager.h"

#include "game/config/gear_tables.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/unreleased/gear/gear_helpers.h"

#include <array>

namespace game {
namespace {

constexpr int kFirstArtifactCreateId = 300'000'000;
constexpr int kRankRolls = 10000;
/// Where each rank from 1 to 6 ends.
constexpr std::array kRankEnds{4000, 8000, 9500, 9900, 9980, kRankRolls};

SkillCfgData artifactSkill(int id, int level) {
    return CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Artifact, id, level);
}

SkillCfgData rollEffect(const ArtifactEntry& entry) {
    SkillCfgData effect = artifactSkill(entry.m_iSkillID, 1);
    effect.m_fPercent = engine::random().real(entry.m_fMinPercent, entry.m_fMaxPercent);
    effect.m_bIsActive = true;
    return effect;
}

} // namespace

int artifactRank(int roll) {
    // Finds the first end that is not below the roll. 3999 gives rank 1, 4000 is an end itself and
    // gives 0, 4001 gives rank 2, and 9981 gives rank 6.
    const auto end = std::ranges::lower_bound(kRankEnds, roll);
    return end == kRankEnds.end() || *end == roll ? 0 : static_cast<int>(end - kRankEnds.begin()) + 1;
}

ArtifactManager::ArtifactManager() {
    for (const auto& row : CfgArtifact::Instance().m_ArtifactEntryList) {
        ArtifactEntry& entry = m_CfgArtifactEntryList.emplace_back(*row);
        const SkillCfgData first = artifactSkill(entry.m_iID, 1);
        entry.m_iSkillID = entry.m_iID;
        entry.m_fMinPercent = first.m_fPercent;
        // The level 1 record names the last level, whose percent closes the range.
        entry.m_fMaxPercent = artifactSkill(entry.m_iID, first.m_iMaxLv).m_fPercent;
    }
}

void ArtifactManager::Create(int /*iReBuildCount*/, int iCurSlotIdx) {
    const int rank = artifactRank(engine::random().integer(0, kRankRolls));
    std::vector<ArtifactEntry> left = ArtifactEntrysByRank(rank);
    std::vector<ArtifactEntry> picked;
    while (std::ssize(picked) < rank && !left.empty()) {
        picked.push_back(left[engine::random().index(left.size())]);
        // Removing the drawn entry keeps the effects distinct. If the entries run out first, the
        // artifact has fewer effects than its rank.
        std::erase_if(left, [&](const ArtifactEntry& entry) { return entry.m_iID == picked.back().m_iID; });
    }
    // Assigning a whole new record also empties the effect list, so the effects added next do not
    // join those of the last roll.
    m_NewArtifact = {.m_BaseData = {.m_iCreateID = GetCreateID(), .m_iPropertyCount = rank}, .m_iSlotIdx = iCurSlotIdx};
    std::ranges::transform(picked, std::back_inserter(m_NewArtifact.m_EffectList), rollEffect);
}

void ArtifactManager::ChoiceNewArtifact(int iCurSlotIdx) {
    const auto held = std::ranges::find(m_CurArtifactList, iCurSlotIdx, &ArtifactMoreData::m_iSlotIdx);
    if (held != m_CurArtifactList.end()) {
        // The old effects are switched off before the new ones are added; the other way round, a
        // new effect with the same skill id would be switched off too. The old ones stay in the
        // list as inactive entries.
        for (SkillCfgData effect : held->m_EffectList) {
            effect.m_bIsActive = false;
            const auto same = [&](const SkillCfgData& skill) { return skill.m_iSkillID == effect.m_iSkillID; };
            std::ranges::replace_if(m_ListCurArtiSkills, same, effect);
        }
        m_CurArtifactList.erase(held);
    }
    std::ranges::copy(m_NewArtifact.m_EffectList, std::back_inserter(m_ListCurArtiSkills));
    // The slot comes from the candidate, as `Create` set it, while the search above uses the
    // argument, so both calls need the same slot.
    m_CurArtifactList.push_back(m_NewArtifact);
}

int ArtifactManager::GetCreateID() const {
    return drawCreateId(kFirstArtifactCreateId, m_CurArtifactList,
                        [](const ArtifactMoreData& artifact) { return artifact.m_BaseData.m_iCreateID; });
}

ArtifactMoreData ArtifactManager::FindArtifactBySlotIdx(int iCurSlotIdx) const {
    return firstOrZero(m_CurArtifactList, [=](const ArtifactMoreData& held) { return held.m_iSlotIdx == iCurSlotIdx; });
}

std::vector<ArtifactEntry> ArtifactManager::ArtifactEntrysByRank(int iRank) const {
    return iRank > 0 ? m_CfgArtifactEntryList : std::vector<ArtifactEntry>();
}

} // namespace game
