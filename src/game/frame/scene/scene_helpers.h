// Components of a line or two that templates use.
#pragma once

#include "engine/scene/node.h"

#include <string>

namespace game {

/// Marks an effect that belongs to a fighter, so that the fighter's effect registry finds it again.
class DontDestroy : public engine::Component {
public:
    engine::Handle<engine::Node> m_SaveObj;

    void onCreate() override { m_SaveObj = node(); }
    void onDestroy() override;
};

/// Keeps its node turned to the camera.
class HpFaceCamera : public engine::Component {
public:
    void onUpdate() override;
};

/// Tags its node when it comes to life.
class SetTag : public engine::Component {
public:
    std::string m_tag;

    void configure(engine::Attributes& attributes) override;
    void onCreate() override { node().setTag(m_tag); }
};

/// Holds the timing of a shake for whoever performs one; it moves nothing itself.
class CameraShake : public engine::Component {
public:
    float startTime = 1;
    float durationTime = 1;
    float timer = 0;
    bool bIs = false;
};

} // namespace game
