// The UI bus: state changes from managers to screens, and commands from screens to managers.
//
//     UIEventMessage::AddListenr(UIEvent::UIGamePanel_SetHpBar, this, &FightCtrl::SetHpBar);
//     UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetHpBar, 0.5f);
//
// A listener takes the key's payload by value or by const reference. Listeners run at once, in the order they were
// added, and end with their owner; an exception ends the broadcast and reaches the broadcaster. Nothing is queued, so a
// panel must have been opened once before it can hear anything.
#pragma once

#include "engine/scene/event.h"
#include "game/frame/bus/ui_event.h"

#include <any>
#include <type_traits>

namespace game {

class UIEventMessage {
    template <class Payload, class Answer>
    static auto listFor() {
        if constexpr (std::is_void_v<Payload>) {
            return engine::Event<>();
        } else if constexpr (std::is_void_v<Answer>) {
            return engine::Event<const Payload&>();
        } else {
            return std::vector<engine::Listener<Answer(const Payload&)>>();
        }
    }

    template <class Payload, class Answer>
    static auto& listeners(UIKey<Payload, Answer> key) {
        using List = decltype(listFor<Payload, Answer>());
        std::any& slot = Myevevt(key.id);
        return slot.has_value() ? std::any_cast<List&>(slot) : slot.emplace<List>();
    }

    static std::any& Myevevt(int id);

public:
    template <class Payload, class Answer, class Owner, class Method>
    static void AddListenr(UIKey<Payload, Answer> key, Owner* owner, Method method) {
        if constexpr (std::is_void_v<Answer>) {
            listeners(key).add(owner, std::move(method));
        } else {
            listeners(key).emplace_back(owner, std::move(method));
        }
    }

    /// Only needed to stop listening before the owner ends.
    template <class Payload, class Answer, class Owner, class Method>
    static void RemoveListenr(UIKey<Payload, Answer> key, Owner* owner, Method method) {
        const auto id = engine::ListenerId::of(*owner, method);
        if constexpr (std::is_void_v<Answer>) {
            listeners(key).remove(id);
        } else {
            std::erase_if(listeners(key), [&](const auto& listener) { return listener.id().sameAs(id); });
        }
    }

    static void BroadcastEvent(UIKey<> key) { listeners(key)(); }

    /// The payload is copied, so a listener may change whatever it came from. A request gives the last listener's
    /// answer, or an empty one when nobody listens.
    template <class Payload, class Answer>
    static Answer BroadcastEvent(UIKey<Payload, Answer> key, std::type_identity_t<Payload> payload) {
        if constexpr (std::is_void_v<Answer>) {
            listeners(key)(payload);
        } else {
            Answer answer{};
            const auto snapshot = listeners(key);
            for (const auto& listener : snapshot) {
                if (listener) {
                    answer = listener(payload);
                }
            }
            return answer;
        }
    }
};

} // namespace game
