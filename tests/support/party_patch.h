// A save for tests of the fight: the first guides are over and a party is on the field.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace support {

/// For "/m_listTaskCacheData": every task claimed, as by a player who took each when it came, so that none is
/// waiting to present itself at the start.
inline nlohmann::json claimedTasks() {
    constexpr int kFirstTask = 900001;
    constexpr int kTasks = 64;
    nlohmann::json tasks = nlohmann::json::array();
    for (int id = kFirstTask; id < kFirstTask + kTasks; ++id) {
        tasks.push_back({{"id", id}, {"rateOfProgress", "2"}, {"IsGetAward", "1"}});
    }
    return tasks;
}

/// A patch for `Options::statePatch`; `more` holds further values by JSON Pointer.
inline std::string partyPatch(const std::vector<int>& party, const nlohmann::json& more = nlohmann::json::object()) {
    constexpr int kFirstHero = 101;
    nlohmann::json patch = nlohmann::json::array();
    const auto set = [&](const std::string& path, const nlohmann::json& value) {
        patch.push_back({{"op", "replace"}, {"path", path}, {"value", value}});
    };
    for (const char* flag : {"m_GameStart", "m_IActiceSkillGuide", "m_MainGuide", "m_Replace", "m_property"}) {
        set(std::string("/m_gameInfo/") + flag, 1);
    }
    set("/m_gameInfo/m_ShopGuide", 2);
    set("/m_playerStatue/m_iIsFighting", 1);
    set("/m_FightHeroIndexList", party);
    int slot = 0;
    for (const int id : party) {
        const std::string hero = "/m_HeroSaveDataList/" + std::to_string(id - kFirstHero) + "/m_imHeroData/";
        set(hero + "m_iUnLock", 1);
        set(hero + "m_iFight", 1);
        set(hero + "m_indexCount", ++slot);
    }
    for (const auto& [path, value] : more.items()) {
        set(path, value);
    }
    return patch.dump();
}

} // namespace support
