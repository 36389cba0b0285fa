/*
 * Dresses monster models in coloured materials and ties each colour to a boss skill. One table
 * lists the colours per monster id; a colour's name then serves as the suffix of a material path
 * and as the key to the skill, so it must be spelled alike in both tables and in the assets.
 * ChgSkinAndSkill() draws a colour and returns it, and skillOfColour() can turn that into a skill
 * id.
 */
#include "game/monsters/monster_skins.h"

#include "engine/engine.h"
#include "engine/field/puppet.h"
#include "game/monsters/monster_ids.h"
#include "game/records/skills/skill_ids.h"

#include <map>
#include <vector>

namespace game {
namespace {

using Colours = std::vector<std::string_view>;

const Colours kAllColours{"blue", "green", "purple", "red", "yellow"};
const Colours kAllButRed{"blue", "green", "purple", "yellow"};

// The lists above are copied in here, so they must be defined first in this file.
const std::map<int, Colours> m_MonsterMaterials{
    {10001, kAllButRed},
    {10002, kAllColours},
    {10004, kAllColours},
    {10006, {"green", "purple", "red", "yellow"}},
    {10010, kAllColours},
    {10011, kAllColours},
    {10012, kAllButRed},
    {10013, kAllColours},
    {10016, {"blue", "green", "yellow"}},
    {10020, kAllColours},
};

const std::map<std::string_view, BossSkill> kColourSkills{
    {"blue", BossSkill::ShuiYS}, {"green", BossSkill::DuYS},  {"purple", BossSkill::MoFaYS},
    {"red", BossSkill::HuoYS},   {"yellow", BossSkill::QiYS},
};

engine::MaterialRef skinMaterial(int monsterId, std::string_view colour) {
    const std::string& folder = isHardBoss(monsterId) ? kBossFolder : kMonsterFolder;
    // For 10002 and red the name ends in Materials/10002/Materials/10002_red; without a colour the
    // underscore goes too.
    return engine::loadMaterial(
        fmt::format("{0}Materials/{1}/Materials/{1}{2}{3}", folder, monsterId, colour.empty() ? "" : "_", colour));
}

} // namespace

std::string ChgSkinAndSkill(engine::Node& model, int monsterId) {
    const Colours& colours = skinColours(monsterId);
    if (colours.empty()) {
        return {};
    }
    // -1 stands for the monster's own look; other values index the list.
    const int pick = engine::random().integer(-1, static_cast<int>(colours.size()));
    const std::string_view colour = pick < 0 ? std::string_view() : colours.at(pick);
    dressInSkin(model, monsterId, colour);
    return std::string(colour);
}

const std::vector<std::string_view>& skinColours(int monsterId) {
    // Static, because a reference to it is returned.
    static const Colours none;
    const auto row = m_MonsterMaterials.find(monsterId);
    return row == m_MonsterMaterials.end() ? none : row->second;
}

void dressInSkin(engine::Node& model, int monsterId, std::string_view colour) {
    const engine::MaterialRef material = skinMaterial(monsterId, colour);
    for (engine::Puppet* body : model.allInChildren<engine::Puppet>()) {
        body->setMaterial(material);
    }
}

void CheckSkinsOK() {
    // Only the table's colours are tried, not the monsters' own looks.
    for (const auto& [id, colours] : m_MonsterMaterials) {
        for (const std::string_view colour : colours) {
            if (!skinMaterial(id, colour)) {
                engine::logError("贴图资源错误，检查 ID={}, name={}", id, colour);
            }
        }
    }
}

int skillOfColour(std::string_view colour) {
    const auto row = kColourSkills.find(colour);
    return row == kColourSkills.end() ? 0 : idOf(row->second);
}

} // namespace game
