// One object of the scene: a name, a tag, a pose, ordered children and components.
// The world owns every node; keep a `Handle<Node>`. Functions named `find…` may return null, the others throw.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Whether a search also looks at inactive nodes. The node it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose stays as it is when a node changes its parent.
enum class Keep { WorldPose, LocalPose };

struct Pose {
    glm::vec3 position{0};
    glm::quat rotation = kNoRotation;
    glm::vec3 scale{1};

    /// A point given in the posed space, in the space around it.
    glm::vec3 apply(glm::vec3 point) const { return position + rotation * (scale * point); }
};

class Node : public Object {
public:
    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag);
    /// The names from the root down, joined by '/'.
    std::string path() const;

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and in all its ancestors.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /// Takes effect at the end of the frame. Until then searches skip the node, but it still counts as a child.
    void destroy();
    bool isDoomed() const { return m_doomed; }

    // The tree

    /// Null for a root.
    Node* parent() const;
    /// Appends the node to the parent's children; null makes it a root.
    void setParent(Node* parent, Keep keep = Keep::WorldPose);
    bool isInside(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    Node& child(int index) const;
    /// The live list: take `childHandles()` instead if the loop can add, move or reorder children.
    const std::vector<Node*>& children() const { return m_children; }
    std::vector<Handle<Node>> childHandles() const;
    int siblingIndex() const;
    /// The index is clamped.
    void setSiblingIndex(int index);
    void moveToFront();

    /// The descendant at a path such as "Hp/Canvas", inactive or not. The first child of a name wins; ".." goes up.
    Node* find(std::string_view path) const;
    Node& at(std::string_view path) const;
    /// This node and its descendants, each before its children.
    std::vector<Node*> subtree(Search search = Search::ActiveOnly);

    // Components

    /// On an active node the component's `onCreate` and `onEnable` run at once.
    template <class T>
    T& add() {
        return static_cast<T&>(attach(Component::make<T>()));
    }
    Component& attach(std::unique_ptr<Component> component);

    template <class T>
    T* findComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->isDoomed()) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& get() const {
        if (T* component = findComponent<T>()) {
            return *component;
        }
        throwMissing(typeid(T));
    }

    /// The component of the descendant at `path`.
    template <class T>
    T& get(std::string_view path) const {
        return at(path).get<T>();
    }

    template <class T>
    T& getOrAdd() {
        T* component = findComponent<T>();
        return component ? *component : add<T>();
    }

    /// Every `T` on this node and below it.
    template <class T>
    std::vector<T*> allInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (Node* node : subtree(search)) {
            for (const auto& component : node->m_components) {
                if (auto* match = dynamic_cast<T*>(component.get()); match && !component->isDoomed()) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    template <class T>
    T* findInChildren(Search search = Search::ActiveOnly) {
        for (Node* node : subtree(search)) {
            if (T* component = node->findComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    T* findInParents() const {
        for (const Node* node = this; node; node = node->parent()) {
            if (T* component = node->findComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // The pose, relative to the parent

    const Pose& localPose() const { return m_pose; }
    glm::vec3 localPosition() const { return m_pose.position; }
    glm::quat localRotation() const { return m_pose.rotation; }
    glm::vec3 localScale() const { return m_pose.scale; }
    void setLocalPosition(glm::vec3 position) { m_pose.position = position; }
    void setLocalRotation(glm::quat rotation) { m_pose.rotation = rotation; }
    void setLocalScale(glm::vec3 scale) { m_pose.scale = scale; }
    void setLocalScale(float scale) { m_pose.scale = glm::vec3(scale); }

    // The pose in the world

    Pose worldPose() const;
    glm::vec3 position() const;
    glm::quat rotation() const { return worldPose().rotation; }
    void setPosition(glm::vec3 position);
    void setRotation(glm::quat rotation);
    glm::vec3 forward() const;
    glm::vec3 up() const;
    /// Turns the forward axis to a point; a point at the node's own place changes nothing.
    void lookAt(glm::vec3 point);
    glm::vec3 toWorld(glm::vec3 localPoint) const;
    glm::vec3 toLocal(glm::vec3 worldPoint) const;

private:
    friend class World;
    explicit Node(std::string name) : m_name(std::move(name)) {}

    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void refreshActive();
    void spreadActive(std::vector<Component*>& changed);

    std::string m_name;
    std::string m_tag;
    Pose m_pose;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children; // owned
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_doomed = false;
    bool m_listedByTag = false; ///< The world's list of tagged nodes holds it.
};

} // namespace engine
