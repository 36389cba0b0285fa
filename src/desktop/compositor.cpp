#include "desktop/compositor.h"

#include "desktop/mapped_fill.h"
#include "desktop/software_mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace desktop {
namespace {

using Vertex = SoftwareFrame::Vertex;
using Color = std::array<std::uint8_t, 4>;

constexpr std::uint32_t kBackground = 0xff2a1e3a;
/// Texels, a cache line's worth.
constexpr int kRowPadding = 16;
/// The outlines of parts that a texture keeps at most, far more than a battle shows.
constexpr std::size_t kMostInks = 4096;

std::uint32_t premultiplied(Color color) {
    const auto times = [&](std::uint32_t channel) { return (channel * color[3] + 127) / 255; };
    return std::uint32_t{color[3]} << 24 | times(color[0]) << 16 | times(color[1]) << 8 | times(color[2]);
}

/// A premultiplied pixel tinted by a straight colour, as SDL's software renderer modulates its textures.
std::uint32_t tinted(std::uint32_t pixel, Color tint) {
    const auto times = [](std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; };
    const std::uint32_t alpha = times(pixel >> 24, tint[3]);
    std::uint32_t result = alpha << 24;
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - channel * 8;
        result |= times(times((pixel >> shift) & 0xff, tint.at(channel)), tint[3]) << shift;
    }
    return result;
}

pixman_color_t pixmanColor(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>(((pixel >> shift) & 0xff) * 257); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

ImagePtr solid(std::uint32_t pixel) {
    const pixman_color_t color = pixmanColor(pixel);
    return ImagePtr(pixman_image_create_solid_fill(&color));
}

/// The pixels that hold the corners, with their places moved by `offset`.
SDL_Rect boundsOf(std::span<const Vertex> corners, glm::vec2 offset) {
    glm::vec2 least = corners.front().position;
    glm::vec2 most = least;
    for (const Vertex& corner : corners) {
        least = glm::min(least, corner.position);
        most = glm::max(most, corner.position);
    }
    const glm::ivec2 from(glm::floor(least + offset));
    const glm::ivec2 to(glm::ceil(most + offset));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The transform from places in the canvas to texels, through the first three corners. False if they lie on a line.
bool mapping(std::span<const Vertex> corners, glm::vec2 offset, glm::ivec2 size, pixman_transform_t& transform) {
    const glm::vec2 texels(size);
    const glm::vec2 p0 = corners[0].position + offset;
    const glm::vec2 e1 = corners[1].position - corners[0].position;
    const glm::vec2 e2 = corners[2].position - corners[0].position;
    const glm::vec2 t0 = corners[0].uv * texels;
    const glm::vec2 f1 = (corners[1].uv - corners[0].uv) * texels;
    const glm::vec2 f2 = (corners[2].uv - corners[0].uv) * texels;
    const double determinant = double{e1.x} * e2.y - double{e2.x} * e1.y;
    if (std::abs(determinant) < 1e-9) {
        return false;
    }
    // The texels along x and along y, through the inverse of the corners' spans.
    const double inverse[2][2] = {{e2.y / determinant, -e2.x / determinant}, {-e1.y / determinant, e1.x / determinant}};
    double matrix[2][3];
    for (int row = 0; row < 2; ++row) {
        const double along1 = row == 0 ? f1.x : f1.y;
        const double along2 = row == 0 ? f2.x : f2.y;
        matrix[row][0] = along1 * inverse[0][0] + along2 * inverse[1][0];
        matrix[row][1] = along1 * inverse[0][1] + along2 * inverse[1][1];
        matrix[row][2] = (row == 0 ? t0.x : t0.y) - matrix[row][0] * p0.x - matrix[row][1] * p0.y;
    }
    transform = {{{pixman_double_to_fixed(matrix[0][0]), pixman_double_to_fixed(matrix[0][1]),
                   pixman_double_to_fixed(matrix[0][2])},
                  {pixman_double_to_fixed(matrix[1][0]), pixman_double_to_fixed(matrix[1][1]),
                   pixman_double_to_fixed(matrix[1][2])},
                  {0, 0, pixman_fixed_1}}};
    return true;
}

/// The shading of a triangle of a plain colour whose corners differ: along the line from the two alike to the
/// third, which is how the sky's bands and the spotlight's soft edge are made. Where all three differ, their mean.
ImagePtr shading(std::span<const Vertex> corners, glm::vec2 offset, std::uint32_t texel) {
    for (int odd = 0; odd < 3; ++odd) {
        const Vertex& a = corners[(odd + 1) % 3];
        const Vertex& b = corners[(odd + 2) % 3];
        const Vertex& c = corners[odd];
        if (a.color != b.color) {
            continue;
        }
        const glm::vec2 along = b.position - a.position;
        const float length = glm::dot(along, along);
        const glm::vec2 foot =
            length > 0 ? a.position + along * (glm::dot(c.position - a.position, along) / length) : a.position;
        if (glm::distance(foot, c.position) < 1e-3f) {
            break;
        }
        const pixman_point_fixed_t from{pixman_double_to_fixed(foot.x + offset.x),
                                        pixman_double_to_fixed(foot.y + offset.y)};
        const pixman_point_fixed_t to{pixman_double_to_fixed(c.position.x + offset.x),
                                      pixman_double_to_fixed(c.position.y + offset.y)};
        const pixman_gradient_stop_t stops[] = {{0, pixmanColor(tinted(texel, a.color))},
                                                {pixman_fixed_1, pixmanColor(tinted(texel, c.color))}};
        ImagePtr gradient(pixman_image_create_linear_gradient(&from, &to, stops, 2));
        pixman_image_set_repeat(gradient.get(), PIXMAN_REPEAT_PAD);
        return gradient;
    }
    Color mean{};
    for (std::size_t channel = 0; channel < mean.size(); ++channel) {
        mean.at(channel) = static_cast<std::uint8_t>(
            (corners[0].color.at(channel) + corners[1].color.at(channel) + corners[2].color.at(channel) + 1) / 3);
    }
    return solid(tinted(texel, mean));
}

/// Two triangles of a fan over four corners whose places in the texture make an upright rectangle, such as a
/// turned picture: its corners in order. Corners on whole pixels leave it a parallelogram within a pixel.
std::optional<std::array<Vertex, 4>> turnedRectangle(std::span<const Vertex> all, std::span<const int> six) {
    const Vertex& a = all[six[0]];
    const Vertex& c = all[six[2]];
    const auto same = [](const Vertex& one, const Vertex& other) {
        return one.position == other.position && one.uv == other.uv && one.color == other.color;
    };
    if (!same(all[six[3]], a) || !same(all[six[4]], c)) {
        return std::nullopt;
    }
    const std::array corners{a, all[six[1]], c, all[six[5]]};
    if (std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != a.color; })) {
        return std::nullopt;
    }
    const auto upright = [&](int axis) {
        return corners[0].uv[axis] == corners[1].uv[axis] && corners[1].uv[1 - axis] == corners[2].uv[1 - axis] &&
               corners[2].uv[axis] == corners[3].uv[axis] && corners[3].uv[1 - axis] == corners[0].uv[1 - axis];
    };
    const glm::vec2 apart = corners[0].position + corners[2].position - corners[1].position - corners[3].position;
    if (!(upright(0) || upright(1)) || std::abs(apart.x) > 1.5f || std::abs(apart.y) > 1.5f) {
        return std::nullopt;
    }
    return corners;
}

/// A part of a texture from `first` to `end`, as a key: sixteen bits for each of its corners' numbers.
std::uint64_t partKey(glm::ivec2 first, glm::ivec2 end) {
    const auto bits = [](int value, int shift) { return std::uint64_t{static_cast<std::uint16_t>(value)} << shift; };
    return bits(first.x, 0) | bits(first.y, 16) | bits(end.x, 32) | bits(end.y, 48);
}

/// Whether the part of a key shares a texel with the part from `first` to `end`.
bool overlaps(std::uint64_t key, glm::ivec2 first, glm::ivec2 end) {
    const auto number = [key](int shift) { return static_cast<int>((key >> shift) & 0xffff); };
    return number(0) < end.x && first.x < number(32) && number(16) < end.y && first.y < number(48);
}

pixman_triangle_t triangleOf(std::span<const Vertex> corners, glm::vec2 offset) {
    const auto point = [&](const Vertex& corner) {
        return pixman_point_fixed_t{pixman_double_to_fixed(corner.position.x + offset.x),
                                    pixman_double_to_fixed(corner.position.y + offset.y)};
    };
    return {point(corners[0]), point(corners[1]), point(corners[2])};
}

/// The area given, or all of the picture.
SDL_Rect areaOf(pixman_image_t* picture, const SDL_Rect* area) {
    return area ? *area : SDL_Rect{0, 0, pixman_image_get_width(picture), pixman_image_get_height(picture)};
}

} // namespace

ImagePtr makePicture(glm::ivec2 size, bool withCover) {
    // Cleared, by pixman.
    return ImagePtr(
        pixman_image_create_bits(withCover ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, size.x, size.y, nullptr, 0));
}

ImagePtr viewPixels(void* pixels, int pitch, glm::ivec2 size) {
    return ImagePtr(
        pixman_image_create_bits(PIXMAN_x8r8g8b8, size.x, size.y, static_cast<std::uint32_t*>(pixels), pitch));
}

void fillBackground(pixman_image_t* picture, const SDL_Rect* area) {
    const pixman_color_t color = pixmanColor(kBackground);
    const SDL_Rect part = areaOf(picture, area);
    const pixman_rectangle16_t rectangle{static_cast<std::int16_t>(part.x), static_cast<std::int16_t>(part.y),
                                         static_cast<std::uint16_t>(part.w), static_cast<std::uint16_t>(part.h)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, picture, &color, 1, &rectangle);
}

void copyPicture(pixman_image_t* from, pixman_image_t* to, const SDL_Rect* area) {
    const SDL_Rect part = areaOf(from, area);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, part.x, part.y, 0, 0, part.x, part.y, part.w, part.h);
}

void layOver(pixman_image_t* cover, pixman_image_t* to, const SDL_Rect* area) {
    const SDL_Rect part = areaOf(cover, area);
    pixman_image_composite32(PIXMAN_OP_OVER, cover, nullptr, to, part.x, part.y, 0, 0, part.x, part.y, part.w, part.h);
}

void Compositor::create(int texture, glm::ivec2 size) {
    // Rows a cache line longer than the picture, so that the texels of one column fall in different sets of the
    // cache: rows of the atlas's 4096 texels would fall in the same few, and a turned picture reads down columns.
    const int stride = size.x + kRowPadding;
    Texture made{.size = size,
                 .stride = stride,
                 .pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(stride) * size.y)};
    made.scaled.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, made.pixels.data(), stride * 4));
    pixman_image_set_filter(made.scaled.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    made.unmoved.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, made.pixels.data(), stride * 4));
    m_textures.insert_or_assign(texture, std::move(made));
}

void Compositor::write(int texture, glm::ivec2 at, const engine::Bitmap& bitmap) {
    const auto found = m_textures.find(texture);
    if (found == m_textures.end()) {
        return;
    }
    Texture& target = found->second;
    const glm::ivec2 from = glm::max(at, 0);
    const glm::ivec2 to = glm::min(at + bitmap.size, target.size);
    std::erase_if(target.inks, [&](const auto& ink) { return overlaps(ink.first, from, to); });
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const engine::Pixel& pixel = bitmap.at(x - at.x, y - at.y);
            target.pixels[static_cast<std::size_t>(y) * target.stride + x] =
                premultiplied({pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
}

void Compositor::destroy(int texture) {
    m_textures.erase(texture);
}

glm::ivec2 Compositor::size(int texture) const {
    const auto found = m_textures.find(texture);
    return found == m_textures.end() ? glm::ivec2(0) : found->second.size;
}

void Compositor::setPlain(int texture, const engine::Box& area) {
    m_plainTexture = texture;
    m_plainArea = area;
}

void Compositor::draw(const Canvas& canvas, const SoftwareFrame& frame, std::size_t first) {
    frame.forEachRun(first, [&](int texture, engine::Blend blend, std::span<const Vertex> vertices,
                                std::span<const int> indices) { drawRun(canvas, texture, blend, vertices, indices); });
}

void Compositor::drawRun(const Canvas& canvas, int texture, engine::Blend blend, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
    if (!m_textures.contains(texture)) {
        return;
    }
    const pixman_op_t op = blend == engine::Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    std::uint32_t plain = 0;
    while (indices.size() >= 3) {
        if (indices.size() >= 6 && isUprightRectangle(vertices, indices.first(6))) {
            const std::array corners{vertices[indices[0]], vertices[indices[1]], vertices[indices[2]],
                                     vertices[indices[5]]};
            fill(canvas, texture, op, corners, Shape::Upright);
            indices = indices.subspan(6);
        } else if (const auto turned = indices.size() >= 6 ? turnedRectangle(vertices, indices.first(6)) : std::nullopt;
                   turned && !isPlain(texture, *turned, plain)) {
            fill(canvas, texture, op, *turned, Shape::Turned);
            indices = indices.subspan(6);
        } else {
            const std::array corners{vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
            fill(canvas, texture, op, corners, Shape::Triangle);
            indices = indices.subspan(3);
        }
    }
}

bool Compositor::isPlain(int texture, std::span<const Vertex> corners, std::uint32_t& colour) const {
    const auto within = [this](const Vertex& corner) { return m_plainArea.contains(corner.uv); };
    if (texture == m_plainTexture && std::ranges::all_of(corners, within)) {
        colour = 0xffffffff;
        return true;
    }
    const auto atFirst = [&](const Vertex& corner) { return corner.uv == corners.front().uv; };
    if (!std::ranges::all_of(corners, atFirst)) {
        return false;
    }
    const Texture& read = m_textures.at(texture);
    const glm::ivec2 texel = glm::clamp(glm::ivec2(glm::floor(corners.front().uv * glm::vec2(read.size))),
                                        glm::ivec2(0), glm::max(read.size - 1, 0));
    colour = read.pixels.empty() ? 0 : read.pixels[static_cast<std::size_t>(texel.y) * read.stride + texel.x];
    return true;
}

void Compositor::fill(const Canvas& canvas, int texture, pixman_op_t op, std::span<const Vertex> corners, Shape shape) {
    const glm::vec2 offset(canvas.offset);
    SDL_Rect area = boundsOf(corners, offset);
    if (!SDL_IntersectRect(&area, &canvas.clip, &area)) {
        return;
    }
    Canvas onto = canvas;
    if (canvas.region != nullptr) {
        const pixman_box32_t box{area.x, area.y, area.x + area.w, area.y + area.h};
        const pixman_region_overlap_t overlap = pixman_region32_contains_rectangle(canvas.region, &box);
        if (overlap == PIXMAN_REGION_OUT) {
            return;
        }
        if (overlap == PIXMAN_REGION_IN && canvas.unclipped != nullptr) {
            onto.picture = canvas.unclipped;
        }
    }
    const Color tint = corners.front().color;
    const bool evenly = std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == tint; });
    std::uint32_t plain = 0;
    if (isPlain(texture, corners, plain)) {
        const ImagePtr mask = shape == Shape::Triangle ? triangleMask(corners, offset, area) : nullptr;
        if (mask && evenly) {
            // A triangle of one colour: pixman's way with a mask of bits is slow, and one texel serves as well.
            const std::uint32_t colour = tinted(plain, tint);
            const MappedFill mapped{
                .pixels = &colour,
                .stride = 1,
                .size = {1, 1},
                .transform = {{{0, 0, pixman_fixed_1 / 2}, {0, 0, pixman_fixed_1 / 2}, {0, 0, pixman_fixed_1}}},
                .mask = pixman_image_get_data(mask.get()),
                .maskStride = pixman_image_get_stride(mask.get()) / 4,
                .maskAt = {area.x, area.y},
                .adds = op == PIXMAN_OP_ADD};
            fillMapped(canvas.picture, canvas.region, {area.x, area.y}, {area.x + area.w, area.y + area.h}, mapped);
            return;
        }
        const ImagePtr painter = evenly ? solid(tinted(plain, tint)) : shading(corners, offset, plain);
        pixman_image_composite32(op, painter.get(), mask.get(), onto.picture, area.x, area.y, 0, 0, area.x, area.y,
                                 area.w, area.h);
        return;
    }
    Texture& read = m_textures.at(texture);
    MappedFill mapped{.pixels = read.pixels.data(), .stride = read.stride, .size = read.size};
    if (!mapping(corners, offset, read.size, mapped.transform)) {
        return;
    }
    const pixman_transform_t& transform = mapped.transform;
    const auto whole = [](pixman_fixed_t value) { return pixman_fixed_frac(value) == 0; };
    const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255;
    if (shape == Shape::Upright && transform.matrix[0][0] == pixman_fixed_1 &&
        transform.matrix[1][1] == pixman_fixed_1 && whole(transform.matrix[0][2]) && whole(transform.matrix[1][2])) {
        // Drawn at its own size, as text is: copied as it is, which pixman does several times quicker.
        const glm::ivec2 from = glm::ivec2(area.x, area.y) + glm::ivec2(pixman_fixed_to_int(transform.matrix[0][2]),
                                                                        pixman_fixed_to_int(transform.matrix[1][2]));
        composite(onto, op, read.unmoved.get(), tint, from, area);
        return;
    }
    if (shape == Shape::Upright && white) {
        // Scaled, and faded at most: pixman has a quick path for that, and none for a colour's tint.
        pixman_image_set_transform(read.scaled.get(), &transform);
        composite(onto, op, read.scaled.get(), tint, {area.x, area.y}, area);
        return;
    }
    // Turned, tinted or in a triangle: fetched and blended in one pass of our own.
    mapped.modulation = white && tint[3] == 255 ? 0xffffffff : tinted(0xffffffff, tint);
    mapped.adds = op == PIXMAN_OP_ADD;
    if (shape == Shape::Turned) {
        // Only its part of the texture, outside of which nothing is drawn.
        glm::vec2 least = corners.front().uv;
        glm::vec2 most = least;
        for (const Vertex& corner : corners) {
            least = glm::min(least, corner.uv);
            most = glm::max(most, corner.uv);
        }
        const glm::ivec2 first =
            glm::clamp(glm::ivec2(glm::round(least * glm::vec2(read.size))), glm::ivec2(0), read.size);
        const glm::ivec2 end = glm::clamp(glm::ivec2(glm::round(most * glm::vec2(read.size))), first, read.size);
        if (end.x == first.x || end.y == first.y) {
            return;
        }
        mapped.ink = &inkOf(read, first, end);
        if (mapped.ink->empty) {
            return;
        }
        mapped.pixels += static_cast<std::size_t>(first.y) * read.stride + first.x;
        mapped.size = end - first;
        mapped.transform.matrix[0][2] -= pixman_int_to_fixed(first.x);
        mapped.transform.matrix[1][2] -= pixman_int_to_fixed(first.y);
    }
    ImagePtr mask;
    if (shape == Shape::Triangle) {
        mask = triangleMask(corners, offset, area);
        mapped.mask = pixman_image_get_data(mask.get());
        mapped.maskStride = pixman_image_get_stride(mask.get()) / 4;
        mapped.maskAt = {area.x, area.y};
    }
    // Each row only where it shows the picture: beyond its outline, every pixel would fetch nothing.
    fillMapped(canvas.picture, canvas.region, {area.x, area.y}, {area.x + area.w, area.y + area.h}, mapped);
}

const InkOutline& Compositor::inkOf(Texture& texture, glm::ivec2 first, glm::ivec2 end) {
    if (texture.inks.size() >= kMostInks) {
        // Parts that no longer show are not told apart from the others: all are let go now and then.
        texture.inks.clear();
    }
    const auto [found, added] = texture.inks.try_emplace(partKey(first, end));
    if (added) {
        found->second = inkOutline(texture.pixels.data() + static_cast<std::size_t>(first.y) * texture.stride + first.x,
                                   texture.stride, end - first);
    }
    return found->second;
}

ImagePtr Compositor::triangleMask(std::span<const Vertex> corners, glm::vec2 offset, const SDL_Rect& area) {
    // Only the pixels whose centres lie inside, as SDL fills them, so that neighbours meet without a seam.
    const int stride = (area.w + 31) / 32;
    m_mask.assign(static_cast<std::size_t>(stride) * area.h, 0);
    ImagePtr mask(pixman_image_create_bits(PIXMAN_a1, area.w, area.h, m_mask.data(), stride * 4));
    const pixman_triangle_t triangle = triangleOf(corners, offset);
    pixman_add_triangles(mask.get(), -area.x, -area.y, 1, &triangle);
    return mask;
}

void Compositor::composite(const Canvas& canvas, pixman_op_t op, pixman_image_t* painter, Color tint, glm::ivec2 from,
                           const SDL_Rect& area) {
    const bool white = tint[0] == 255 && tint[1] == 255 && tint[2] == 255;
    if (white && tint[3] == 255) {
        pixman_image_composite32(op, painter, nullptr, canvas.picture, from.x, from.y, 0, 0, area.x, area.y, area.w,
                                 area.h);
    } else if (white) {
        const ImagePtr mask = solid(std::uint32_t{tint[3]} << 24);
        pixman_image_composite32(op, painter, mask.get(), canvas.picture, from.x, from.y, 0, 0, area.x, area.y, area.w,
                                 area.h);
    } else {
        // Modulated into a picture of its own: a mask of the tint's colours would scale what shows through too.
        m_tinted.resize(static_cast<std::size_t>(area.w) * area.h);
        const ImagePtr modulated(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, area.w, area.h, m_tinted.data(), area.w * 4));
        const ImagePtr modulation = solid(tinted(0xffffffff, tint));
        pixman_image_set_component_alpha(modulation.get(), 1);
        pixman_image_composite32(PIXMAN_OP_SRC, painter, modulation.get(), modulated.get(), from.x, from.y, 0, 0, 0, 0,
                                 area.w, area.h);
        pixman_image_composite32(op, modulated.get(), nullptr, canvas.picture, 0, 0, 0, 0, area.x, area.y, area.w,
                                 area.h);
    }
}

} // namespace desktop
