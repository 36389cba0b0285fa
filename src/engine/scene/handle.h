// Safe references to things that can go away.
// Whatever outlives a call refers to a node or component through a `Handle`: it tests false once the target is gone
// and throws when it is used empty. Handles are plain values and work on forward-declared types. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
/// The current generation of every slot. Never freed, so that statics may hold handles.
extern std::vector<std::uint32_t>* g_generations;
[[noreturn]] void throwEmptyHandle(const std::type_info& type);
} // namespace detail

/// Names one object for its whole life and no other after it.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generation != 0 && (*detail::g_generations)[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;
};

/// Base of everything that a handle can refer to, or that owns listeners, tweens or delayed calls.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return m_objectId; }
    /// A positive number that no other object of this run has.
    int instanceId() const { return m_instanceId; }

private:
    ObjectId m_objectId;
    int m_instanceId;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_id(target ? target->objectId() : ObjectId{}) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// Null when empty or gone.
    T* get() const { return m_id.alive() ? m_target : nullptr; }
    explicit operator bool() const { return m_id.alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_id.alive()) {
            detail::throwEmptyHandle(typeid(T*));
        }
        return m_target;
    }

    void reset() { *this = {}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

} // namespace engine
