// The running scene and everything that steps it.
// One world exists at a time, and `world()`, `time()`, `random()` and `resources()` reach it from anywhere.
//
// A frame: a pending scene load, `onStart`, `onUpdate`, routines and delayed calls, tweens, `onLateUpdate` (where
// animators advance), and last whatever was marked for destruction.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WorldOptions {
    std::string contentFolder;
    std::uint64_t seed = 1;
};

/// A scene on its way in.
struct SceneLoad {
    std::string name;
    /// Stays at 0.9 while activation is held back.
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

class World {
public:
    explicit World(const WorldOptions& options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame that took `realSeconds`.
    void step(double realSeconds);

    Node& createNode(std::string name, Node* parent = nullptr, bool active = true);
    const std::vector<Node*>& roots() const;
    /// The first active node with the tag, or null.
    Node* findTagged(std::string_view tag) const;
    /// The same, but throws when there is none.
    Node& tagged(std::string_view tag) const;
    /// The first active node at a path whose first segment may lie at any depth, or null.
    Node* findNamed(std::string_view path) const;
    int nodeCount() const;

    /// Replaces the scene with "scenes/<name>" at the start of the next frame.
    void loadScene(std::string name);
    /// Reads the scene now and activates it at the start of the first frame that allows it.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
    const std::string& sceneName() const;
    /// Makes the node a root that outlives scene loads.
    void keepAcrossScenes(Node& node);
    /// After every `onCreate` of a new scene, before its first `onStart`.
    Event<const std::string&> sceneLoaded;

    /// Tells the game that it went out of sight or came back.
    void setFocused(bool focused);
    Event<bool> focusChanged;

    /// Asks whoever runs the world to end after this frame.
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    /// Whoever runs the world calls this once before an orderly end.
    void announceQuit();
    Event<> quitting;

    /// The world's one `T`, made at its first use and kept until the world ends.
    template <class T>
    T& system() {
        static const std::size_t slot = nextSystemSlot();
        if (slot >= m_systems.size() || !m_systems[slot]) {
            addSystem(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(m_systems[slot].get());
    }

private:
    friend class Component;
    friend class Node;
    struct State;

    static std::size_t nextSystemSlot();
    void addSystem(std::size_t slot, std::shared_ptr<void> system);

    Node& top() const;
    void enlist(Component& component);
    void doom(Component& component);
    void doom(Node& node);
    void retag(Node& node);

    void advanceSceneLoad();
    void unloadScene(bool includingKept);
    void runStarts();
    void runUpdates(bool late);
    void destroyDoomed();

    std::unique_ptr<State> m_state;
    std::vector<std::shared_ptr<void>> m_systems;
    std::vector<std::size_t> m_systemOrder;
    bool m_quitRequested = false;
};

/// Throws when there is no world.
World& world();

/// Runs `action`; what escapes it is logged with the node's path and counted as a fault.
void guarded(const Node* node, std::string_view what, const std::function<void()>& action);

} // namespace engine
