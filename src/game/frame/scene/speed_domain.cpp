/*
 * Keeps a registry of domain members by id for each scene and passes speed changes on to them. A
 * DomainComponent starts such a change for its group and then applies it to its own subtree.
 */
#include "game/frame/scene/speed_domain.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/field_visual.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game {
namespace {

engine::SceneLocal<std::map<int, std::vector<engine::Handle<IDomain>>>> domainMembers;

} // namespace

REGISTER_COMPONENT(UnScaledTime);
REGISTER_COMPONENT(DomainComponent);

void UnScaledTime::onUpdate() {
    if (auto* animator = node().findComponent<engine::Animator>()) {
        animator->setRealTime(true);
    } else if (const float scale = engine::time().scale(); scale > 0) {
        // The inverse cancels the time scale: at 0.5 the effects run at 2. A scale of 0 has no
        // inverse, so the effects are then left alone.
        for (auto* effect : node().allInChildren<engine::FieldVisual>()) {
            effect->setSpeed(1 / scale);
        }
    }
}

void DomainComponent::configure(engine::Attributes& attributes) {
    _ID = attributes.integer("id");
    m_Speed = attributes.number("speed", m_Speed);
}

void DomainComponent::OnChangeSpeed(float speed) {
    DomainManager::ChangeDomainSpeed(_ID, speed);
    Util::ChangeAllSpeed(node(), speed);
}

void DomainManager::AddDomianGameObject(IDomain& member) {
    auto& members = (*domainMembers)[member.m_DomainID()];
    if (std::find(members.begin(), members.end(), &member) == members.end()) {
        members.emplace_back(member);
    }
}

void DomainManager::RemoveDomainGameobject(IDomain& member) {
    // The member must still report the id it was added under, or it is not found.
    std::erase((*domainMembers)[member.m_DomainID()], &member);
}

void DomainManager::ChangeDomainSpeed(int domainId, float speed) {
    // A copy, so that members may join or leave while they are being told.
    for (const auto& member : std::vector((*domainMembers)[domainId])) {
        if (member) {
            member->SetAnimaSpeed(speed);
        }
    }
}

void Util::ChangeAllSpeed(engine::Node& root, float speed) {
    // Inactive objects are included, so they have the right speed when they are switched on.
    for (auto* animator : root.allInChildren<engine::Animator>(engine::Search::IncludeInactive)) {
        animator->setSpeed(speed);
    }
    for (auto* effect : root.allInChildren<engine::FieldVisual>(engine::Search::IncludeInactive)) {
        effect->setSpeed(speed);
    }
}

} // namespace game
