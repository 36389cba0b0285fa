/*
 * Drives a scene frame by frame: it activates pending loads, runs component steps, finds tagged or
 * named nodes and destroys what was marked. `enlist` and `doom` only add handles to lists in
 * `State`; `step` works through these at fixed points, so that no callback frees an object which a
 * running pass still uses. Every root hangs from one nameless, active `top` node. The constructor
 * publishes the world through file-level pointers, and the accessors throw while no world is set.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_tree.h"
#include "engine/scene/scene_local.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweener.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// A handle in these lists goes empty once its target is freed, so each use tests it or sweeps the
// list first.
struct World::State {
    std::unique_ptr<Node> top;
    Clock clock;
    Resources resources;
    Random random{0};
    Random cosmeticRandom{0};

    std::vector<Handle<Component>> starting;
    /// The live components that have a per-frame step, in the order they were enabled.
    std::vector<Handle<Component>> stepped;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Handle<Node>> doomedNodes;
    /// In the order in which they were first tagged; gone ones are swept out as the list doubles.
    std::vector<Handle<Node>> tagged;
    std::size_t taggedSweepAt = 0;
    std::vector<Handle<Node>> kept;

    std::string sceneName;
    // Null when no load is pending; `loadedScene` is set and taken together with it.
    std::shared_ptr<SceneLoad> load;
    TemplateRef loadedScene;
};

namespace {

constexpr float kHeldBackProgress = 0.9f;

// Only `g_world` goes back to null at the end. `current` tests it before handing out any of the
// others, so they count only while a world runs.
World* g_world = nullptr;
Clock* g_clock = nullptr;
Resources* g_resources = nullptr;
Random* g_random = nullptr;
Random* g_cosmeticRandom = nullptr;

template <class T>
T& current(T* part) {
    if (!g_world) {
        throw std::logic_error("no world is running");
    }
    return *part;
}

/// A listener that throws must not keep a later one from saving the game.
template <class... Args>
void tellEach(const Event<Args...>& event, std::string_view what, Args... args) {
    for (const auto& listener : event.snapshot()) {
        if (listener) {
            guarded(nullptr, what, [&] { listener(args...); });
        }
    }
}

} // namespace

World& world() {
    return current(g_world);
}

Clock& time() {
    return current(g_clock);
}

Resources& resources() {
    return current(g_resources);
}

Random& random() {
    return current(g_random);
}

Random& cosmeticRandom() {
    return current(g_cosmeticRandom);
}

void guarded(const Node* node, std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // The path is built only after a failure, so a step that succeeds doesn't pay for it.
        faults().report(node ? fmt::format("{} of {}", what, node->path()) : std::string(what), error);
    }
}

World::World(const WorldOptions& options) : m_state(std::make_unique<State>()) {
    if (g_world) {
        throw std::logic_error("a world is already running");
    }
    resetSceneLocals();
    faults().clear();
    m_state->top.reset(new Node(""));
    // Set by hand, as the top has no parent to take the state from; `createNode` derives
    // `m_active` of every root from it.
    m_state->top->m_active = true;
    m_state->resources.setFolder(options.contentFolder);
    m_state->random = Random(options.seed);
    // A generator of its own keeps cosmetic draws from shifting the sequence of `random()`.
    m_state->cosmeticRandom = Random(~options.seed);
    // Published last: if an earlier line throws, the destructor doesn't run, and nothing would
    // take the pointer back.
    g_world = this;
    g_clock = &m_state->clock;
    g_resources = &m_state->resources;
    g_random = &m_state->random;
    g_cosmeticRandom = &m_state->cosmeticRandom;
}

World::~World() {
    // `g_world` stays set until nodes and systems are gone, so their farewells can still call
    // `world()` or `time()`.
    unloadScene(true);
    // Newest first. A system is recorded after its constructor has run, so one that asked for
    // another there is destroyed before that other. The move empties the slot first; a system made
    // again by a destructor joins the order and is ended too.
    while (!m_systemOrder.empty()) {
        const auto system = std::move(m_systems[m_systemOrder.back()]);
        m_systemOrder.pop_back();
    }
    m_state->top.reset();
    g_world = nullptr;
}

// `runStarts` comes before both update passes and before the scheduler, so a component enabled in
// one phase gets its `onStart` before the next update pass.
void World::step(double realSeconds) {
    m_state->clock.beginFrame(realSeconds);
    advanceSceneLoad();
    runStarts();
    runUpdates(false);
    runStarts();
    system<Scheduler>().run();
    system<Tweener>().run();
    runStarts();
    runUpdates(true);
    // An `onDestroy` may enable components, and their `onStart` may doom others, so this repeats
    // until nothing is left to start or destroy.
    do {
        runStarts();
        destroyDoomed();
    } while (!m_state->starting.empty());
}

void World::runStarts() {
    while (!m_state->starting.empty()) {
        // The list is taken out first because an `onStart` may enlist more, which then wait for
        // the next round. `m_started` is set before the call, so a component listed twice starts
        // once. One that isn't live is dropped and needs `enlist` again.
        for (const Handle<Component>& component : std::exchange(m_state->starting, {})) {
            if (component && component->m_live && !component->m_started && !component->m_doomed) {
                component->m_started = true;
                component->runStep(&Component::onStart, "onStart");
            }
        }
    }
}

void World::runUpdates(bool late) {
    auto& stepped = m_state->stepped;
    // Clearing `m_inFrameLists` lets `enlist` add a dropped component again, at the end. One
    // disabled and enabled again between two passes keeps its old place.
    std::erase_if(stepped, [](const Handle<Component>& component) {
        if (component && !component->m_live) {
            component->m_inFrameLists = false;
        }
        return !component || !component->m_live;
    });
    // By index: a step may enable more components, and those wait for the next pass.
    for (std::size_t i = 0, count = stepped.size(); i < count; ++i) {
        // The sweep left only filled handles, and the world frees components outside the passes.
        // The flags are tested again because an earlier step of this pass may have changed them.
        Component& component = *stepped[i];
        if (!component.m_live || !component.m_started || component.m_doomed) {
            continue;
        }
        if (late && component.m_lateUpdates) {
            component.runStep(&Component::onLateUpdate, "onLateUpdate");
        } else if (!late && component.m_updates) {
            component.runStep(&Component::onUpdate, "onUpdate");
        }
    }
}

void World::enlist(Component& component) {
    if (!component.m_started) {
        m_state->starting.emplace_back(component);
    }
    if ((component.m_updates || component.m_lateUpdates) && !std::exchange(component.m_inFrameLists, true)) {
        m_state->stepped.emplace_back(component);
    }
}

void World::doom(Component& component) {
    m_state->doomedComponents.emplace_back(component);
}

void World::doom(Node& node) {
    m_state->doomedNodes.emplace_back(node);
}

void World::destroyDoomed() {
    const auto retire = [](Component& component) {
        component.m_doomed = true;
        component.setEnabled(false);
        // Clearing `m_created` here makes `onDestroy` run at most once, even for a component that
        // was doomed itself and also sits in a doomed node.
        if (std::exchange(component.m_created, false)) {
            component.runStep(&Component::onDestroy, "onDestroy");
        }
    };
    const auto retireTree = [&](const auto& self, Node& node) -> void {
        // The size is read anew each time, as an `onDestroy` may add components to this node.
        for (std::size_t i = 0; i < node.m_components.size(); ++i) {
            retire(*node.m_components[i]);
        }
        for (const Handle<Node>& child : node.childHandles()) {
            self(self, *child);
        }
    };

    // Farewells may doom more, so each round takes both lists and the loop runs until they stay
    // empty.
    while (!m_state->doomedComponents.empty() || !m_state->doomedNodes.empty()) {
        const auto components = std::exchange(m_state->doomedComponents, {});
        const auto nodes = std::exchange(m_state->doomedNodes, {});
        // All say farewell before any is freed, so that they can still reach each other.
        for (const Handle<Component>& component : components) {
            if (component) {
                retire(*component);
            }
        }
        for (const Handle<Node>& node : nodes) {
            if (node) {
                retireTree(retireTree, *node);
            }
        }
        for (const Handle<Component>& component : components) {
            if (Component* target = component.get()) {
                std::erase_if(target->node().m_components, [&](const auto& owned) { return owned.get() == target; });
            }
        }
        // Tested again: if a node and its descendant are both doomed, freeing the node first
        // empties the descendant's handle.
        for (const Handle<Node>& node : nodes) {
            if (Node* target = node.get()) {
                std::erase(target->m_parent->m_children, target);
                delete target;
            }
        }
    }
}

Node& World::top() const {
    return *m_state->top;
}

Node& World::createNode(std::string name, Node* parent, bool active) {
    Node& holder = parent ? *parent : top();
    Node& node = *holder.m_children.emplace_back(new Node(std::move(name)));
    node.m_parent = &holder;
    node.m_activeSelf = active;
    // Under an inactive holder a node asked to be active gets `m_activeSelf` true but `m_active`
    // false.
    node.m_active = active && holder.m_active;
    return node;
}

const std::vector<Node*>& World::roots() const {
    return top().children();
}

void World::retag(Node& node) {
    // A search compares the tag that a node has at that moment, so a node is listed once, whatever tags it takes
    // later. Searching the list here would make a panel of many labelled rows cost the square of its rows.
    if (node.m_listedByTag || node.tag().empty()) {
        return;
    }
    auto& tagged = m_state->tagged;
    // The first call sweeps an empty list and sets the limit to 64. If 50 of 64 entries survive a
    // later sweep, the next comes at 100, so sweeping stays cheap per tagged node.
    if (tagged.size() >= m_state->taggedSweepAt) {
        std::erase_if(tagged, [](const Handle<Node>& other) { return !other; });
        m_state->taggedSweepAt = std::max<std::size_t>(2 * tagged.size(), 64);
    }
    tagged.emplace_back(node);
    node.m_listedByTag = true;
}

Node* World::findTagged(std::string_view tag) const {
    for (const Handle<Node>& node : m_state->tagged) {
        if (node && node->isActive() && !node->isDoomed() && node->tag() == tag) {
            return node.get();
        }
    }
    return nullptr;
}

Node& World::tagged(std::string_view tag) const {
    if (Node* node = findTagged(tag)) {
        return *node;
    }
    throw std::out_of_range(fmt::format("no active node is tagged \"{}\"", tag));
}

Node* World::findNamed(std::string_view path) const {
    // For "Hud/Hp/Text" the first segment is "Hud" and `find` gets "/Hp/Text". As `find` also
    // returns inactive nodes, the result is tested, and the search goes on past an inactive match.
    const std::string_view first = path.substr(0, path.find('/'));
    for (Node* node : top().subtree()) {
        Node* found = node != &top() && node->name() == first ? node->find(path.substr(first.size())) : nullptr;
        if (found && found->isActive()) {
            return found;
        }
    }
    return nullptr;
}

int World::nodeCount() const {
    // The top itself is not counted.
    return static_cast<int>(top().subtree(Search::IncludeInactive).size()) - 1;
}

void World::setFocused(bool focused) {
    tellEach(focusChanged, "focus change", focused);
}

void World::announceQuit() {
    tellEach(quitting, "quitting");
}

void World::loadScene(std::string name) {
    loadSceneAsync(std::move(name));
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string name) {
    // Read before anything is replaced, so a failure here leaves an earlier pending load in place.
    // Otherwise the new load takes over, and the earlier one is never activated.
    m_state->loadedScene = loadSceneTemplate(name);
    m_state->load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .progress = kHeldBackProgress});
    return m_state->load;
}

const std::string& World::sceneName() const {
    return m_state->sceneName;
}

void World::keepAcrossScenes(Node& node) {
    node.setParent(nullptr);
    // Only roots are compared with this list, so a kept node that is later put under another root
    // is destroyed with it.
    std::erase_if(m_state->kept, [](const Handle<Node>& kept) { return !kept; });
    m_state->kept.emplace_back(node);
}

void World::advanceSceneLoad() {
    if (!m_state->load || !m_state->load->allowActivation) {
        return;
    }
    // Taken out before any scene code runs, so a load requested from an `onDestroy` or `onCreate`
    // stays pending for the next frame.
    const auto load = std::exchange(m_state->load, {});
    const TemplateRef scene = std::exchange(m_state->loadedScene, {});
    unloadScene(false);
    // Set after the unload, so an `onDestroy` of the old scene still reads the old name.
    m_state->sceneName = load->name;
    load->progress = 1;
    load->done = true;

    guarded(nullptr, "loading " + load->name, [&] {
        // The whole scene stands, and can be searched, before its first `onCreate`.
        Node& holder = buildTemplate(*scene, nullptr);
        std::vector<Component*> components;
        // Emptying the holder's list first hands the roots over to the top; otherwise they would
        // go down with the holder.
        for (Node* root : std::exchange(holder.m_children, {})) {
            root->m_parent = &top();
            top().m_children.push_back(root);
            root->spreadActive(components);
        }
        holder.destroy();
        for (Component* component : components) {
            component->createIfActive();
        }
        // A second loop, so that every component has passed `createIfActive` before the first
        // `syncLive`.
        for (Component* component : components) {
            component->syncLive();
        }
        sceneLoaded(m_state->sceneName);
    });
}

void World::unloadScene(bool includingKept) {
    // `destroy` only marks, so the live list of roots doesn't change under this loop.
    for (Node* root : roots()) {
        if (includingKept || std::find(m_state->kept.begin(), m_state->kept.end(), root) == m_state->kept.end()) {
            root->destroy();
        }
    }
    destroyDoomed();
    system<Scheduler>().sweep();
    // Comes after the farewells, which may still use scene values.
    resetSceneLocals();
}

std::size_t World::nextSystemSlot() {
    // Shared by all worlds: a type keeps its slot for the whole process, while each world fills
    // its own `m_systems`.
    static std::size_t count = 0;
    return count++;
}

void World::addSystem(std::size_t slot, std::shared_ptr<void> system) {
    // Only grows. Slots skipped on the way stay null until their system is first used.
    m_systems.resize(std::max(m_systems.size(), slot + 1));
    m_systems[slot] = std::move(system);
    m_systemOrder.push_back(slot);
}

} // namespace engine
