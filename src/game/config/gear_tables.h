// The tables of equipment, battle items, runes, halidoms and artifacts.
// Lookups hand out the stored row, or a new empty one on a miss: clone it before keeping it.
#pragma once

#include "game/frame/scene_table.h"
#include "game/records/artifact_entry.h"
#include "game/records/equ_data.h"
#include "game/records/halidom_data.h"
#include "game/records/item_data.h"
#include "game/records/rune_data.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class EquipmentDataCache : public SceneTable<EquipmentDataCache> {
public:
    void LoadEquipmentDataConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<EquData> GetEquiDataList(int id) const;

    std::vector<std::shared_ptr<EquData>> m_EquDataList;
};

class EquiUpDataCache : public SceneTable<EquiUpDataCache> {
public:
    void LoadEuqiUpDataConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<LvUpData> GetEquiLvUpData(int heroId, int star) const;

    std::vector<EquiLvUpData> m_EquiLvUpDataList;
};

class CfgItem : public SceneTable<CfgItem> {
public:
    void LoadItemConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<ItemData> GetItemData(int id) const;

    std::vector<std::shared_ptr<ItemData>> m_ItemDataList;
};

class CfgRuneData : public SceneTable<CfgRuneData> {
public:
    void LoadConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<RuneData> GetRundDataOfID(int id) const;

    std::vector<std::shared_ptr<RuneData>> m_RundList;
};

class CfghalidomData : public SceneTable<CfghalidomData> {
public:
    void LoadConfigDataOnXml(const std::string& filePath);

    std::vector<std::shared_ptr<HalidomData>> m_HalidomDataList;
};

/// Filled from the "Artifact" data table. Its rows are the player's live artifact progress.
class CfgArtifact : public SceneTable<CfgArtifact> {
public:
    /// Null for an unknown id.
    std::shared_ptr<ArtifactEntry> find(int id) const;

    std::vector<std::shared_ptr<ArtifactEntry>> m_ArtifactEntryList;
};

} // namespace game
