/*
 * Keeps the factories by which templates name components, and moves a component through its
 * life-cycle steps. createIfActive has to come before syncLive, since only a created component can
 * go live. Timed work is handed to the Scheduler and removal to the World.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& factories() {
    // Built at first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static std::map<std::string, ComponentFactory, std::less<>> byName;
    return byName;
}

} // namespace

bool registerComponent(std::string_view name, ComponentFactory factory) {
    // A name that is already taken keeps its first factory, and the result is false.
    return factories().emplace(name, factory).second;
}

ComponentFactory findComponentFactory(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second;
}

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    syncLive();
}

void Component::destroy() {
    if (!m_doomed) {
        m_doomed = true;
        world().doom(*this);
    }
}

TaskHandle Component::startRoutine(Routine routine) {
    return node().isActive() && !m_doomed ? world().system<Scheduler>().start(*this, std::move(routine)) : TaskHandle();
}

TaskHandle Component::callAfter(float gameSeconds, std::function<void()> call) {
    return world().system<Scheduler>().callAfter(*this, seconds(gameSeconds), std::move(call));
}

TaskHandle Component::callAfterReal(float realSeconds, std::function<void()> call) {
    // The qualifier is needed: the parameter hides the function of the same name.
    return world().system<Scheduler>().callAfter(*this, engine::realSeconds(realSeconds), std::move(call));
}

void Component::runStep(Step step, std::string_view name) {
    guarded(m_node, name, [this, &step] { (this->*step)(); });
}

void Component::createIfActive() {
    if (!m_created && !m_doomed && m_node->isActive()) {
        // Set before the step runs, so that an onCreate that toggles its own node is not entered
        // again.
        m_created = true;
        runStep(&Component::onCreate, "onCreate");
    }
}

// Compares what is with what should be, so that nested calls can never raise a step twice.
void Component::syncLive() {
    // A doomed component can't go live any more, but one that is live stays so until it is
    // disabled or its node is hidden.
    const bool live = m_created && m_enabled && m_node->isActive() && (m_live || !m_doomed);
    if (live == m_live) {
        return;
    }
    m_live = live;
    if (live) {
        world().enlist(*this);
        runStep(&Component::onEnable, "onEnable");
    } else {
        runStep(&Component::onDisable, "onDisable");
    }
}

} // namespace engine
