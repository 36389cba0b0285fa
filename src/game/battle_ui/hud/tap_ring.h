// Turns presses on the open field into tap attacks: a strong one for each tap, or a stream of weak ones while the
// finger stays down. A ring shows the cool-down, which runs on real time.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

class TapRing : public engine::Component, public engine::PressHandler {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { m_bMouseDown = false; }
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    bool isHeld() const;
    void DoRingClick(bool held);
    void SetRingAtk(float value);

    engine::Handle<engine::Node> m_AtkBuff;
    bool m_bMouseDown = false;
    double m_fRingPressTime = 0;
    /// Real seconds since the last tap, and the length of its cool-down.
    float m_fNextTime = 0;
    float m_ftimer = 0;
    float m_fRingDMGRatio = 1;
    int m_clickCount = 0;
};

} // namespace game
