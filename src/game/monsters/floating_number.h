// The numbers that rise from a fighter who is hit or healed. They come from the pool and return by themselves.
#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

enum class NumberColor { Red = 1, White = 2, Tap = 3, Heal = 4 };

/// `poolKey` is one of the two number keys of `PoolKeys`. Does nothing without a pool, nor for a heal of nothing.
void showFloatingNumber(const engine::Node& over, float amount, bool crit, NumberColor color, int poolKey);

/// The number with its colour and size marks.
std::string floatingNumberText(const std::string& number, bool crit, NumberColor color);

class NormalTextCo : public engine::Component {
public:
    void onCreate() override;
    void onEnable() override;

    void SetImagePos(const engine::Node* Ts, const std::string& concat, bool isCrit, NumberColor color);
    /// Puts a plain text there instead, which stays still.
    void SetPos(const engine::Node& TS, const std::string& obj);

private:
    void placeOver(const engine::Node& fighter, engine::Node& layer);
    /// Pushes the fighter's older numbers up out of the way, and hides the oldest, so that a volley stays readable.
    void joinStackOver(const engine::Node& fighter);
    engine::Routine returnToPool();

    engine::Handle<engine::Node> canvasTransform;
    engine::Handle<engine::Text> m_Text;
    engine::Handle<engine::CanvasGroup> m_cg;
    glm::vec3 m_textAtRest{0};
    /// Only compared: it may be gone.
    const engine::Node* m_fighter = nullptr;
};

} // namespace game
