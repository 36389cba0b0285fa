// A piece of behaviour or looks on a node.
// Override the life-cycle steps you need; the engine catches what escapes them, counts a fault and goes on.
// `REGISTER_COMPONENT(Type);` in the source file lets templates name the type.
#pragma once

#include "engine/scene/handle.h"
#include "engine/time/routine.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Attributes;
class Node;
class Widget;

class Component : public Object {
public:
    /// Reads the template's values. The whole copy exists by now, but no `onCreate` has run.
    virtual void configure(Attributes& /*attributes*/) {}
    /// Once, when the node is first active.
    virtual void onCreate() {}
    /// Once per showing.
    virtual void onEnable() {}
    /// Once, before the first update and the first drawing, never inside the call that made the component.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}

    /// Spares the canvas a `dynamic_cast` for every component in every frame.
    virtual Widget* asWidget() { return nullptr; }

    /// Not yet set in the constructor.
    Node& node() const { return *m_node; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`.
    bool isLive() const { return m_live; }

    /// Takes effect at the end of the frame; from now on the component is neither found nor stepped.
    void destroy();
    bool isDoomed() const { return m_doomed; }

    /// Does nothing on an inactive node.
    TaskHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++m_routineEpoch; }

    /// Calls back once. Unlike a routine it goes on while the node is hidden; it ends with this component.
    TaskHandle callAfter(float gameSeconds, std::function<void()> call);
    TaskHandle callAfterReal(float realSeconds, std::function<void()> call);

    /// Makes a component that is on no node yet; `Node::add` is the usual way.
    template <std::derived_from<Component> T>
    static std::unique_ptr<T> make() {
        auto component = std::make_unique<T>();
        Component& base = *component;
        base.m_updates = !kInheritsUpdate<T>;
        base.m_lateUpdates = !kInheritsLateUpdate<T>;
        return component;
    }

private:
    friend class Node;
    friend class Scheduler;
    friend class World;
    friend struct Task;

    // Components that don't override a per-frame step are never visited for it.
    using Step = void (Component::*)();
    template <class T>
    static constexpr bool kInheritsUpdate = requires {
        requires std::same_as<decltype(&T::onUpdate), Step>;
    };
    template <class T>
    static constexpr bool kInheritsLateUpdate = requires {
        requires std::same_as<decltype(&T::onLateUpdate), Step>;
    };

    void runStep(Step step, std::string_view name);
    void createIfActive();
    void syncLive();

    Node* m_node = nullptr;
    unsigned m_routineEpoch = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
    bool m_doomed = false;
    bool m_updates = false;
    bool m_lateUpdates = false;
    bool m_inFrameLists = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool registerComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory findComponentFactory(std::string_view name);

} // namespace engine

#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::registerComponent(                                \
        #Type, []() -> std::unique_ptr<::engine::Component> { return ::engine::Component::make<Type>(); })
