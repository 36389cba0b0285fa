/*
 * Turns world points into screen points and keeps the drawing order of one frame. The camera's
 * axes are copied at construction; visuals then add entries, and drawAll sorts these and calls
 * back each visual, which uses the view again to place its pictures. Upright pictures take one
 * scale from their spot, while level ones and sheets have each grid point projected on its own.
 * Entries hold plain pointers, so a visual must live until drawAll is done.
 */
#include "engine/field/field_view.h"

#include "engine/field/camera.h"
#include "engine/resources/attributes.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 turned(glm::vec2 point, float degrees) {
    if (degrees == 0) {
        return point;
    }
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

float degreesOf(glm::vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180 / kPi;
}

Blend readBlend(Attributes& attributes) {
    return attributes.choice<Blend>("blend", {{"alpha", Blend::Alpha}, {"add", Blend::Additive}}, Blend::Alpha);
}

FieldLayer readLayer(Attributes& attributes, FieldLayer fallback) {
    using enum FieldLayer;
    return attributes.choice<FieldLayer>(
        "layer", {{"sky", Sky}, {"ground", Ground}, {"floor", Floor}, {"standing", Standing}, {"overlay", Overlay}},
        fallback);
}

FieldView::FieldView(const Camera& camera, DrawList& list)
    : m_list(list), m_eye(camera.node().position()), m_right(camera.node().rotation() * glm::vec3(1, 0, 0)),
      m_up(camera.node().up()), m_forward(camera.node().forward()), m_centre(camera.centre()),
      m_focalLength(camera.focalLength()) {}

Spot FieldView::project(glm::vec3 point) const {
    const glm::vec3 ray = point - m_eye;
    const float depth = glm::dot(ray, m_forward);
    // The floor of 0.1 keeps the division finite for points beside or behind the eye. The depth
    // itself is returned unchanged, so inFront can still reject them.
    const float scale = m_focalLength / std::max(depth, 0.1f);
    return {m_centre + glm::vec2(glm::dot(ray, m_right), glm::dot(ray, m_up)) * scale, depth, scale};
}

void FieldView::add(FieldVisual& visual, FieldLayer layer, float depth, int piece) {
    m_entries.push_back({layer, depth, &visual, piece});
}

void FieldView::drawAll() {
    // Entries of the sky, ground and floor compare equal within their layer, and the stable sort
    // leaves them in the order they were added. Standing entries at depths 4, 9 and 6 are drawn as
    // 9, 6, 4.
    std::ranges::stable_sort(m_entries, [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.layer >= FieldLayer::Standing && a.depth > b.depth;
    });
    for (const Entry& entry : m_entries) {
        entry.visual->draw(*this, entry.piece);
    }
}

void FieldView::draw(Sprite sprite, const Spot& spot, const Billboard& board, Color color, Blend blend) const {
    if (!sprite || !spot.inFront() || color.a <= 0) {
        return;
    }
    const glm::vec2 axis = turned({spot.scale, 0}, board.angle);
    const glm::vec2 across = axis * board.size.x;
    // Built from the axis and not from across, so a negative width mirrors the picture without
    // turning it upside down.
    const glm::vec2 upward = glm::vec2(-axis.y, axis.x) * board.size.y;
    const glm::vec2 corner = spot.screen - across * board.pivot.x - upward * board.pivot.y;
    m_list.drawSprite(sprite, {corner + upward, corner + upward + across, corner + across, corner}, color, blend);
}

void FieldView::drawFlat(Sprite sprite, glm::vec3 centre, glm::vec2 size, float angle, Color color, Blend blend) const {
    if (!sprite || color.a <= 0) {
        return;
    }
    // Textures are mapped without perspective, so a large picture is cut into cells of about half a unit.
    const int cells = std::clamp(toInt(std::max(std::abs(size.x), std::abs(size.y)) * 2), 1, 12);
    m_flatPoints.clear();
    m_flatVertices.clear();
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / static_cast<float>(cells);
            // The picture's v runs down while the offset's second axis runs up, hence the reversed
            // difference. That axis becomes the world's z.
            const glm::vec2 offset = turned(glm::vec2(uv.x - 0.5f, 0.5f - uv.y) * size, angle);
            m_flatPoints.push_back(centre + glm::vec3(offset.x, 0, offset.y));
            m_flatVertices.push_back({.uv = uv, .color = color});
        }
    }
    drawSheet(sprite, std::abs(size.x) * project(centre).scale, m_flatPoints, m_flatVertices, cells, blend);
}

void FieldView::drawSheet(Sprite sprite, float shownWidth, std::span<const glm::vec3> points,
                          std::span<MeshVertex> vertices, int columns, Blend blend) const {
    m_inFront.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Spot spot = project(points[i]);
        vertices[i].position = spot.screen;
        m_inFront[i] = static_cast<char>(spot.inFront());
    }
    m_sheetIndices.clear();
    const int stride = columns + 1;
    // Here a is the first corner of a cell, and the last point of a row starts none. With 2
    // columns and 9 points, a runs from 0 to 4 and skips 2, which leaves four cells.
    for (int a = 0; a + stride + 1 < static_cast<int>(points.size()); ++a) {
        const std::array corners{a, a + 1, a + stride + 1, a + stride};
        if (a % stride != columns &&
            std::ranges::all_of(corners, [&](int corner) -> bool { return m_inFront[corner] != 0; })) {
            m_sheetIndices.insert(m_sheetIndices.end(),
                                  {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
        }
    }
    if (!m_sheetIndices.empty()) {
        m_list.drawMesh(sprite, shownWidth, vertices, m_sheetIndices, blend);
    }
}

} // namespace engine
