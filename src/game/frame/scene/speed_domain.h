// The speed of animations and effects: one object on real time, a subtree at a factor, or a whole group together.
#pragma once

#include "engine/scene/node.h"

namespace game {

/// Runs its node's animation, or else its particles, on real time.
class UnScaledTime : public engine::Component {
public:
    void onUpdate() override;
};

/// A member of a group whose speed changes together.
class IDomain : public engine::Component {
public:
    virtual int m_DomainID() const = 0;
    virtual float m_AnimaSpeed() const = 0;
    virtual void SetAnimaSpeed(float speed) = 0;
    virtual void OnChangeSpeed(float speed) = 0;

    bool m_isPause = false;
};

/// Sets the pace of its domain and of its own subtree, and follows nobody else's.
class DomainComponent : public IDomain {
public:
    int m_DomainID() const override { return _ID; }
    float m_AnimaSpeed() const override { return m_Speed; }
    void SetAnimaSpeed(float /*speed*/) override {}
    void OnChangeSpeed(float speed) override;

    void configure(engine::Attributes& attributes) override;

private:
    int _ID = 0;
    float m_Speed = 1;
};

namespace DomainManager {

void AddDomianGameObject(IDomain& member);
void RemoveDomainGameobject(IDomain& member);
void ChangeDomainSpeed(int domainId, float speed);

} // namespace DomainManager

namespace Util {

/// Sets the speed of every animator and effect on the node and below it.
void ChangeAllSpeed(engine::Node& root, float speed);

} // namespace Util
} // namespace game
