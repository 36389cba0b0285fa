// A stream or burst of small sprites in the field. It plays from the start whenever it is shown.
// No particle is stored: each one's place follows from its number and the system's age.
#pragma once

#include "engine/field/field_visual.h"

#include <memory>

namespace engine {

class ParticleSystem : public FieldVisual {
public:
    /// Starts afresh unless it is playing.
    void play();
    /// Clears it until the next `play` or showing.
    void stop() { m_stopped = true; }
    /// Still emitting, or some particle still lives.
    bool isPlaying() const;

    int maxParticles() const;
    /// The world positions of the living particles.
    std::vector<glm::vec3> liveParticles() const;
    /// Particles start from, and move with, this node instead of the system's own.
    void setSimulationSpace(Node* space) { m_space = space; }

    void configure(Attributes& attributes) override;
    void onEnable() override;
    void draw(const FieldView& view, int piece) override;

    struct Emitter;

private:
    struct Particle;
    std::vector<Particle> living() const;

    std::shared_ptr<const Emitter> m_emitter;
    Handle<Node> m_space;
    std::uint64_t m_seed = 0;
    bool m_stopped = false;
};

} // namespace engine
