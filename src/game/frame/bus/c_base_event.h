// One message of the game bus. event_tarn.h says which parameters each code fills.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/bus/event_tarn.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct Skill_Param;

struct EventParams {
    float damage = 0;
    /// The skill whose effect this is.
    std::shared_ptr<const Skill_Param> skill;
    /// The hero or monster addressed; all the others hear the message too and ignore it.
    engine::Handle<engine::Node> target;
    /// Game seconds after which the receiver applies it.
    float delay = 0;
    /// Every receiver applies it, whatever `target` says.
    bool everyone = false;
    bool crit = false;
    /// Skill damage, which magic defence reduces.
    bool bySkill = false;
    bool immediateKill = false;
    /// The hit is dropped if its sender is frozen when it lands.
    bool canIgnore = false;
    /// The hero who struck last, if any.
    engine::Handle<engine::Node> killer;
    /// The share of maximum hit points to cut, and the most that this may be.
    float hpShare = 0;
    float maxCut = 0;
    std::int64_t serverTime = 0;
    float gameTime = 0;
};

struct CBaseEvent {
    EVENT_TARN Type = EVENT_TARN::EVENTTARNSTART;
    engine::Handle<engine::Component> Sender;
    EventParams Params;
    /// The key of a message that goes by name rather than by code.
    std::string EventName;
    /// A second code, by which a failed `DispatchUIEvent` names the message.
    int UIEventType = 0;
    /// For a message that has several senders.
    std::vector<engine::Handle<engine::Component>> args;

    /// Null when there is no sender, or it is gone or of another kind.
    template <class T>
    T* senderAs() const {
        return dynamic_cast<T*>(Sender.get());
    }

    /// The same code, sender and parameters, and nothing else.
    CBaseEvent Clone() const { return {Type, Sender, Params}; }

    std::string ToString() const;
    std::string UIToString() const;
};

} // namespace game
