/*
 * Counts real seconds up to a configured limit and logs each one.
 */
#include "game/unreleased/leftovers/real_time_info.h"

#include "engine/engine.h"

namespace game {

REGISTER_COMPONENT(RealTimeInfo);

void RealTimeInfo::configure(engine::Attributes& attributes) {
    m_fSetTime = attributes.number("seconds");
}

void RealTimeInfo::InitTimer() {
    m_fTimer = 0;
    m_fCurTime = engine::time().preciseRealNow();
}

void RealTimeInfo::onUpdate() {
    const double now = engine::time().preciseRealNow();
    // At most one second is counted per update, and counting stops at the limit until `InitTimer`
    // starts it again.
    if (m_fTimer < m_fSetTime && now - m_fCurTime > m_fTimeSpan) {
        m_fCurTime = now;
        m_fTimer += m_fTimeSpan;
        engine::logError("m_fTimer:{}", m_fTimer);
    }
}

} // namespace game
