// Listeners and lists of listeners.
// A listener is identified by its owner and method, so that it can be compared and removed, and it ends with its
// owner. Dispatch is synchronous, re-entrant and over a snapshot, and swallows nothing.
#pragma once

#include "engine/scene/handle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Who listens, and with which method.
struct ListenerId {
    ObjectId owner;
    /// The bytes of the method pointer; zero for a lambda, which equals no other listener.
    std::array<std::uintptr_t, 2> method{};

    template <class Method>
    static ListenerId of(const Object& owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(ListenerId::method));
        ListenerId id{owner.objectId()};
        std::memcpy(id.method.data(), &method, sizeof(Method));
        return id;
    }

    bool sameAs(const ListenerId& other) const {
        return owner == other.owner && method == other.method && method != decltype(method){};
    }
};

namespace detail {
/// Counts its own copies.
struct ListenerTally {
    static inline int s_count = 0;

    ListenerTally() { ++s_count; }
    ListenerTally(const ListenerTally& /*other*/) noexcept { ++s_count; }
    ListenerTally& operator=(const ListenerTally&) = default;
    ~ListenerTally() { --s_count; }
};
} // namespace detail

/// How many listeners are stored anywhere, with those whose owner is gone. It must not creep up over days of play.
inline int listenerCount() {
    return detail::ListenerTally::s_count;
}

template <class Signature>
class Listener;

template <class Result, class... Args>
class Listener<Result(Args...)> {
public:
    Listener() = default;

    /// `callable` is a method of the owner, or a lambda that may capture the owner freely.
    template <class Owner, class Callable>
    Listener(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            m_id = ListenerId::of(*owner, callable);
            m_call = [owner, callable](Args... args) { return (owner->*callable)(std::forward<Args>(args)...); };
        } else {
            m_id.owner = owner->objectId();
            m_call = std::move(callable);
        }
    }

    const ListenerId& id() const { return m_id; }
    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return m_id.owner.alive(); }
    Result operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }

private:
    ListenerId m_id;
    std::function<Result(Args...)> m_call;
    [[no_unique_address]] detail::ListenerTally m_tally;
};

/// Listeners called in the order they were added: `onClick.add(this, &Shop::buy)`.
template <class... Args>
class Event {
public:
    using Entry = Listener<void(Args...)>;

    template <class Owner, class Callable>
    void add(Owner* owner, Callable callable) {
        add(Entry(owner, std::move(callable)));
    }

    void add(Entry entry) {
        std::vector<Entry>& entries = writable();
        if (entries.size() >= m_sweepAt) {
            sweep(entries, {});
        }
        entries.push_back(std::move(entry));
    }

    /// Adds the method unless it already listens.
    template <class Owner, class Method>
    void addOnce(Owner* owner, Method method) {
        if (!contains(ListenerId::of(*owner, method))) {
            add(owner, method);
        }
    }

    /// Removes the last listener with this owner and method.
    template <class Owner, class Method>
    void remove(Owner* owner, Method method) {
        remove(ListenerId::of(*owner, method));
    }

    void remove(const ListenerId& id) {
        std::vector<Entry>& entries = writable();
        for (auto entry = entries.end(); entry != entries.begin();) {
            if ((--entry)->id().sameAs(id)) {
                entries.erase(entry);
                break;
            }
        }
        sweep(entries, {});
    }

    /// Removes every listener of the owner, lambdas included.
    void removeAll(const Object* owner) { sweep(writable(), owner->objectId()); }
    void clear() { m_entries.reset(); }

    bool contains(const ListenerId& id) const {
        return count([&](const Entry& entry) { return entry.id().sameAs(id); }) > 0;
    }
    std::size_t size() const {
        return count([](const Entry& entry) { return static_cast<bool>(entry); });
    }
    bool empty() const { return size() == 0; }

    /// The listeners as they are now; later changes do not reach the copy.
    std::vector<Entry> snapshot() const { return *living(); }

    void operator()(Args... args) const {
        // Holding the list makes every change during the call work on a copy.
        if (const std::shared_ptr<const std::vector<Entry>> entries = m_entries) {
            for (const Entry& entry : *entries) {
                if (entry) {
                    entry(args...);
                }
            }
        }
    }

private:
    /// A list that only this event holds is changed in place; one that a call or a copy of the event still holds is
    /// copied first. So adding is constant-time, and a dispatch goes on over the list as it found it.
    std::vector<Entry>& writable() {
        if (!m_entries || m_entries.use_count() > 1) {
            m_entries = living();
            m_sweepAt = std::max(kFirstSweep, 2 * m_entries->size());
        }
        return *m_entries;
    }

    /// Drops the listeners whose owner is gone, and those of `except`. Adding sweeps only once the list has doubled
    /// since, so that the dead cannot pile up and the cost stays constant per listener.
    void sweep(std::vector<Entry>& entries, ObjectId except) {
        std::erase_if(entries, [&](const Entry& entry) { return !entry || entry.id().owner == except; });
        m_sweepAt = std::max(kFirstSweep, 2 * entries.size());
    }

    std::shared_ptr<std::vector<Entry>> living(ObjectId except = {}) const {
        auto entries = std::make_shared<std::vector<Entry>>();
        if (m_entries) {
            for (const Entry& entry : *m_entries) {
                if (entry && entry.id().owner != except) {
                    entries->push_back(entry);
                }
            }
        }
        return entries;
    }

    template <class Test>
    std::size_t count(Test test) const {
        std::size_t found = 0;
        for (std::size_t i = 0; m_entries && i < m_entries->size(); ++i) {
            found += test((*m_entries)[i]) ? 1 : 0;
        }
        return found;
    }

    static constexpr std::size_t kFirstSweep = 16;

    std::shared_ptr<std::vector<Entry>> m_entries;
    std::size_t m_sweepAt = kFirstSweep;
};

} // namespace engine
