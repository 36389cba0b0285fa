/*
 * Shows a monster's health, attack, coins and accuracy in labels that follow it on screen. The
 * labels hang under the tagged UI root and not under the monster, so they have to be hidden and
 * destroyed explicitly along with this component. Each update reads the keys first and then places
 * and fills the labels.
 */
#include "game/unreleased/developer/monster_overlay.h"

#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/frame/define.h"
#include "game/frame/util.h"
#include "game/monsters/monster.h"

#include <algorithm>

namespace game {
namespace {

// Also the smallest size allowed, which keeps the scale above zero.
constexpr float kOverlaySizeStep = 0.02f;
constexpr float kLargestOverlay = 0.3f;
/// The size at which the labels look as their template has them.
constexpr float kNaturalOverlaySize = 0.1f;

} // namespace

void MonsterOverlay::onStart() {
    m_labels = engine::instantiate(Util::LoadPrefabs(Define::PrefabsPath + "MonsterOverlay"),
                                   engine::world().tagged("UIRoot2"));
}

void MonsterOverlay::onDisable() {
    // The handle is empty until `onStart` has made the labels.
    if (m_labels) {
        m_labels->setActive(false);
    }
}

void MonsterOverlay::onDestroy() {
    if (m_labels) {
        m_labels->destroy();
    }
}

void MonsterOverlay::readKeys() {
    const engine::Input& input = engine::input();
    if (input.keyWentDown(engine::Key::F9)) {
        m_bShowDebugInfo = !m_bShowDebugInfo;
    }
    if (input.keyWentDown(engine::Key::RightBracket)) {
        // From the initial 0.1, ten presses reach the upper limit of 0.3, and four the other way
        // reach 0.02.
        m_fCSize = std::min(m_fCSize + kOverlaySizeStep, kLargestOverlay);
    }
    if (input.keyWentDown(engine::Key::LeftBracket)) {
        m_fCSize = std::max(m_fCSize - kOverlaySizeStep, kOverlaySizeStep);
    }
}

void MonsterOverlay::ShowTestingInfo() {
    // Comes before the early return, or F9 could not bring hidden labels back.
    readKeys();
    const auto* monster = node().findComponent<Monster>();
    m_labels->setActive(m_bShowDebugInfo && monster);
    if (!m_bShowDebugInfo || !monster) {
        return;
    }
    const MonsterMoreData& stats = monster->m_MonsterData;
    // Keeps only x and y of the screen point; depth is set to 0.
    m_labels->setPosition({glm::vec2(engine::Camera::main()->toScreen(node().position())), 0});
    // Size 0.1 gives scale 1, and 0.3 gives 3.
    m_labels->setLocalScale(m_fCSize / kNaturalOverlaySize);
    m_labels->get<engine::Text>("HPText").setText(
        fmt::format("{:.1f} / {:.1f}", stats.m_BaseData.m_fHP, stats.m_BaseData.m_fMaxHP));
    m_labels->get<engine::Text>("AttText").setText(
        fmt::format("攻击：{:.1f}, 金币:{:.2f}, 命中:{:.1f}", stats.m_fHurt, stats.m_fCoins, stats.m_fAccuracyRate));
}

} // namespace game
