/*
 * Keeps a frame as three flat vectors: runs hold offsets into the vertices and indices, and
 * triangles are numbered across all runs in drawing order. Adding appends a run, and clearing
 * empties the three together. The comparisons walk two frames from the front or backwards from a
 * given triangle, and look up vertices through the indices, so that the index numbers themselves
 * may differ. The other queries count through the runs until they reach the triangle asked for.
 */
#include "desktop/software_frame.h"

#include "engine/draw/packer.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

/// Where a picture is cut at the window's edge, its corner there takes a place in the texture that moves with the
/// picture by a sliver of a texel, as a drifting cloud does. So places in the texture are alike within a quarter texel.
bool alike(const SoftwareFrame::Vertex& a, const SoftwareFrame::Vertex& b) {
    constexpr float kTextureSlack = 0.25f / engine::Packer::kLongestSide;
    const glm::vec2 apart = glm::abs(a.uv - b.uv);
    // Position and colour must match exactly; the slack is for the place in the texture alone.
    return a.position == b.position && sameColor(a, b) && apart.x <= kTextureSlack && apart.y <= kTextureSlack;
}

} // namespace

void SoftwareFrame::clear() {
    m_runs.clear();
    m_vertices.clear();
    m_indices.clear();
}

// The spans must not view this frame's own vectors, which may move their contents as they grow.
void SoftwareFrame::add(int texture, engine::Blend blend, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    // Indices left over after the last full triangle are dropped, so 7 become 6. Every run thus
    // holds at least one triangle and a multiple of three indices, on which the divisions by three
    // elsewhere rely.
    const std::size_t whole = indices.size() - indices.size() % 3;
    if (whole == 0) {
        return;
    }
    // Recorded before the vectors grow, since their sizes at this moment are where the run starts.
    m_runs.push_back({texture, blend, m_vertices.size(), m_indices.size(), vertices.size(), whole});
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(whole));
}

std::size_t SoftwareFrame::sharedTriangles(const SoftwareFrame& other) const {
    std::size_t shared = 0;
    for (std::size_t r = 0; r < std::min(m_runs.size(), other.m_runs.size()); ++r) {
        const Run& mine = m_runs[r];
        const Run& theirs = other.m_runs[r];
        if (mine.texture != theirs.texture || mine.blend != theirs.blend) {
            break;
        }
        const std::size_t count = std::min(mine.indexCount, theirs.indexCount);
        std::size_t i = 0;
        for (; i < count; ++i) {
            const int a = m_indices[mine.firstIndex + i];
            const int b = other.m_indices[theirs.firstIndex + i];
            if (!alike(m_vertices[mine.firstVertex + a], other.m_vertices[theirs.firstVertex + b])) {
                break;
            }
        }
        // A mismatch inside a triangle discounts that triangle: stopping at index 7 gives 2.
        shared += i / 3;
        // The next runs line up only if both of these ended here. With runs of 4 and 6 triangles,
        // alike as far as they go, 4 are shared and the walk stops.
        if (i < mine.indexCount || i < theirs.indexCount) {
            break;
        }
    }
    return shared;
}

std::size_t SoftwareFrame::sharedBefore(const SoftwareFrame& other, std::size_t count) const {
    if (count > triangles() || count > other.triangles()) {
        return 0;
    }
    // The run and the triangle in it that end the first `count` triangles, in a frame.
    struct Place {
        std::size_t run = 0;
        std::size_t triangle = 0;
    };
    const auto placeOf = [count](const std::vector<Run>& runs) {
        Place place;
        for (std::size_t left = count; place.run < runs.size(); ++place.run) {
            // A count that ends exactly with a run stays in that run. With runs of 4 and 6
            // triangles, a count of 4 gives run 0, triangle 4, and 7 gives run 1, triangle 3.
            if (left <= runs[place.run].indexCount / 3) {
                place.triangle = left;
                break;
            }
            left -= runs[place.run].indexCount / 3;
        }
        return place;
    };
    Place mine = placeOf(m_runs);
    Place theirs = placeOf(other.m_runs);
    std::size_t shared = 0;
    while (shared < count) {
        // Each frame steps back to its previous run by itself, so the two may be divided into runs
        // differently.
        while (mine.triangle == 0 && mine.run > 0) {
            mine.triangle = m_runs[--mine.run].indexCount / 3;
        }
        while (theirs.triangle == 0 && theirs.run > 0) {
            theirs.triangle = other.m_runs[--theirs.run].indexCount / 3;
        }
        // The place counts the triangles still to compare in its run, so lowering it first gives
        // the index of the last one. The tests for zero come first and keep it from wrapping
        // round.
        if (mine.triangle == 0 || theirs.triangle == 0 ||
            !alikeTriangles(m_runs[mine.run], --mine.triangle, other, other.m_runs[theirs.run], --theirs.triangle)) {
            break;
        }
        ++shared;
    }
    return shared;
}

bool SoftwareFrame::alikeTriangles(const Run& mine, std::size_t i, const SoftwareFrame& other, const Run& theirs,
                                   std::size_t j) const {
    if (mine.texture != theirs.texture || mine.blend != theirs.blend) {
        return false;
    }
    // Corners are compared in index order: the same triangle begun at another corner is not alike.
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const int a = m_indices[mine.firstIndex + i * 3 + corner];
        const int b = other.m_indices[theirs.firstIndex + j * 3 + corner];
        if (!alike(m_vertices[mine.firstVertex + a], other.m_vertices[theirs.firstVertex + b])) {
            return false;
        }
    }
    return true;
}

double SoftwareFrame::area(std::size_t count) const {
    double sum = 0;
    for (const Run& run : m_runs) {
        for (std::size_t i = 0; i < run.indexCount && count > 0; i += 3, --count) {
            const auto corner = [&](std::size_t at) {
                return m_vertices[run.firstVertex + m_indices[run.firstIndex + i + at]].position;
            };
            const glm::vec2 u = corner(1) - corner(0);
            const glm::vec2 v = corner(2) - corner(0);
            // Half the cross product, whichever way the corners turn: sides (4, 0) and (0, 2) give
            // 4. Nothing is clipped, so parts outside the window count too.
            sum += std::abs(u.x * v.y - u.y * v.x) / 2;
        }
    }
    return sum;
}

std::size_t SoftwareFrame::inWholeRuns(std::size_t count) const {
    std::size_t whole = 0;
    for (const Run& run : m_runs) {
        if (whole + run.indexCount / 3 > count) {
            break;
        }
        whole += run.indexCount / 3;
    }
    // With runs of 4 and 6 triangles, 7 is cut back to 4, but 3 stays 3, as not even the first run
    // fits.
    return whole > 0 ? whole : count;
}

SoftwareFrame SoftwareFrame::leading(std::size_t count) const {
    SoftwareFrame part;
    for (const Run& run : m_runs) {
        if (count == 0) {
            break;
        }
        const std::size_t taken = std::min(run.indexCount / 3, count);
        // A run cut short still takes all its vertices, so its indices stay valid unchanged.
        part.add(run.texture, run.blend, std::span(m_vertices).subspan(run.firstVertex, run.vertexCount),
                 std::span(m_indices).subspan(run.firstIndex, taken * 3));
        count -= taken;
    }
    return part;
}

bool SoftwareFrame::uses(int texture) const {
    return std::ranges::any_of(m_runs, [texture](const Run& run) { return run.texture == texture; });
}

bool SoftwareFrame::addsFrom(std::size_t first) const {
    for (const Run& run : m_runs) {
        const std::size_t count = run.indexCount / 3;
        if (first < count && run.blend == engine::Blend::Additive) {
            return true;
        }
        // The minimum keeps the unsigned number from wrapping. For 5 with runs of 4 and 6, it
        // falls to 1 and the second run's blend decides; once it is 0, each later run counts from
        // its start.
        first -= std::min(first, count);
    }
    return false;
}

bool SoftwareFrame::reads(int texture, const engine::Box& area) const {
    for (const Run& run : m_runs) {
        if (run.texture != texture) {
            continue;
        }
        for (std::size_t i = 0; i < run.indexCount; i += 3) {
            const auto place = [&](std::size_t at) {
                return m_vertices[run.firstVertex + m_indices[run.firstIndex + i + at]].uv;
            };
            const engine::Box read{glm::min(glm::min(place(0), place(1)), place(2)),
                                   glm::max(glm::max(place(0), place(1)), place(2))};
            // Touching counts: the filter reads the texels at the edge too.
            if (read.min.x <= area.max.x && area.min.x <= read.max.x && read.min.y <= area.max.y &&
                area.min.y <= read.max.y) {
                return true;
            }
        }
    }
    return false;
}

} // namespace desktop
