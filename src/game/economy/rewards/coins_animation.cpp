/*
 * Launches pooled icons toward a counter and credits the value on landing. BeginAnimation picks
 * the target, OnAnimation dresses each icon and packs its cargo, and fly gives that cargo to the
 * landing callback, which recycles the icon and may call credit. A flight leaves no state in this
 * object, so flights can overlap.
 */
#include "game/economy/rewards/coins_animation.h"

#include "engine/field/camera.h"
#include "game/economy/economy_helpers.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(CoinsAnimation);

void CoinsAnimation::configure(engine::Attributes& attributes) {
    attributes.forEach("Coin", [this](engine::Attributes& coin) {
        m_pfbCoin.push_back(engine::loadTemplate(coin.requiredText("template")));
    });
}

void CoinsAnimation::BeginAnimation(CoinsType type, glm::vec3 source, int count, float value) {
    // A kind without a counter, or whose counter is not built yet, stays where it is and pays all the same.
    const auto kind = static_cast<std::size_t>(type);
    const engine::Node* counter = kind < m_vecPoint->size() ? (*m_vecPoint)[kind].get() : nullptr;
    // The fallback converts the icon's own starting place from local to world space, so that
    // moveTo gets the same kind of target either way.
    const glm::vec3 target = counter ? counter->position() : node().toWorld(WorldToUI(source));
    OnAnimation(type == CoinsType::holyDebris ? 1.0f : 0.5f, type, source, target, count, value);
}

glm::vec3 CoinsAnimation::WorldToUI(glm::vec3 point) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? glm::vec3(glm::vec2(camera->toScreen(point)) - engine::kScreenBox.centre(), 0) : glm::vec3(0);
}

void CoinsAnimation::OnAnimation(float flightTime, CoinsType type, glm::vec3 source, glm::vec3 target, int count,
                                 float value) {
    const bool isDebris = type == CoinsType::holyDebris;
    // The last icon pays the whole value: with a count of 5 and a value of 200, four icons bring
    // nothing and the fifth brings 200. A count of zero or less credits nothing.
    for (int i = 0; i < count; ++i) {
        engine::Node& icon = takeIcon(type, node());
        // Listed only while it is being prepared. After take-off the landing callback recycles it,
        // so ResetCoin must no longer know it.
        m_Tmp.emplace_back(icon);
        icon.setLocalPosition(WorldToUI(source));
        icon.setLocalScale(isDebris ? 1.8f : 0.5f);

        Cargo cargo{.type = type, .value = value, .pays = i == count - 1};
        if (isDebris) {
            cargo.holyData = StoreDataManager::Instance().drawDebrisGift();
            showDebris(icon, cargo.holyData, true);
        }
        fly(icon, flightTime, target, cargo);
        m_Tmp.pop_back();
    }
}

void CoinsAnimation::fly(engine::Node& icon, float flightTime, glm::vec3 target, const Cargo& cargo) {
    const float pause = cargo.type == CoinsType::holyDebris ? 0.5f : 0;
    engine::scaleTo(icon, glm::vec3(1), 2 * flightTime).delay(pause);
    // Tweens last twice the flight time: currency lands after 1 second, debris after 0.5 + 2 =
    // 2.5.
    engine::moveTo(icon, target, 2 * flightTime).delay(pause).onComplete(icon, [&icon, cargo] {
        // Hidden before recycling, or the picture would still show beside another row's when the
        // icon is reused.
        showDebris(icon, cargo.holyData, false);
        PoolManager::Instance().Recycle(icon);
        if (cargo.pays) {
            credit(cargo);
        }
    });
}

void CoinsAnimation::credit(const Cargo& cargo) {
    if (cargo.type == CoinsType::holyDebris) {
        GameDateManager::Instance().AddHalidomdebris(cargo.holyData.itemID, 1);
    } else {
        addCurrency(cargo.type, cargo.value);
    }
    playFightSound("UI/coin");
}

void CoinsAnimation::ResetCoin() {
    for (const auto& icon : std::exchange(m_Tmp, {})) {
        PoolManager::Instance().Recycle(icon.get());
    }
}

engine::Node& CoinsAnimation::takeIcon(CoinsType type, engine::Node& parent) {
    const int key = static_cast<int>(type);
    engine::Node& icon = PoolManager::Instance().GetGameObject(key, m_pfbCoin.at(static_cast<std::size_t>(key)));
    Util::AddChildToParent(parent, icon);
    return icon;
}

void CoinsAnimation::showDebris(engine::Node& icon, const HolyData& row, bool shown) {
    if (row.type != HolyType::Debris) {
        return;
    }
    engine::Node& picture = icon.at(std::to_string(row.id));
    picture.get<engine::Image>().setSprite(Util::LoadAllTexture(Define::NewWeaponPath, row.itemID));
    picture.setActive(shown);
}

} // namespace game
