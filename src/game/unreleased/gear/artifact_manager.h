// A prototype that play never reaches: artifacts that are rolled at random, with as many effects as their rank.
// Rebuilding was never designed, so rebuild counts change neither rank nor cost.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/artifact_entry.h"
#include "game/records/skills/skill_cfg_data.h"

#include <string>
#include <vector>

namespace game {

struct ArtifactBaseData {
    int m_iCreateID = 0;
    int m_ID = 0;
    int m_iLV = 0;
    int m_iMaxLv = 0;
    int m_iRelatedHeroID = 0;
    int m_iPropertyCount = 0;
    std::vector<int> m_PropertyIDs;
};

struct ArtifactMoreData {
    ArtifactBaseData m_BaseData;
    int m_iSlotIdx = 0;
    int m_iReBuildCount = 0;
    int m_iCostResType = 0;
    int m_iCost = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::vector<SkillCfgData> m_EffectList;
};

/// The rank of a roll below 10000. The five rolls between two ranks give 0, an artifact without effects.
int artifactRank(int roll);

class ArtifactManager : public SceneTable<ArtifactManager> {
public:
    /// Takes the god artifacts as its entries, each rolling between the percents of its first and last level.
    ArtifactManager();

    /// Rolls `m_NewArtifact`.
    void Create(int iReBuildCount, int iCurSlotIdx);
    /// Takes `m_NewArtifact`, and switches off the effects of the artifact that held the slot.
    void ChoiceNewArtifact(int iCurSlotIdx);

    int GetCreateID() const;
    /// All zero for an empty slot.
    ArtifactMoreData FindArtifactBySlotIdx(int iCurSlotIdx) const;
    /// Every rank draws from all the entries.
    std::vector<ArtifactEntry> ArtifactEntrysByRank(int iRank) const;
    static int ArtifactRankByReBuildCount(int /*iReBuildCount*/) { return 0; }
    static int GetQPByReBuildCount(int /*iReBuildCount*/) { return 0; }

    std::vector<ArtifactMoreData> m_CurArtifactList;
    std::vector<SkillCfgData> m_ListCurArtiSkills;
    std::vector<ArtifactEntry> m_CfgArtifactEntryList;
    ArtifactMoreData m_NewArtifact;
};

class GodArtifactManager : public SceneTable<GodArtifactManager> {};

} // namespace game
