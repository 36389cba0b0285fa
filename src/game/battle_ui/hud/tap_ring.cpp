/*
 * Turns pointer presses into attack broadcasts, limited by a cool-down. A press is timed from
 * onPointerDown; onUpdate fires held attacks while it lasts, and onPointerUp fires a last one.
 * Both go through DoRingClick, which drops whatever comes too early.
 */
#include "game/battle_ui/hud/tap_ring.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

struct TapKind {
    float coolDown;
    /// Shares of the party's damage.
    FactorRange range;
};

constexpr TapKind kSingleTap{0.5f, {0.3f, 0.5f}};
constexpr TapKind kHeldTap{0.15f, {0.05f, 0.15f}};
constexpr double kHoldAfter = 0.7;
constexpr int kTapsPerReport = 100;

} // namespace

REGISTER_COMPONENT(TapRing);

void TapRing::configure(engine::Attributes& attributes) {
    m_AtkBuff = attributes.node("ring");
}

void TapRing::onCreate() {
    UIEventMessage::AddListenr(UIEvent::UIScene_RingAtk, this, &TapRing::SetRingAtk);
}

void TapRing::onUpdate() {
    // Read before time is added, so the frame that ends the cool-down still updates the ring. It
    // is false while the length is zero, which keeps the division valid.
    const bool cooling = m_fNextTime < m_ftimer;
    m_fNextTime += engine::time().realDelta();
    if (cooling) {
        m_AtkBuff->get<engine::Image>().setFill((m_ftimer - m_fNextTime) / m_ftimer);
    }
    if (isHeld()) {
        DoRingClick(true);
    }
}

void TapRing::onPointerDown(const engine::PointerEvent& event) {
    // Presses on the bag and the dock bubble up here too, but are no attack.
    if (event.hit == &node()) {
        m_bMouseDown = true;
        m_fRingPressTime = engine::time().preciseRealNow();
    }
}

void TapRing::onPointerUp(const engine::PointerEvent& /*event*/) {
    if (m_bMouseDown) {
        // Must be read before the flag is cleared, since isHeld depends on it.
        const bool held = isHeld();
        m_bMouseDown = false;
        DoRingClick(held);
    }
}

bool TapRing::isHeld() const {
    return m_bMouseDown && engine::time().preciseRealNow() - m_fRingPressTime > kHoldAfter;
}

void TapRing::DoRingClick(bool held) {
    if (m_fNextTime < m_ftimer) {
        return;
    }
    const TapKind& kind = held ? kHeldTap : kSingleTap;
    m_fNextTime = 0;
    m_ftimer = kind.coolDown;
    // With a ratio of 2, a single tap sends the range 0.6 to 1.0 and a held one 0.1 to 0.3.
    UIEventMessage::BroadcastEvent(UIEvent::UIMonsterManager_TouchEffect,
                                   {kind.range.low * m_fRingDMGRatio, kind.range.high * m_fRingDMGRatio});
    if (++m_clickCount == kTapsPerReport) {
        m_clickCount = 0;
        GameDateManager::Instance().ClickRing();
    }
}

void TapRing::SetRingAtk(float value) {
    m_fRingDMGRatio = value > 0 ? value : 1;
}

} // namespace game
