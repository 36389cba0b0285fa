// The parts of a landscape that surrounds the field, so that it holds up from every angle of the camera.
// All of them are centred on their node; docs/engine.md lists their attributes.
#pragma once

#include "engine/draw/color.h"
#include "engine/draw/polygon.h"
#include "engine/draw/sprite.h"
#include "engine/field/field_visual.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// A colour at a distance or a height.
struct ColorStop {
    float at;
    Color color;
};

/// Bands of colour by height, behind everything; the first runs on to the bottom of the frame, the last to its top.
class Sky : public FieldVisual {
public:
    void configure(Attributes& attributes) override;
    void draw(const FieldView& view, int piece) override;

private:
    float m_radius = 12;
    std::vector<ColorStop> m_stops;
};

/// The pace of drifting clouds. They move in steps, once in so many drawings, by about a pixel at 60 drawings a
/// second, which reads as the same slow drift as a sliver at every drawing; and in between the scenery shows the same
/// picture, which costs a window left running for days less to draw. Drawn less often, behind another window, they
/// step as much less often, in larger steps.
class CloudSteps {
public:
    static constexpr int kDrawingsPerStep = 12;
    /// A second, which twelve drawings take behind another window. Drawings can be minutes apart, as screenshots are,
    /// and each shows the clouds where they are by then.
    static constexpr std::uint64_t kMostFramesPerStep = 60;

    /// Where the clouds stand in a drawing at `frame`, when by now they would have drifted by `degrees`.
    double at(std::uint64_t frame, double degrees);
    /// The next drawing shows them where they are, as when their scenery is shown again.
    void restart() { m_placed.reset(); }

private:
    /// Where they were last placed, at which frame, and in how many drawings since.
    struct Placing {
        double degrees = 0;
        std::uint64_t frame = 0;
        int drawings = 0;
    };
    std::optional<Placing> m_placed;
    std::uint64_t m_lastDrawnFrame = 0;
};

/// A round wall with one picture repeated along it, of which the far side is seen.
class Backdrop : public FieldVisual {
public:
    void configure(Attributes& attributes) override;
    void draw(const FieldView& view, int piece) override;
    void onEnable() override;

private:
    Sprite m_sprite;
    float m_radius = 12;
    int m_repeats = 6;
    /// Degrees a second, for clouds.
    float m_drift = 0;
    CloudSteps m_steps;
};

/// A level disc in rings of colour.
class Ground : public FieldVisual {
public:
    void configure(Attributes& attributes) override;
    void draw(const FieldView& view, int piece) override;

private:
    std::vector<glm::vec3> m_points;
    /// One for each point, coloured once; the drawing moves them to where the points are seen.
    std::vector<MeshVertex> m_vertices;
};

/// Props strewn over a ring, the same way at every start. Tall ones fade away before they can hide the fight.
class Scatter : public FieldVisual {
public:
    void configure(Attributes& attributes) override;
    void submit(FieldView& view) override;
    void draw(const FieldView& view, int piece) override;

private:
    struct Prop {
        Sprite sprite;
        glm::vec3 position;
        glm::vec2 size;
        float sway;
        float phase;
        bool tall;
        bool flat;
    };

    std::vector<Prop> m_props;
};

} // namespace engine
