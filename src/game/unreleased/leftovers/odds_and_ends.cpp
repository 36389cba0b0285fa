#include "game/unreleased/leftovers/odds_and_ends.h"

#include "engine/engine.h"
#include "game/frame/ui_base_panel.h"

namespace game {

REGISTER_COMPONENT(RealTimeInfo);
REGISTER_COMPONENT(PlayerData);
REGISTER_COMPONENT(CfgHoly);
// For the party banner, the one panel that has no class of its own.
REGISTER_COMPONENT(UIBasePanel);

void RealTimeInfo::configure(engine::Attributes& attributes) {
    m_fSetTime = attributes.number("seconds");
}

void RealTimeInfo::InitTimer() {
    m_fTimer = 0;
    m_fCurTime = engine::time().preciseRealNow();
}

void RealTimeInfo::onUpdate() {
    const double now = engine::time().preciseRealNow();
    if (m_fTimer < m_fSetTime && now - m_fCurTime > m_fTimeSpan) {
        m_fCurTime = now;
        m_fTimer += m_fTimeSpan;
        engine::logError("m_fTimer:{}", m_fTimer);
    }
}

} // namespace game
