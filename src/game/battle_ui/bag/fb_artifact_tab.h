// The fight bag's artifact page. Tasks unlock the seven artifacts, purple diamonds raise them, and up to three are
// equipped at once. Their progress lives in the rows of the artifact table, which the save keeps.
#pragma once

#include "engine/scene/node.h"
#include "game/records/artifact_entry.h"
#include "game/records/skills/skill_cfg_data.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class FB_ArtifactTab : public engine::Component {
public:
    static constexpr int kMaxEquipped = 3;

    struct Slot {
        engine::Handle<engine::Node> node;
        std::shared_ptr<ArtifactEntry> artifact;
        int unlockStage = 0;
    };

    const std::vector<Slot>& slots() const { return m_tfAlcUnit; }

    void onCreate() override;
    void onStart() override;

private:
    void bindSlots();
    void GetArtCount();
    void AlchemyUI();
    void drawSlot(const Slot& slot);
    /// Hands the equipped list to the heroes: 0 starts what is new in it, anything else stops what has left it.
    void AddArtSkill(int sta);
    /// Adds the row to the equipped list unless it is there.
    void startSkill(const SkillCfgData& row);
    /// Says whether the list held the row.
    bool stopSkill(const SkillCfgData& row);
    void upgrade(const Slot& slot);
    void toggleEquipped(ArtifactEntry& artifact);
    void UnlockArtifact(int id);

    std::vector<Slot> m_tfAlcUnit;
    /// A row for each equipped artifact at its level. Every hero's record shares this one list.
    std::shared_ptr<std::vector<SkillCfgData>> m_listSkillCfgData = std::make_shared<std::vector<SkillCfgData>>();
    int m_iEquipmentArtifactCount = 0;
};

} // namespace game
