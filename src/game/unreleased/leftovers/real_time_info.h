// A prototype that play never reaches: a timer that logs each real second.
#pragma once

#include "engine/scene/component.h"

namespace game {

class RealTimeInfo : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onStart() override { InitTimer(); }
    void onUpdate() override;
    void InitTimer();

    /// The seconds to count, and those counted so far.
    float m_fSetTime = 0;
    float m_fTimer = 0;

private:
    static constexpr float m_fTimeSpan = 1;

    double m_fCurTime = 0;
};

} // namespace game
