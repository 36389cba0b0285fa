/*
 * Checks the two message buses, one for game events and one for UI messages and requests, with
 * small components as listeners. Most listeners write their node's name into a shared list, so its
 * order shows who was called and when. A listener is tied to its component and must no longer be
 * called once that is destroyed.
 */
#include "engine/engine.h"
#include "game/frame/bus/event_manager.h"
#include "game/frame/bus/ui_event_message.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class Ear : public engine::Component {
public:
    void hear(const CBaseEvent& /*event*/) { heard->push_back(node().name()); }
    void hearTip(const std::string& tip) { heard->push_back(node().name() + tip); }
    float scale(float ratio) const { return ratio * factor; }

    std::vector<std::string>* heard = nullptr;
    float factor = 1;
};

class Buses : public testing::Test {
protected:
    Ear& ear(const std::string& name) {
        Ear& made = world.createNode(name).add<Ear>();
        made.heard = &heard;
        return made;
    }

    // The order of these members matters: ear() uses both the list and the world, so they must be
    // constructed before a and b.
    std::vector<std::string> heard;
    engine::World world{{}};
    Ear& a = ear("a");
    Ear& b = ear("b");
};

TEST_F(Buses, GameListenersRunInOrderUntilRemovedOrDestroyed) {
    for (Ear* listener : {&a, &b, &a}) {
        gameBus().AddEventListener(EVENT_TARN::KillMonster, listener, &Ear::hear);
    }
    gameBus().DispatchEvent({EVENT_TARN::PAUSE});
    gameBus().DispatchEvent({EVENT_TARN::KillMonster});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a", "b", "a"));

    // a was added twice and one removal takes away one entry, so with b destroyed a single a is
    // heard.
    gameBus().RemoveEventListener(EVENT_TARN::KillMonster, &a, &Ear::hear);
    b.node().destroy();
    world.step(0.02);
    gameBus().DispatchEvent({EVENT_TARN::KillMonster});
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Buses, AGameListenersFailureEndsTheDispatchAndReachesTheSender) {
    gameBus().AddEventListener(EVENT_TARN::ON_MONSTER_Hit, &a, &Ear::hear);
    gameBus().AddEventListener(EVENT_TARN::ON_MONSTER_Hit, &a,
                               [](const CBaseEvent&) { throw std::logic_error("ouch"); });
    // Added after the throwing listener, so it must not be reached.
    gameBus().AddEventListener(EVENT_TARN::ON_MONSTER_Hit, &b, &Ear::hear);

    EXPECT_THAT([] { gameBus().DispatchEvent({EVENT_TARN::ON_MONSTER_Hit}); },
                testing::ThrowsMessage<std::runtime_error>("Error dispatching event 90012: ouch"));
    EXPECT_THAT(heard, ElementsAre("a"));

    // The listeners are still found by Type, while the error text names UIEventType. The UI
    // manager has its own listeners, none of them for this event, so the same message passes
    // quietly there.
    const CBaseEvent message{.Type = EVENT_TARN::ON_MONSTER_Hit, .UIEventType = 7};
    EXPECT_THAT([&] { gameBus().DispatchUIEvent(message); },
                testing::ThrowsMessage<std::runtime_error>("Error dispatching event 7: ouch"));
    EXPECT_NO_THROW(EventManagerTable::UI_EventManager().DispatchUIEvent(message));
}

TEST_F(Buses, EveryUiListenerGetsThePayloadAsItWasSent) {
    std::string tip = "1";
    // This listener changes the sender's string in the middle of the broadcast. Those after it
    // must still get 1, and the second broadcast then sends 2.
    UIEventMessage::AddListenr(UIEvent::UI_TipsPanel, &a, [&tip](const std::string&) { tip = "2"; });
    UIEventMessage::AddListenr(UIEvent::UI_TipsPanel, &a, &Ear::hearTip);
    UIEventMessage::AddListenr(UIEvent::UI_TipsPanel, &b, &Ear::hearTip);
    UIEventMessage::BroadcastEvent(UIEvent::UI_TipsPanel, tip);
    UIEventMessage::RemoveListenr(UIEvent::UI_TipsPanel, &a, &Ear::hearTip);
    UIEventMessage::BroadcastEvent(UIEvent::UI_TipsPanel, tip);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "b2"));
}

TEST_F(Buses, TheLastLivingListenerAnswersARequest) {
    const auto ask = [] { return UIEventMessage::BroadcastEvent(UIEvent::UIScene_GetSumDmg, 2); };
    EXPECT_EQ(ask(), 0);

    b.factor = 10;
    UIEventMessage::AddListenr(UIEvent::UIScene_GetSumDmg, &a, &Ear::scale);
    UIEventMessage::AddListenr(UIEvent::UIScene_GetSumDmg, &b, &Ear::scale);
    // a would answer 2 * 1 and b 2 * 10; the listener added last decides.
    EXPECT_EQ(ask(), 20);

    b.node().destroy();
    world.step(0.02);
    EXPECT_EQ(ask(), 2);
}

} // namespace
} // namespace game
