#include "desktop/software_mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using desktop::SoftwareMesh;
using Vertex = SoftwareMesh::Vertex;

/// Triangles that share an edge with the one before them are drawn apart, on a copy of one of the shared corners that
/// is the same in every way, while an upright rectangle keeps its two triangles on four corners.
TEST(SoftwareMesh, TrianglesThatShareAnEdgeGetACopyOfACornerAndUprightRectanglesDoNot) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    // A turned square, and an upright one.
    const std::vector<Vertex> turned{
        {{50, 10}, white, {0, 0}}, {{90, 50}, white, {1, 0}}, {{50, 90}, white, {1, 1}}, {{10, 50}, white, {0, 1}}};
    const std::vector<Vertex> upright{
        {{10, 10}, white, {0, 0}}, {{90, 10}, white, {1, 0}}, {{90, 90}, white, {1, 1}}, {{10, 90}, white, {0, 1}}};
    struct Case {
        const char* what;
        const std::vector<Vertex>& vertices;
        std::vector<int> indices;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {"a fan, sharing its first and third corners", turned, {0, 1, 2, 0, 2, 3}, {0, 1, 2, 4, 2, 3}},
        {"sharing its second and third corners", turned, {0, 1, 2, 3, 1, 2}, {0, 1, 2, 3, 4, 2}},
        {"sharing its first and second corners", turned, {0, 1, 2, 1, 2, 3}, {0, 1, 2, 4, 2, 3}},
        {"the same triangle twice", turned, {0, 1, 2, 0, 1, 2}, {0, 1, 2, 4, 1, 2}},
        {"an upright rectangle", upright, {0, 1, 2, 0, 2, 3}, {0, 1, 2, 0, 2, 3}},
    };
    for (const Case& each : cases) {
        SoftwareMesh mesh;
        mesh.adapt(each.vertices, each.indices);
        ASSERT_EQ(std::vector<int>(mesh.indices().begin(), mesh.indices().end()), each.drawn) << each.what;
        for (std::size_t i = 0; i < each.drawn.size(); ++i) {
            const Vertex& drawn = mesh.vertices()[each.drawn[i]];
            const Vertex& given = each.vertices[each.indices[i]];
            EXPECT_EQ(drawn.position, given.position) << each.what << ", corner " << i;
            EXPECT_EQ(drawn.uv, given.uv) << each.what << ", corner " << i;
        }
    }
}

} // namespace
