/*
 * Gives each Object a slot and generation, which handles compare with the shared table to see
 * whether their target still exists. Slots are reused, generations within a slot are not.
 */
#include "engine/scene/handle.h"

#include <boost/core/demangle.hpp>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
    int lastInstanceId = 0;
};

Slots& slots() {
    static auto* const instance = new Slots;
    return *instance;
}

} // namespace

std::vector<std::uint32_t>* detail::g_generations = nullptr;

void detail::throwEmptyHandle(const std::type_info& type) {
    throw std::logic_error("used an empty handle: " + boost::core::demangle(type.name()));
}

Object::Object() {
    Slots& table = slots();
    detail::g_generations = &table.generations;
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        // Generations start at 1, because 0 marks an empty id.
        table.generations.push_back(1);
    }
    m_objectId = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
    // After the largest int the remainder is 0, so counting resumes at 1 and stays positive.
    m_instanceId = table.lastInstanceId = table.lastInstanceId % std::numeric_limits<int>::max() + 1;
}

Object::~Object() {
    // Raising the generation, say from 1 to 2, empties all handles to this object before its slot
    // is reused.
    Slots& table = slots();
    // A slot that has run out of generations is retired.
    if (++table.generations[m_objectId.slot] != 0) {
        table.free.push_back(m_objectId.slot);
    }
}

} // namespace engine
