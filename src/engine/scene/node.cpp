/*
 * Implements the scene tree: activity, destruction, lookup by path and poses. A node stores its
 * pose relative to its parent and works out the world pose by walking up. m_active holds whether
 * the node and its ancestors are active, so a change of activity or parent ends in refreshActive,
 * which updates the flags before any component step runs. Destroying marks a subtree and leaves
 * its removal to the world.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

#include <boost/core/demangle.hpp>
#include <fmt/core.h>
#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// A flattened axis has no way back; it maps to 0.
glm::vec3 divideScale(glm::vec3 value, glm::vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

void collectSubtree(Node& node, Search search, std::vector<Node*>& found) {
    // The starting node is included even if it is inactive or doomed. A child that is passed over
    // takes its whole subtree with it.
    found.push_back(&node);
    for (Node* child : node.children()) {
        if (!child->isDoomed() && (child->activeSelf() || search == Search::IncludeInactive)) {
            collectSubtree(*child, search, found);
        }
    }
}

} // namespace

Node::~Node() {
    // A node owns its children but does not take itself off its parent's list, so it must be
    // unlinked before it is deleted on its own.
    for (Node* child : m_children) {
        delete child;
    }
}

void Node::setTag(std::string tag) {
    m_tag = std::move(tag);
    world().retag(*this);
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + m_name : m_name;
}

void Node::setActive(bool active) {
    m_activeSelf = active;
    refreshActive();
}

void Node::refreshActive() {
    // The steps run user code that may change the tree, so the walk is finished first. Creating
    // all components before enabling the first lets an onEnable rely on the onCreate of the
    // others.
    std::vector<Component*> changed;
    spreadActive(changed);
    for (Component* component : changed) {
        component->createIfActive();
    }
    for (Component* component : changed) {
        component->syncLive();
    }
}

void Node::spreadActive(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_active);
    // Children depend on this node only through m_active, so if it stays the same, nothing below
    // can change either.
    if (active == m_active) {
        return;
    }
    m_active = active;
    for (const auto& component : m_components) {
        if (!active) {
            component->stopAllRoutines();
        }
        changed.push_back(component.get());
    }
    for (Node* child : m_children) {
        child->spreadActive(changed);
    }
}

void Node::destroy() {
    if (m_doomed) {
        return;
    }
    // Components are marked directly, so a later Component::destroy on one of them does nothing,
    // and the world is told only once, about the top of the subtree.
    for (Node* node : subtree(Search::IncludeInactive)) {
        node->m_doomed = true;
        for (const auto& component : node->m_components) {
            component->m_doomed = true;
        }
    }
    world().doom(*this);
}

// Roots hang under one hidden node, which is the only one without a parent.
Node* Node::parent() const {
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void Node::setParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : world().top();
    // isInside also holds for the node itself, so this rejects both a node as its own parent and a
    // loop further down.
    if (target.isInside(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of its own", path()));
    }
    if (&target == m_parent) {
        return;
    }
    // Has to be taken before the node is unlinked, as it depends on the old parent.
    const Pose before = worldPose();
    std::erase(m_parent->m_children, this);
    m_parent = &target;
    target.m_children.push_back(this);
    if (keep == Keep::WorldPose) {
        // These setters convert through m_parent, which must already be the new one. A world scale
        // of 2 under a parent scaled by 4 becomes 0.5.
        setPosition(before.position);
        setRotation(before.rotation);
        m_pose.scale = divideScale(before.scale, target.worldPose().scale);
    }
    // A doomed node that leaves a doomed parent would no longer go away with it, so the world is
    // told about the node itself.
    if (m_doomed) {
        world().doom(*this);
    }
    refreshActive();
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    }
    return *m_children[static_cast<std::size_t>(index)];
}

std::vector<Handle<Node>> Node::childHandles() const {
    return {m_children.begin(), m_children.end()};
}

int Node::siblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The node is already off the list here. Of three siblings two remain, so index 5 is clamped
    // to 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->childCount()), this);
}

void Node::moveToFront() {
    setSiblingIndex(m_parent->childCount());
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* next = nullptr;
    // An empty part stays where it is, so "Shop/" finds Shop and a leading slash does not jump to
    // the root. ".." at a root gives null and ends the search.
    if (name.empty() || name == ".") {
        next = const_cast<Node*>(this);
    } else if (name == "..") {
        next = parent();
    } else {
        const auto found = std::find_if(m_children.begin(), m_children.end(),
                                        [&](const Node* child) { return !child->m_doomed && child->m_name == name; });
        next = found == m_children.end() ? nullptr : *found;
    }
    return next && slash != path.npos ? next->find(path.substr(slash + 1)) : next;
}

Node& Node::at(std::string_view path) const {
    if (Node* found = find(path)) {
        return *found;
    }
    throw std::out_of_range(fmt::format("{} has no child \"{}\"", this->path(), path));
}

std::vector<Node*> Node::subtree(Search search) {
    std::vector<Node*> found;
    collectSubtree(*this, search, found);
    return found;
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    // The steps below may call node(), so the link comes first. On a doomed node the component is
    // doomed as well and is neither created nor enabled.
    added.m_node = this;
    added.m_doomed = m_doomed;
    added.createIfActive();
    added.syncLive();
    return added;
}

void Node::throwMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", path(), boost::core::demangle(type.name())));
}

Pose Node::worldPose() const {
    // A root's pose counts as its world pose, and the hidden top node is left out. The setters do
    // go through the top node, so its pose must stay neutral for both to agree.
    if (!parent()) {
        return m_pose;
    }
    const Pose outer = m_parent->worldPose();
    // Scale, then rotation, then position: under an unrotated parent at x = 10 with scale 2, a
    // local x of 1 ends at 10 + 2 * 1 = 12.
    return {outer.position + outer.rotation * (outer.scale * m_pose.position), outer.rotation * m_pose.rotation,
            outer.scale * m_pose.scale};
}

glm::vec3 Node::position() const {
    return worldPose().position;
}

void Node::setPosition(glm::vec3 position) {
    m_pose.position = m_parent->toLocal(position);
}

void Node::setRotation(glm::quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Normalizing keeps rounding errors from
    // building up over many calls.
    m_pose.rotation = glm::normalize(glm::conjugate(m_parent->rotation()) * rotation);
}

glm::vec3 Node::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Node::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Node::lookAt(glm::vec3 point) {
    // A point at the node's own position gives no direction, so the rotation is kept.
    if (const glm::vec3 direction = point - position(); direction != glm::vec3(0)) {
        setRotation(lookRotation(direction));
    }
}

glm::vec3 Node::toWorld(glm::vec3 localPoint) const {
    return worldPose().apply(localPoint);
}

glm::vec3 Node::toLocal(glm::vec3 worldPoint) const {
    const Pose pose = worldPose();
    // Undoes worldPose in reverse order: with the parent at x = 10 and scale 2, 12 becomes (12 -
    // 10) / 2 = 1.
    return divideScale(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

} // namespace engine
