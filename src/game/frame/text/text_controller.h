// A pooled number that rises over a point of the field, written as text or with a picture per digit.
#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace game {

class TextController : public engine::Component {
public:
    /// Both ignore a null target.
    void SetPos(const engine::Node* target, std::string_view text);
    /// Needs a child image for each character.
    void SetImagePos(const engine::Node* target, std::string_view text, bool isCrit);

    void configure(engine::Attributes& attributes) override;
    void onEnable() override;
    void onUpdate() override;

private:
    void placeOver(const engine::Node& target, engine::Node& canvas);
    engine::Routine expire();

    glm::vec3 offset{10, 70, 0};
    float m_fSpeed = 0;
};

} // namespace game
