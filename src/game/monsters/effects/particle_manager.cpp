// Making, finding and adopting the copies of an owner's effects.
#include "game/monsters/effects/particle_manager.h"

#include "engine/engine.h"
#include "game/frame/scene/scene_helpers.h"
#include "game/frame/util.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_ids.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr int kFirstMonsterType = 9000;
constexpr std::string_view kImpactPoint = "baodian";

// GetSkillEffect makes another copy only while an effect has fewer than this.
constexpr std::size_t kMostCopies = 21;
/// The goblin's extra shot comes so often that running out of it is no mistake.
constexpr std::size_t kMostExtraShotCopies = 6;

bool sameLetter(char a, char b) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // letters, so both go through unsigned char.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool isNamed(const engine::Node& node, std::string_view name) {
    return std::ranges::equal(node.name(), name, sameLetter);
}

bool nameContains(const engine::Node& node, std::string_view part) {
    const std::string& name = node.name();
    return std::search(name.begin(), name.end(), part.begin(), part.end(), sameLetter) != name.end();
}

void hideAll(const ParticleEffectParam& effect) {
    for (const auto& copy : effect.pfbList) {
        copy->setActive(false);
    }
}

engine::Node* firstHidden(const ParticleEffectParam& effect) {
    const auto copy = std::ranges::find_if(effect.pfbList, [](const auto& node) { return !node->activeSelf(); });
    return copy == effect.pfbList.end() ? nullptr : copy->get();
}

// Clears the offset and rotation that the last use left behind; the scale is not touched.
void park(engine::Node& copy) {
    copy.setActive(false);
    copy.setLocalPosition({0, 0, 0});
    copy.setLocalRotation(engine::kNoRotation);
}

} // namespace

ParticleManager::ParticleManager() {
    findCentres();
}

void ParticleManager::findCentres() {
    m_vctMonsterCenter = engine::world().tagged("MonsterCenter").position();
    m_vctHeroCenter = engine::world().tagged("HeroCenter").position();
}

engine::Node& ParticleManager::owner() const {
    // The monster wins if both are set. With neither set there is no node to return, which is why
    // an owner must come first.
    return m_Monster ? m_Monster->node() : m_Hero->node();
}

// Ids from 9000 up to 399999 count as monsters and 400000 to 400007 as artifact carriers. An id
// outside all ranges makes nothing, but the centres are still read again.
void ParticleManager::EffectCreate(int iType) {
    if (iType >= idOf(HeroIDs::Rose) && iType <= idOf(HeroIDs::Tang)) {
        createMissing(heroEffects(iType));
    } else if (iType >= kFirstMonsterType && iType < kArtifactCarrier) {
        createMissing(monsterEffects());
    } else if (iType >= kArtifactCarrier && iType <= idOf(EffectId::SilverKey)) {
        createMissing(artifactEffects());
    }
    findCentres();
}

void ParticleManager::createMissing(const EffectTable& table) {
    for (const EffectRow& row : table) {
        // Copies that ReUseEffect has adopted are already registered and must be kept, since
        // CreateEffectA would overwrite their entry. This also makes repeated calls harmless.
        if (!m_Dictionary.contains(row.id)) {
            CreateEffectA(row);
        }
    }
}

void ParticleManager::CreateEffectA(const EffectRow& row) {
    ParticleEffectParam effect{.strPrefab = row.path};
    for (int i = 0; i < row.copies; ++i) {
        effect.pfbList.emplace_back(makeCopy(row.path));
    }
    m_Dictionary[row.id] = std::move(effect);
}

engine::Node& ParticleManager::makeCopy(const std::string& path) const {
    // A missing template has been reported as a fault; the fight goes on without its looks.
    const engine::TemplateRef source = Util::LoadPrefabs(path);
    engine::Node& copy = source ? engine::instantiate(source, owner(), engine::Start::Inactive)
                                : engine::world().createNode(path.substr(path.rfind('/') + 1), &owner(), false);
    // This component is also the mark by which ReUseEffect and ResetMonsterEffect tell effect
    // copies from the owner's other children.
    copy.add<DontDestroy>().m_SaveObj = copy;
    park(copy);
    return copy;
}

void ParticleManager::CreateYSBossSkillEffect() {
    for (const EffectRow& row : elementalBossEffects()) {
        if (!ReUseEffect(row)) {
            CreateEffectA(row);
        }
    }
}

// Looks through the owner's direct children for marked copies whose name contains the template's,
// in any letter case, so names with something added still match. Returns false, registering
// nothing, when none is found.
bool ParticleManager::ReUseEffect(const EffectRow& row) {
    const std::string_view templateName = std::string_view(row.path).substr(row.path.rfind('/') + 1);
    ParticleEffectParam effect{.strPrefab = row.path};
    for (engine::Node* child : owner().children()) {
        if (nameContains(*child, templateName) && child->findComponent<DontDestroy>()) {
            park(*child);
            effect.pfbList.emplace_back(child);
        }
    }
    if (effect.pfbList.empty()) {
        return false;
    }
    // An entry that already exists is left as it is, and the result is still true.
    m_Dictionary.try_emplace(row.id, std::move(effect));
    return true;
}

bool ParticleManager::ResetMonsterEffect(int iMonsterType) {
    // Whatever was playing when the model went back to the pool has lost its timer.
    for (engine::Node* child : owner().children()) {
        if (child->activeSelf() && child->findComponent<DontDestroy>()) {
            child->setActive(false);
        }
    }
    if (isHardBoss(iMonsterType)) {
        ReUseEffect(bossAttackEffect(iMonsterType)); // A boss that has none makes it at its first attack.
    }
    bool complete = true;
    for (const EffectRow& row : monsterEffects()) {
        // ReUseEffect stands on the left of && so that it runs for every row. The other way round,
        // the first missing effect would stop the adoption of all that follow.
        complete = ReUseEffect(row) && complete;
    }
    return complete;
}

void ParticleManager::ResetHeroEffect() {
    for (const auto& [id, effect] : m_Dictionary) {
        hideAll(effect);
    }
}

engine::Node& ParticleManager::firstCopy(int id) const {
    return *m_Dictionary.at(id).pfbList.at(0);
}

// Tries a hidden copy, then a new one, then takes back the oldest. Being hidden is all that marks
// a copy as free, so the same one is returned again until the caller shows it. An id that was
// never registered throws.
engine::Node& ParticleManager::GetSkillEffect(int iSkillID) {
    ParticleEffectParam& effect = m_Dictionary.at(iSkillID);
    if (engine::Node* copy = firstHidden(effect)) {
        return *copy;
    }
    const bool isExtraShot = iSkillID == Skill_IDs::DiJing_02;
    // With 20 copies all playing a 21st is made; with 21 playing, the next call falls through to
    // the reuse below.
    if (effect.pfbList.size() < (isExtraShot ? kMostExtraShotCopies : kMostCopies)) {
        engine::logDebug("{} , GetSkillEffect() 没有足够的对象，从新创建！", iSkillID);
        return *effect.pfbList.emplace_back(makeCopy(effect.strPrefab));
    }
    if (!isExtraShot) {
        engine::logError("SkillID:{}，GetSkillEffect()容错。已创建的特效超过20个！检查代码", iSkillID);
    }
    // Hiding them all, not just copy 0, leaves the others free for the calls that follow.
    hideAll(effect);
    return firstCopy(iSkillID);
}

engine::Node* ParticleManager::AttackEffect(int iAttackID) const {
    if (iAttackID < 1 || iAttackID > 3) {
        return nullptr;
    }
    // Blow 2 looks up 200001 + 2 - 1 = 200002. Unlike GetSkillEffect this never makes a copy, so
    // null also means that all are playing.
    return firstHidden(m_Dictionary.at(idOf(EffectId::Attack01) + iAttackID - 1));
}

engine::Node* ParticleManager::findPart(engine::Node& effect, std::string_view name) {
    // Hidden nodes are searched too, because copies are set up before they are shown.
    const std::vector<engine::Node*> parts = effect.subtree(engine::Search::IncludeInactive);
    const auto part = std::ranges::find_if(parts, [name](const engine::Node* node) { return isNamed(*node, name); });
    return part == parts.end() ? nullptr : *part;
}

void ParticleManager::moveEveryImpactPoint(engine::Node& effect, glm::vec3 position) {
    for (engine::Node* part : effect.subtree(engine::Search::IncludeInactive)) {
        // Takes any name containing the word, so a part called "baodian2" moves here, while
        // findPart wants the whole name and would pass it over.
        if (nameContains(*part, kImpactPoint)) {
            part->setPosition(position);
        }
    }
}

void ParticleManager::AttackBaoDian(engine::Node& objAttack, const engine::Node& objMonster) {
    moveEveryImpactPoint(objAttack, objMonster.at("BaoDian").position());
}

void ParticleManager::MoveBaoDianToPos(engine::Node& objEffect, glm::vec3 vctPos) {
    if (engine::Node* point = findPart(objEffect, kImpactPoint)) {
        point->setPosition(vctPos);
    }
}

void ParticleManager::showPart(engine::Node& effect, std::string_view name, bool shown) {
    if (engine::Node* part = findPart(effect, name)) {
        part->setActive(shown);
    }
}

void ParticleManager::HideEffectItem(engine::Node& objEffect, std::string_view strHide) {
    showPart(objEffect, strHide, false);
}

} // namespace game
