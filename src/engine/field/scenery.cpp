/*
 * Draws the surroundings of the field: bands of sky, a ring of repeated pictures, a coloured disc
 * of ground and props strewn by dice. Ground and Scatter work out their world positions once in
 * configure, so a node moved later does not take them along. Sky and Backdrop work theirs out at
 * each draw and start from the side of the ring that lies beyond its centre as seen from the eye.
 * Sheets and level pictures go through the view, which leaves out the cells that are not in front
 * of it.
 */
#include "engine/field/scenery.h"

#include "engine/base/random.h"
#include "engine/field/field_view.h"
#include "engine/resources/attributes.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kGroundSectors = 36;

std::vector<ColorStop> readStops(Attributes& attributes) {
    std::vector<ColorStop> stops;
    attributes.forEach("Stop", [&](Attributes& stop) { stops.push_back({stop.number("at"), stop.color("color")}); });
    // Sky and Ground blend between neighbouring stops, so a single one would span nothing.
    if (stops.size() < 2) {
        attributes.fail("Stop", "must be given at least twice");
    }
    return stops;
}

// Degrees run from the x axis towards z, the same measure that degreesOf gives for a pair of x and
// z.
glm::vec3 onRing(float radius, float degrees, float height = 0) {
    const glm::vec2 level = turned({radius, 0}, degrees);
    return {level.x, height, level.y};
}

} // namespace

REGISTER_COMPONENT(Sky);
REGISTER_COMPONENT(Backdrop);
REGISTER_COMPONENT(Ground);
REGISTER_COMPONENT(Scatter);

void Sky::configure(Attributes& attributes) {
    m_layer = FieldLayer::Sky;
    m_radius = attributes.number("radius", m_radius);
    m_stops = readStops(attributes);
}

void Sky::draw(const FieldView& view, int /*piece*/) {
    const glm::vec3 away = node().position() - view.eye();
    // The direction from the eye to the centre, carried on to the ring, meets its far side. The
    // stops are measured there, and their heights hold across the whole width of the window.
    const float bearing = degreesOf({away.x, away.z});
    const auto heightOf = [&](const ColorStop& stop) {
        return view.project(node().toWorld(onRing(m_radius, bearing, stop.at))).screen.y;
    };
    const Box& shown = view.list().shown();
    const auto band = [&](float bottom, Color lower, float top, Color upper) {
        const std::array<MeshVertex, 4> corners{{{.position = {shown.min.x, bottom}, .color = lower},
                                                 {.position = {shown.max.x, bottom}, .color = lower},
                                                 {.position = {shown.max.x, top}, .color = upper},
                                                 {.position = {shown.min.x, top}, .color = upper}}};
        view.list().drawMesh({}, 0, corners, std::array{0, 1, 2, 0, 2, 3});
    };
    // Beside the screen the ring's nearer parts stand lower, and the sky goes on behind them.
    if (const ColorStop& first = m_stops.front(); heightOf(first) > shown.min.y) {
        band(shown.min.y, first.color, heightOf(first), first.color);
    }
    // Each band begins where the last one ended and in the same colour, so no edge shows between
    // them.
    for (std::size_t i = 1; i < m_stops.size(); ++i) {
        band(heightOf(m_stops[i - 1]), m_stops[i - 1].color, heightOf(m_stops[i]), m_stops[i].color);
    }
    if (const ColorStop& last = m_stops.back(); heightOf(last) < shown.max.y) {
        band(heightOf(last), last.color, shown.max.y, last.color);
    }
}

void Backdrop::configure(Attributes& attributes) {
    m_layer = FieldLayer::Sky;
    // The layer set above is the fallback here, so a backdrop can still be moved to another one.
    FieldVisual::configure(attributes);
    m_sprite = loadSprite(attributes.requiredText("sprite"));
    m_radius = attributes.number("radius", m_radius);
    // Keeps the arc of one picture at 120 degrees or less, and the division by the count away from
    // zero.
    m_repeats = std::max(3, attributes.integer("repeats", m_repeats));
    m_drift = attributes.number("drift");
}

void Backdrop::draw(const FieldView& view, int /*piece*/) {
    constexpr int kColumns = 8;
    constexpr int kRows = 2;
    // Keeps the filter from reading past the picture's edge, which would show as a seam.
    constexpr float kInset = 0.002f;
    if (!m_sprite) {
        return;
    }
    // The turn is wrapped in double before it becomes a float, so a long age does not make the
    // drift coarse. CloudSteps may answer with an earlier angle, which keeps the ring still
    // between steps.
    const double drift = m_steps.at(time().frame(), std::fmod(m_drift * age(), 360));
    const float arc = 360 / static_cast<float>(m_repeats);
    const float width = toRadians(arc) * m_radius;
    // The height follows from the arc's length on the ring, so the picture keeps its proportions
    // whatever the radius and count.
    const float height = width * m_sprite.size().y / m_sprite.size().x;
    const glm::vec3 away = node().position() - view.eye();
    const float farSide = degreesOf({away.x, away.z});
    // Once, as every point of the sheets needs it.
    const Pose pose = node().worldPose();
    const float shownWidth = width * view.project(pose.apply(onRing(m_radius, farSide))).scale;

    std::vector<glm::vec3> points;
    std::vector<MeshVertex> vertices;
    for (int repeat = 0; repeat < m_repeats; ++repeat) {
        const float middle = arc * static_cast<float>(repeat) + static_cast<float>(drift);
        // The half of the ring beyond its centre, which a wide window shows to the tangents from the eye.
        if (std::abs(std::remainder(middle - farSide, 360.0f)) > 90 + arc / 2) {
            continue;
        }
        points.clear();
        vertices.clear();
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(kColumns, kRows);
                // Bearings fall as u grows: around a middle of 90, an arc of 60 puts the left edge
                // of the picture at 120 and the right edge at 60. Row 0 is the top, and the last
                // row stands at the node's own height.
                points.push_back(pose.apply(onRing(m_radius, middle + (0.5f - uv.x) * arc, (1 - uv.y) * height)));
                vertices.push_back({.uv = glm::clamp(uv, kInset, 1 - kInset)});
            }
        }
        view.drawSheet(m_sprite, shownWidth, points, vertices, kColumns);
    }
}

void Backdrop::onEnable() {
    FieldVisual::onEnable();
    // Its age starts again, as when the sceneries come round again, and the clouds with it at once.
    m_steps.restart();
}

// Holds one angle over several drawn frames and takes the given one only when a step is due. A
// step comes after enough drawings, or after enough frames when few of them were drawn.
double CloudSteps::at(std::uint64_t frame, double degrees) {
    // Must be worked out before the last frame is overwritten. A second drawing in the same frame
    // does not count, so it gets the same angle unless a step is due anyway.
    const bool drawnAgain = m_placed && frame != m_lastDrawnFrame;
    m_lastDrawnFrame = frame;
    if (!m_placed || frame - m_placed->frame >= kMostFramesPerStep ||
        (drawnAgain && ++m_placed->drawings >= kDrawingsPerStep)) {
        m_placed = Placing{.degrees = degrees, .frame = frame};
    }
    return m_placed->degrees;
}

void Ground::configure(Attributes& attributes) {
    // Rings are kept narrow, so that one which reaches behind the camera can be left out unseen.
    constexpr float kWidestRing = 1.5f;
    m_layer = FieldLayer::Ground;
    const std::vector<ColorStop> stops = readStops(attributes);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const ColorStop& inner = stops[i - 1];
        // A gap of 3 units gives 1 + 2 rings, each 1 unit wide. There is at least one, so the
        // share below never divides by zero.
        const int rings = 1 + std::max(0, toInt((stops[i].at - inner.at) / kWidestRing));
        // Later pairs skip ring 0, as the outer ring of the pair before already lies there with
        // the same colour.
        for (int ring = i == 1 ? 0 : 1; ring <= rings; ++ring) {
            const float share = static_cast<float>(ring) / static_cast<float>(rings);
            for (int sector = 0; sector <= kGroundSectors; ++sector) {
                // The last sector wraps to 0 degrees and repeats the first point exactly. The
                // sheet does not join the ends of its rows by itself, so the circle needs this
                // extra point to close without a gap.
                const float degrees = 360 * static_cast<float>(sector % kGroundSectors) / kGroundSectors;
                m_points.push_back(node().toWorld(onRing(glm::mix(inner.at, stops[i].at, share), degrees)));
                m_vertices.push_back({.color = glm::mix(inner.color, stops[i].color, share)});
            }
        }
    }
}

void Ground::draw(const FieldView& view, int /*piece*/) {
    // The sheet gives the vertices their places on the screen, and their colours stay.
    view.drawSheet({}, 0, m_points, m_vertices, kGroundSectors);
}

void Scatter::configure(Attributes& attributes) {
    // The dice are shared by the groups and thrown in a fixed order, so a seed gives the same
    // layout again. A throw added, removed or moved changes what comes after it, later groups
    // included.
    Random dice(static_cast<std::uint64_t>(attributes.integer("seed", 1)));
    attributes.forEach("Props", [&](Attributes& group) {
        const Sprite sprite = loadSprite(group.requiredText("sprite"));
        const int count = group.integer("count", 1);
        const glm::vec2 radius = group.vec2("radius");
        const glm::vec2 width = group.vec2("width", glm::vec2(1));
        Prop prop{
            .sprite = sprite, .sway = group.number("sway"), .tall = group.flag("tall"), .flat = group.flag("flat")};
        const float firstBearing = dice.real(0, 360);
        for (int i = 0; sprite && i < count; ++i) {
            // One to a sector, so that they neither clump nor leave a side bare.
            const float bearing =
                firstBearing + 360 * (static_cast<float>(i) + dice.real()) / static_cast<float>(count);
            prop.position = node().toWorld(onRing(dice.real(radius.x, radius.y), bearing));
            // The drawn width sets the size and the picture its proportions: 200 by 300 pixels at
            // a width of 2 become 2 by 3 units.
            prop.size = sprite.size() / sprite.size().x * dice.real(width.x, width.y);
            prop.size.x *= dice.integer(0, 2) == 0 ? -1 : 1;
            // Read in two ways by draw: as degrees of turn for a flat prop, and as a shift inside
            // the sine for one that sways.
            prop.phase = dice.real(0, 360);
            m_props.push_back(prop);
        }
    });
}

void Scatter::submit(FieldView& view) {
    for (std::size_t i = 0; i < m_props.size(); ++i) {
        const Prop& prop = m_props[i];
        const Spot spot = view.project(prop.position);
        // The longer side, in screen points, widens the window, so a prop whose foot is outside is
        // still drawn when its picture may reach in. A mirrored width is negative, hence the
        // absolute value.
        const float reach = std::max(std::abs(prop.size.x), prop.size.y) * spot.scale;
        const Box& shown = view.list().shown();
        if (spot.inFront() && Box{shown.min - reach, shown.max + reach}.contains(spot.screen)) {
            // The index is the piece that draw gets back, so the props must keep their places
            // until the view has drawn them.
            view.add(*this, prop.flat ? FieldLayer::Ground : FieldLayer::Standing, spot.depth, static_cast<int>(i));
        }
    }
}

void Scatter::draw(const FieldView& view, int piece) {
    // The point that rests on the ground, and about which the prop leans, is slightly above the
    // picture's bottom edge.
    constexpr glm::vec2 kFoot{0.5f, 0.04f};
    const Prop& prop = m_props.at(static_cast<std::size_t>(piece));
    if (prop.flat) {
        view.drawFlat(prop.sprite, prop.position, prop.size, prop.phase, Color(1));
        return;
    }
    const Spot spot = view.project(prop.position);
    const float behindCentre = spot.depth - view.project(node().position()).depth;
    // A tall prop fades as it comes between the eye and the centre: it is whole up to 0.5 units
    // nearer than the centre, half faded at 1, and gone from 1.5.
    const float alpha = prop.tall ? std::clamp(behindCentre + 1.5f, 0.0f, 1.0f) : 1;
    // The sway is the greatest lean in degrees, and one swing to and fro takes about 7.9 seconds
    // of the visual's age.
    const auto lean = static_cast<float>(prop.sway * std::sin(age() * 0.8 + prop.phase));
    view.draw(prop.sprite, spot, {prop.size, kFoot, lean}, {1, 1, 1, alpha});
}

} // namespace engine
