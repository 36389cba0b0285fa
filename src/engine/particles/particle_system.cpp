/*
 * Works out an emitter's particles afresh each time they are asked for, as a function of the
 * system's age, a seed and each particle's number, so nothing is carried from one drawing to the
 * next. Configuring fills a constant emitter that copies of a template share, while the seed and
 * the stopped flag belong to one system and are renewed when it is enabled. The drawing and the
 * list of positions both go through `living`, which replays each particle's dice and places it by
 * a closed formula.
 */
#include "engine/particles/particle_system.h"

#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/field/field_view.h"
#include "engine/resources/shared_by_copies.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// Pairs are the least and the most of a value that each particle draws for itself.
struct ParticleSystem::Emitter {
    Sprite sprite;
    Blend blend;
    Color color, otherColor;
    int count;
    float delay, duration;
    bool loop;
    glm::vec2 life, size, speed, spin;
    glm::vec3 at, box, velocity, spread;
    glm::vec2 ring;
    float gravity, drag, swirl;
    bool aimed;
    Curve scale, alpha;

    /// Where a particle is after `seconds`, in the system's space.
    glm::vec3 flight(glm::vec3 start, glm::vec3 launch, float seconds) const {
        // With drag the launch speed decays as exp(-drag * t), and this is its integral: at drag
        // 2, one second carries a particle 0.43 of its launch instead of 1. Zero or negative drag
        // takes the plain branch, which also avoids dividing by zero.
        const float coasted = drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
        const glm::vec3 place = start + launch * coasted;
        // The swirl turns the place about the upright axis through the emitter, so it has to come
        // before `at` is added.
        const glm::vec2 level = turned({place.x, place.z}, swirl * seconds);
        return at + glm::vec3(level.x, place.y - gravity * seconds * seconds / 2, level.y);
    }
};

struct ParticleSystem::Particle {
    glm::vec3 position;
    /// Where it will be a moment later.
    glm::vec3 next;
    // In world units, as the width of the sprite; `draw` derives the height.
    float size;
    float angle;
    Color color;
};

namespace {

// Also the stride between rounds in the seeds of `living`, so a count above it would make
// particles of neighbouring rounds share their dice.
constexpr int kMostParticles = 1000;

ParticleSystem::Emitter readEmitter(Attributes& attributes) {
    const Color color = attributes.color("color");
    // The least life of 0.01 keeps the divisions by a life and by a looping period away from zero.
    return {.sprite = loadSprite(attributes.requiredText("sprite")),
            .blend = readBlend(attributes),
            .color = color,
            .otherColor = attributes.color("otherColor", color),
            .count = std::clamp(attributes.integer("count", 10), 1, kMostParticles),
            .delay = attributes.number("delay"),
            .duration = attributes.number("duration"),
            .loop = attributes.flag("loop"),
            .life = glm::max(attributes.vec2("life", glm::vec2(1)), 0.01f),
            .size = attributes.vec2("size", glm::vec2(0.2f)),
            .speed = attributes.vec2("speed"),
            .spin = attributes.vec2("spin"),
            .at = attributes.vec3("at"),
            .box = attributes.vec3("box"),
            .velocity = attributes.vec3("velocity"),
            .spread = attributes.vec3("spread", glm::vec3(1)),
            .ring = attributes.vec2("ring"),
            .gravity = attributes.number("gravity"),
            .drag = attributes.number("drag"),
            .swirl = attributes.number("swirl"),
            .aimed = attributes.flag("aimed"),
            .scale = Curve::read(attributes, "scale", 1),
            .alpha = Curve::read(attributes, "alpha", 1)};
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::configure(Attributes& attributes) {
    FieldVisual::configure(attributes);
    // The base class has to take its attributes first: for the first copy this call fails on
    // whatever is still unread.
    m_emitter = sharedByCopies<Emitter>(attributes, readEmitter);
}

void ParticleSystem::onEnable() {
    FieldVisual::onEnable();
    // A new seed at each enabling gives each showing its own dice, while all drawings of that
    // showing agree.
    m_seed = cosmeticRandom().bits();
    m_stopped = false;
}

void ParticleSystem::play() {
    if (!isPlaying()) {
        restart();
        m_stopped = false;
    }
}

bool ParticleSystem::isPlaying() const {
    // A single run lasts until the latest possible particle has died: delay 0.5, duration 1 and a
    // life of up to 2 make 3.5 seconds. The delay counts as playing too.
    return m_emitter && isLive() && !m_stopped &&
           (m_emitter->loop || age() < m_emitter->delay + m_emitter->duration + m_emitter->life.y);
}

int ParticleSystem::maxParticles() const {
    return m_emitter ? m_emitter->count : 0;
}

std::vector<ParticleSystem::Particle> ParticleSystem::living() const {
    std::vector<Particle> particles;
    if (!isPlaying()) {
        return particles;
    }
    const Emitter& emitter = *m_emitter;
    // The pose is the present one, so particles already in flight move along with the node instead
    // of trailing behind it.
    const Pose space = (m_space ? *m_space : node()).worldPose();
    const auto toWorld = [&](glm::vec3 point) { return space.position + space.rotation * (space.scale * point); };
    // A looping system gives each particle a new life every period.
    const float period = emitter.loop ? std::max(emitter.duration, emitter.life.y) : emitter.duration;
    const double played = age() - emitter.delay;
    particles.reserve(static_cast<std::size_t>(emitter.count));

    for (int i = 0; i < emitter.count; ++i) {
        // Starts are spread evenly over the period: 4 particles in 2 seconds start at 0, 0.5, 1
        // and 1.5.
        const double sinceFirst = played - period * static_cast<float>(i) / static_cast<float>(emitter.count);
        if (sinceFirst < 0) {
            continue;
        }
        // The number of lives already over. With a period of 2, 4.7 seconds since the first start
        // are round 2, 0.7 seconds in.
        const std::int64_t round = emitter.loop ? toInt64(sinceFirst / period) : 0;
        const auto seconds = static_cast<float>(sinceFirst - static_cast<double>(round) * period);
        // The same round and number give the same rolls at every drawing. The rolls below must
        // therefore keep their order, and one added in between changes all that follow it.
        Random dice(Random(m_seed + static_cast<std::uint64_t>(round * kMostParticles + i)).bits());
        const auto roll = [&](glm::vec2 range) { return dice.real(range.x, range.y); };
        const float share = seconds / roll(emitter.life);
        if (share >= 1) {
            continue;
        }

        const glm::vec2 outward = turned({1, 0}, dice.real(0, 360));
        const glm::vec3 level(outward.x, 0, outward.y);
        const float rise = dice.real(-1, 1);
        // A height drawn evenly from -1 to 1, with a level part of matching length, spreads
        // directions evenly over a sphere: a rise of 0.6 leaves 0.8 for the level part.
        const glm::vec3 direction = level * std::sqrt(1 - rise * rise) + glm::vec3(0, rise, 0);
        const glm::vec3 launch = emitter.velocity + direction * emitter.spread * roll(emitter.speed);
        const glm::vec3 scatter{dice.real(-1, 1), dice.real(-1, 1), dice.real(-1, 1)};
        // The ring uses the same heading as the launch, so a positive speed carries particles
        // outward from it.
        const glm::vec3 start = scatter * emitter.box + level * roll(emitter.ring);

        // The added second gives a particle an angle at birth: a spin of 90 starts at 90 degrees
        // and reaches 180 after one second.
        Particle particle{.position = toWorld(emitter.flight(start, launch, seconds)),
                          .size = roll(emitter.size) * emitter.scale.at(share) * space.scale.y,
                          .angle = roll(emitter.spin) * (seconds + 1),
                          .color = glm::mix(emitter.color, emitter.otherColor, dice.real())};
        particle.color.a *= std::clamp(emitter.alpha.at(share), 0.0f, 1.0f);
        if (emitter.aimed) {
            // Only aimed emitters pay for a second flight; `draw` turns the sprite along the line
            // between the two places.
            particle.next = toWorld(emitter.flight(start, launch, seconds + 0.02f));
        }
        particles.push_back(particle);
    }
    return particles;
}

std::vector<glm::vec3> ParticleSystem::liveParticles() const {
    std::vector<glm::vec3> positions;
    for (const Particle& particle : living()) {
        positions.push_back(particle.position);
    }
    return positions;
}

void ParticleSystem::draw(const FieldView& view, int /*piece*/) {
    if (!m_emitter || !m_emitter->sprite) {
        return;
    }
    // Relative to the width: a sprite of 64 by 128 gives (1, 2).
    const glm::vec2 shape = m_emitter->sprite.size() / m_emitter->sprite.size().x;
    for (const Particle& particle : living()) {
        const Spot spot = view.project(particle.position);
        // Aiming is measured after projection, so the sprite follows its path as seen on the
        // screen, and its spin is ignored.
        const float angle =
            m_emitter->aimed ? degreesOf(view.project(particle.next).screen - spot.screen) : particle.angle;
        view.draw(m_emitter->sprite, spot, {.size = shape * particle.size, .angle = angle}, particle.color,
                  m_emitter->blend);
    }
}

} // namespace engine
