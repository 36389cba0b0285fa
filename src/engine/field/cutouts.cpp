/*
 * Draws animated pictures placed in the 3D field. Configuring reads the pieces into a list that
 * copies share, so what differs between copies comes from their own age and node. For each piece,
 * submit works out its time and place and queues it by depth with its index. The draw step uses
 * that index to find the piece and works out time and place afresh, then applies the track and the
 * stance.
 */
#include "engine/field/cutouts.h"

#include "engine/animation/clip.h"
#include "engine/field/field_view.h"
#include "engine/resources/shared_by_copies.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Cutouts::Piece {
    enum class Stance { Standing, Flat, Aimed, Stretched };

    Sprite sprite;
    Billboard board;
    Color color;
    Blend blend;
    FieldLayer layer;
    float bias;
    Stance stance;
    bool flips;
    glm::vec3 at;
    Track track;

    float delay;
    // Zero or less means that the piece has no end.
    float length;
    bool loop;

    std::string from;
    glm::vec3 fromOffset;
    // The share of the way from the start to the piece's place; the default of 1 puts it there at
    // once.
    Curve travel;
    float arc;

    Curve orbit;
    float orbitSpeed;
    float orbitPhase;
};

namespace {

Cutouts::Piece readPiece(Attributes& attributes) {
    using Stance = Cutouts::Piece::Stance;
    Cutouts::Piece piece{};
    piece.sprite = loadSprite(attributes.requiredText("sprite"));
    // A null sprite counts as square, since asking it for its size would throw.
    const glm::vec2 shape = piece.sprite ? piece.sprite.size() : glm::vec2(1);
    const float width = attributes.number("width", 1);
    // By default the height follows the picture's proportions: a 100 by 50 picture 2 wide is 1
    // high.
    piece.board.size = {width, attributes.number("height", width * shape.y / shape.x)};
    piece.board.pivot = attributes.vec2("pivot", piece.board.pivot);
    piece.color = attributes.color("color");
    piece.blend = readBlend(attributes);
    piece.stance = attributes.choice<Stance>("stance",
                                             {{"standing", Stance::Standing},
                                              {"flat", Stance::Flat},
                                              {"aimed", Stance::Aimed},
                                              {"stretched", Stance::Stretched}},
                                             Stance::Standing);
    // The default layer depends on the stance, which must be read first.
    piece.layer = readLayer(attributes, piece.stance == Stance::Flat ? FieldLayer::Floor : FieldLayer::Standing);
    piece.bias = attributes.number("bias");
    piece.flips = attributes.flag("flips", true);
    piece.at = attributes.vec3("at");
    piece.track = Track::read(attributes);
    piece.delay = attributes.number("delay");
    piece.length = attributes.number("length");
    piece.loop = attributes.flag("loop") && piece.length > 0;
    piece.from = attributes.node("from") ? attributes.text("from") : "";
    piece.fromOffset = attributes.vec3("fromOffset");
    piece.travel = Curve::read(attributes, "travel", 1);
    piece.arc = attributes.number("arc");
    piece.orbit = Curve::read(attributes, "orbit", 0);
    piece.orbitSpeed = attributes.number("orbitSpeed");
    piece.orbitPhase = attributes.number("orbitPhase");
    return piece;
}

} // namespace

REGISTER_COMPONENT(Cutouts);

void Cutouts::configure(Attributes& attributes) {
    FieldVisual::configure(attributes);
    m_pieces = sharedByCopies<std::vector<Piece>>(attributes, [](Attributes& element) {
        std::vector<Piece> pieces;
        element.forEach("Cutout", [&](Attributes& child) { pieces.push_back(readPiece(child)); });
        return pieces;
    });
}

// Negative means that the piece is not shown. With a delay of 0.5 and a length of 2, age 3 gives
// 2.5, which a loop wraps to 0.5 and a single run turns into -1.
float Cutouts::timeOf(const Piece& piece) const {
    const double time = age() - piece.delay;
    if (time < 0 || piece.length <= 0) {
        return static_cast<float>(time);
    }
    return piece.loop || time <= piece.length ? static_cast<float>(std::fmod(time, piece.length)) : -1;
}

glm::vec3 Cutouts::startOf(const Piece& piece) const {
    const Node* origin = node().find(piece.from);
    // The name is looked up at each call, and the piece's own node stands in when nothing is
    // found.
    return (origin ? *origin : node()).toWorld(piece.fromOffset);
}

glm::vec3 Cutouts::placeOf(const Piece& piece, float time) const {
    glm::vec3 local = piece.at;
    if (const float radius = piece.orbit.at(time); radius != 0) {
        // The orbit follows the component's age, not the piece's time, so it runs on smoothly when
        // a loop starts over.
        const auto degrees = static_cast<float>(std::fmod(piece.orbitPhase + piece.orbitSpeed * age(), 360));
        const glm::vec2 offset = turned({radius, 0}, degrees);
        // The circle lies in the node's local ground plane: the offset's second part goes to z.
        local += glm::vec3(offset.x, 0, offset.y);
    }
    const glm::vec3 place = node().toWorld(local);
    const float share = piece.travel.at(time);
    if (share == 1) {
        return place;
    }
    // The arc is a parabola, 0 at both ends and full height halfway: a share of 0.25 gives 4 *
    // 0.25 * 0.75, or 0.75 of it.
    return glm::mix(startOf(piece), place, share) + glm::vec3(0, 4 * piece.arc * share * (1 - share), 0);
}

void Cutouts::submit(FieldView& view) {
    for (std::size_t i = 0; m_pieces && i < m_pieces->size(); ++i) {
        const Piece& piece = (*m_pieces)[i];
        if (const float time = timeOf(piece); time >= 0) {
            const float depth = view.project(placeOf(piece, time)).depth;
            // Both biases are taken off the depth, so a larger one makes the piece count as less
            // deep than it stands.
            view.add(*this, piece.layer, depth - m_bias - piece.bias, static_cast<int>(i));
        }
    }
}

void Cutouts::draw(const FieldView& view, int index) {
    const Piece& piece = m_pieces->at(static_cast<std::size_t>(index));
    const float time = timeOf(piece);
    const TrackSample sample = piece.track.at(time);
    const float scale = node().worldPose().scale.y;
    const glm::vec3 place = placeOf(piece, time);
    const Color color = piece.color * Color(1, 1, 1, std::clamp(sample.alpha, 0.0f, 1.0f));
    Billboard board = piece.board;
    board.size *= glm::vec2(sample.scaleX, sample.scaleY) * scale;
    // A flat piece is handed over with its world place and needs none of the projection below.
    if (piece.stance == Piece::Stance::Flat) {
        view.drawFlat(piece.sprite, place, board.size, sample.angle, color, piece.blend);
        return;
    }

    Spot spot = view.project(place);
    const glm::vec2 start = view.project(startOf(piece)).screen;
    float facing = piece.flips ? view.facing(node().forward()) : 1;
    if (piece.stance == Piece::Stance::Standing) {
        board.size.x *= facing;
    } else if (piece.stance == Piece::Stance::Stretched) {
        // The screen distance is divided by the scale at the spot to get the board's own units:
        // 300 across at scale 150 is 2 long. The pivot at the end of the picture makes it reach
        // back from the spot to the start. This replaces the width, so the track's scaleX has no
        // effect here.
        board = {
            {glm::distance(start, spot.screen) / spot.scale, board.size.y}, {1, 0.5f}, degreesOf(spot.screen - start)};
    } else {
        constexpr float kGlance = 0.02f;
        // The direction comes from the places just before and just after now, as seen on screen.
        // If they coincide, the line from the start to the spot is used.
        const glm::vec2 course =
            view.project(placeOf(piece, time + kGlance)).screen - view.project(placeOf(piece, time - kGlance)).screen;
        board.angle = degreesOf(course == glm::vec2(0) ? spot.screen - start : course);
        // Pointing left would turn the picture upside down, so its height is mirrored: at 170
        // degrees facing is -1. This overrides the facing found above, whatever `flips` says.
        facing = std::abs(board.angle) > 90 ? -1 : 1;
        board.size.y *= facing;
    }
    // The track's turn and sideways shift are mirrored along with the picture, so one track serves
    // both directions.
    board.angle += sample.angle * facing;
    spot.screen += glm::vec2(sample.x * facing, sample.y) * (scale * spot.scale);
    view.draw(piece.sprite, spot, board, color, piece.blend);
}

} // namespace engine
