// The field as the camera sees it in one frame: projects points, and draws the visuals from far to near.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/field/field_visual.h"

#include <span>
#include <vector>

namespace engine {

class Camera;

/// Where a world point lands.
struct Spot {
    glm::vec2 screen;
    float depth;
    /// Screen points per world unit there.
    float scale;

    bool inFront() const { return depth > 0.3f; }
};

/// A picture that stands at a spot and faces the camera.
struct Billboard {
    /// In world units; a negative width mirrors it.
    glm::vec2 size{1};
    /// The point of the picture that lies on the spot, from (0, 0) at its bottom left to (1, 1).
    glm::vec2 pivot{0.5f};
    /// Degrees, anticlockwise.
    float angle = 0;
};

class FieldView {
public:
    FieldView(const Camera& camera, DrawList& list);

    Spot project(glm::vec3 point) const;
    glm::vec3 eye() const { return m_eye; }
    /// 1 when the heading runs to the right on the screen, else -1. Pictures are drawn facing right.
    float facing(glm::vec3 heading) const { return glm::dot(heading, m_right) < 0 ? -1.0f : 1.0f; }

    void add(FieldVisual& visual, FieldLayer layer, float depth, int piece = 0);
    void drawAll();

    DrawList& list() const { return m_list; }
    void draw(Sprite sprite, const Spot& spot, const Billboard& board, Color color, Blend blend = Blend::Alpha) const;
    /// Draws a picture that lies level, turned by `angle` about the vertical.
    void drawFlat(Sprite sprite, glm::vec3 centre, glm::vec2 size, float angle, Color color,
                  Blend blend = Blend::Alpha) const;
    /// Draws a sheet, `columns` cells wide, between points given row by row; what is behind the eye is left out.
    void drawSheet(Sprite sprite, float shownWidth, std::span<const glm::vec3> points, std::span<MeshVertex> vertices,
                   int columns, Blend blend = Blend::Alpha) const;

private:
    struct Entry {
        FieldLayer layer;
        float depth;
        FieldVisual* visual;
        int piece;
    };

    DrawList& m_list;
    glm::vec3 m_eye, m_right, m_up, m_forward;
    glm::vec2 m_centre;
    float m_focalLength;
    std::vector<Entry> m_entries;
    // Room that the frame's sheets share, so that each one asks for no memory of its own.
    mutable std::vector<glm::vec3> m_flatPoints;
    mutable std::vector<MeshVertex> m_flatVertices;
    mutable std::vector<char> m_inFront;
    mutable std::vector<int> m_sheetIndices;
};

/// `point` turned anticlockwise about the origin.
glm::vec2 turned(glm::vec2 point, float degrees);
/// The angle from the x axis to `direction`.
float degreesOf(glm::vec2 direction);

/// Reads `blend="add"`.
Blend readBlend(Attributes& attributes);
/// Reads `layer`: sky, ground, floor, standing or overlay.
FieldLayer readLayer(Attributes& attributes, FieldLayer fallback);

} // namespace engine
