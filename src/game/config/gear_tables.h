// The tables of equipment, battle items, runes, halidoms and artifacts.
// Lookups hand out the stored row, or a new empty one on a miss: clone it before keeping it.
#pragma once

#include "game/records/artifact_entry.h"
#include "game/records/equ_data.h"
#include "game/records/halidom_data.h"
#include "game/records/item_data.h"
#include "game/records/rune_data.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class EquipmentDataCache {
public:
    static EquipmentDataCache& Instance();

    void LoadEquipmentDataConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<EquData> GetEquiDataList(int id) const;

    std::vector<std::shared_ptr<EquData>> m_EquDataList;
};

class EquiUpDataCache {
public:
    static EquiUpDataCache& Instance();

    void LoadEuqiUpDataConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<LvUpData> GetEquiLvUpData(int heroId, int star) const;

    std::vector<EquiLvUpData> m_EquiLvUpDataList;
};

class CfgItem {
public:
    static CfgItem& Instance();

    void LoadItemConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<ItemData> GetItemData(int id) const;

    std::vector<std::shared_ptr<ItemData>> m_ItemDataList;
};

class CfgRuneData {
public:
    static CfgRuneData& Instance();

    void LoadConfigDataOnXml(const std::string& filePath);
    std::shared_ptr<RuneData> GetRundDataOfID(int id) const;

    std::vector<std::shared_ptr<RuneData>> m_RundList;
};

class CfghalidomData {
public:
    static CfghalidomData& Instance();

    void LoadConfigDataOnXml(const std::string& filePath);

    std::vector<std::shared_ptr<HalidomData>> m_HalidomDataList;
};

/// Filled from the "Artifact" data table. Its rows are the player's live artifact progress.
class CfgArtifact {
public:
    static CfgArtifact& Instance();

    /// Null for an unknown id.
    std::shared_ptr<ArtifactEntry> find(int id) const;

    std::vector<std::shared_ptr<ArtifactEntry>> m_ArtifactEntryList;
};

} // namespace game
