#include "desktop/compositor.h"
#include "desktop/frame_damage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Texture 1 of the compositor, as large as `size`, all of one colour.
void holdPlainTexture(desktop::Compositor& compositor, glm::ivec2 size, engine::Pixel colour) {
    compositor.create(1, size);
    engine::Bitmap plain{size};
    for (engine::Pixel& pixel : plain.pixels) {
        pixel = colour;
    }
    compositor.write(1, {0, 0}, plain);
}

/// A turned picture is drawn in each row only where its texels reach, which must still hold all of it: every pixel
/// whose centre lies well inside it shows it, and none well outside does.
TEST(Compositor, ATurnedPictureIsDrawnWholeAndNothingBesideIt) {
    constexpr glm::ivec2 kCanvas{220, 220};
    constexpr glm::vec2 kCentre{110, 110};
    desktop::Compositor compositor;
    holdPlainTexture(compositor, {32, 32}, {255, 0, 0, 255});
    for (const float degrees : {10.0f, 30.0f, 45.0f, 80.0f}) {
        const float angle = degrees * 3.14159265f / 180;
        const auto turned = [&](glm::vec2 at) {
            return kCentre + glm::vec2(at.x * std::cos(angle) - at.y * std::sin(angle),
                                       at.x * std::sin(angle) + at.y * std::cos(angle));
        };
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        const desktop::SoftwareFrame::Vertex corners[] = {{turned({-60, -60}), white, {0, 0}},
                                                          {turned({60, -60}), white, {1, 0}},
                                                          {turned({60, 60}), white, {1, 1}},
                                                          {turned({-60, 60}), white, {0, 1}}};
        const int fan[] = {0, 1, 2, 0, 2, 3};
        desktop::SoftwareFrame frame;
        frame.add(1, engine::Blend::Alpha, corners, fan);
        const desktop::ImagePtr picture = desktop::makePicture(kCanvas);
        compositor.draw({picture.get(), {0, 0}, {0, 0, kCanvas.x, kCanvas.y}}, frame);

        const std::uint32_t* pixels = pixman_image_get_data(picture.get());
        int wrong = 0;
        for (int y = 0; y < kCanvas.y; ++y) {
            for (int x = 0; x < kCanvas.x; ++x) {
                // The pixel's centre in the picture's own frame, unturned.
                const glm::vec2 from = glm::vec2(x + 0.5f, y + 0.5f) - kCentre;
                const glm::vec2 at(from.x * std::cos(angle) + from.y * std::sin(angle),
                                   -from.x * std::sin(angle) + from.y * std::cos(angle));
                const float inside = 60 - std::max(std::abs(at.x), std::abs(at.y));
                const bool shown = (pixels[y * kCanvas.x + x] & 0xffffff) == 0xff0000;
                if ((inside > 1.5f && !shown) || (inside < -1.5f && shown)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << degrees << " degrees";
    }
}

/// A picture turned is drawn only within the outline of what of it is not clear, which each write over it renews: one
/// drawn after a write shows the new picture as a compositor that only ever held that one draws it.
TEST(Compositor, ATurnedPictureShowsWhatWasWrittenOverIt) {
    constexpr glm::ivec2 kCanvas{60, 60};
    constexpr int kSide = 16;
    // A dot in the middle of a clear square, then a square full of colour.
    engine::Bitmap dot{{kSide, kSide}};
    engine::Bitmap full{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool middle = std::abs(x - kSide / 2) < 2 && std::abs(y - kSide / 2) < 2;
            dot.at(x, y) = middle ? engine::Pixel{0, 0, 255, 255} : engine::Pixel{0, 0, 0, 0};
            full.at(x, y) = {static_cast<std::uint8_t>(x * 16), 200, static_cast<std::uint8_t>(y * 16), 255};
        }
    }
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    const float half = 0.5f * kSide / 64;
    const desktop::SoftwareFrame::Vertex corners[] = {{{30, 8}, white, {0.5f - half, 0.5f - half}},
                                                      {{52, 30}, white, {0.5f + half, 0.5f - half}},
                                                      {{30, 52}, white, {0.5f + half, 0.5f + half}},
                                                      {{8, 30}, white, {0.5f - half, 0.5f + half}}};
    const int fan[] = {0, 1, 2, 0, 2, 3};
    desktop::SoftwareFrame frame;
    frame.add(1, engine::Blend::Alpha, corners, fan);
    const auto drawn = [&](desktop::Compositor& compositor) {
        const desktop::ImagePtr picture = desktop::makePicture(kCanvas);
        compositor.draw({picture.get(), {0, 0}, {0, 0, kCanvas.x, kCanvas.y}}, frame);
        const std::uint32_t* pixels = pixman_image_get_data(picture.get());
        return std::vector<std::uint32_t>(pixels, pixels + kCanvas.x * kCanvas.y);
    };
    const glm::ivec2 at{32 - kSide / 2, 32 - kSide / 2};
    desktop::Compositor rewritten;
    rewritten.create(1, {64, 64});
    rewritten.write(1, at, dot);
    drawn(rewritten);
    rewritten.write(1, at, full);
    desktop::Compositor fresh;
    fresh.create(1, {64, 64});
    fresh.write(1, at, full);
    EXPECT_EQ(drawn(rewritten), drawn(fresh));
}

/// A triangle of one colour covers the pixels whose centres it holds, blended as pixman blends its colour through a
/// mask of them, over what lay there.
TEST(Compositor, ATriangleOfOneColourIsBlendedAsPixmanBlendsIt) {
    constexpr glm::ivec2 kCanvas{40, 30};
    desktop::Compositor compositor;
    holdPlainTexture(compositor, {4, 4}, {255, 255, 255, 255});
    compositor.setPlain(1, {{0, 0}, {1, 1}});
    for (const bool adds : {false, true}) {
        const std::array<std::uint8_t, 4> tint{200, 100, 50, 180};
        const desktop::SoftwareFrame::Vertex corners[] = {
            {{3, 2}, tint, {0.5f, 0.5f}}, {{37, 9}, tint, {0.5f, 0.5f}}, {{12, 27}, tint, {0.5f, 0.5f}}};
        const int triangle[] = {0, 1, 2};
        desktop::SoftwareFrame frame;
        frame.add(1, adds ? engine::Blend::Additive : engine::Blend::Alpha, corners, triangle);
        const desktop::ImagePtr ours = desktop::makePicture(kCanvas);
        const desktop::ImagePtr theirs = desktop::makePicture(kCanvas);
        for (int i = 0; i < kCanvas.x * kCanvas.y; ++i) {
            pixman_image_get_data(ours.get())[i] = pixman_image_get_data(theirs.get())[i] = 0xff000000U + i * 2654435U;
        }
        compositor.draw({ours.get(), {0, 0}, {0, 0, kCanvas.x, kCanvas.y}}, frame);

        // The tint's colour, premultiplied, each channel times 257 for pixman.
        const auto times = [](int a, int b) { return static_cast<std::uint16_t>((a * b + 127) / 255 * 257); };
        const pixman_color_t colour{times(200, 180), times(100, 180), times(50, 180), 180 * 257};
        const desktop::ImagePtr painter(pixman_image_create_solid_fill(&colour));
        const desktop::ImagePtr mask(pixman_image_create_bits(PIXMAN_a1, kCanvas.x, kCanvas.y, nullptr, 0));
        const pixman_triangle_t shape{{pixman_int_to_fixed(3), pixman_int_to_fixed(2)},
                                      {pixman_int_to_fixed(37), pixman_int_to_fixed(9)},
                                      {pixman_int_to_fixed(12), pixman_int_to_fixed(27)}};
        pixman_add_triangles(mask.get(), 0, 0, 1, &shape);
        pixman_image_composite32(adds ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, painter.get(), mask.get(), theirs.get(), 0, 0,
                                 0, 0, 0, 0, kCanvas.x, kCanvas.y);
        int differing = 0;
        for (int i = 0; i < kCanvas.x * kCanvas.y; ++i) {
            differing += (pixman_image_get_data(ours.get())[i] & 0xffffff) !=
                         (pixman_image_get_data(theirs.get())[i] & 0xffffff);
        }
        EXPECT_EQ(differing, 0) << (adds ? "added" : "laid over");
    }
}

/// Within a region, an upright picture that lies wholly inside it is copied without the clip, and one across its edge
/// with it: inside, each is drawn as it would be over all of the canvas, and nothing outside changes.
TEST(Compositor, UprightPicturesLandOnlyWithinTheRegionAndAsIfDrawnWhole) {
    constexpr glm::ivec2 kCanvas{60, 40};
    desktop::Compositor compositor;
    holdPlainTexture(compositor, {8, 8}, {40, 200, 90, 160});
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    const std::array<std::uint8_t, 4> faded{255, 255, 255, 128};
    struct Case {
        const char* what;
        glm::vec2 from;
        glm::vec2 to;
        std::array<std::uint8_t, 4> tint;
    };
    const Case cases[] = {
        {"at its own size, inside", {12, 12}, {20, 20}, white},
        {"scaled, inside", {11.5f, 10}, {27, 26}, white},
        {"scaled and faded, inside", {12, 11}, {25, 29}, faded},
        {"at its own size, across the edge", {26, 10}, {34, 18}, white},
        {"scaled, across the edge", {25, 5}, {44, 35}, white},
        {"scaled and faded, across the edge", {3, 3}, {57, 37}, faded},
    };
    // The region: two rectangles in the middle of the canvas, one wider, which the clip holds.
    const SDL_Rect narrow{10, 8, 20, 12};
    const SDL_Rect wide{10, 20, 40, 12};
    desktop::Region region;
    pixman_region32_init_rect(region.get(), narrow.x, narrow.y, narrow.w, narrow.h);
    pixman_region32_union_rect(region.get(), region.get(), wide.x, wide.y, wide.w, wide.h);
    const SDL_Rect clip = region.extents();
    for (const Case& test : cases) {
        const desktop::SoftwareFrame::Vertex corners[] = {{test.from, test.tint, {0, 0}},
                                                          {{test.to.x, test.from.y}, test.tint, {1, 0}},
                                                          {test.to, test.tint, {1, 1}},
                                                          {{test.from.x, test.to.y}, test.tint, {0, 1}}};
        const int fan[] = {0, 1, 2, 0, 2, 3};
        desktop::SoftwareFrame frame;
        frame.add(1, engine::Blend::Alpha, corners, fan);
        const auto canvasPixels = [&] {
            desktop::ImagePtr picture = desktop::makePicture(kCanvas);
            for (int i = 0; i < kCanvas.x * kCanvas.y; ++i) {
                pixman_image_get_data(picture.get())[i] = 0xff000000U + static_cast<std::uint32_t>(i) * 2654435U;
            }
            return picture;
        };
        const desktop::ImagePtr within = canvasPixels();
        const desktop::ImagePtr unclipped =
            desktop::viewPixels(pixman_image_get_data(within.get()), pixman_image_get_stride(within.get()), kCanvas);
        pixman_image_set_clip_region32(within.get(), region.get());
        compositor.draw({within.get(), {0, 0}, clip, region.get(), unclipped.get()}, frame);
        const desktop::ImagePtr before = canvasPixels();
        const desktop::ImagePtr whole = canvasPixels();
        compositor.draw({whole.get(), {0, 0}, {0, 0, kCanvas.x, kCanvas.y}}, frame);
        int wrong = 0;
        for (int y = 0; y < kCanvas.y; ++y) {
            for (int x = 0; x < kCanvas.x; ++x) {
                const SDL_Point point{x, y};
                const bool shown = SDL_PointInRect(&point, &narrow) || SDL_PointInRect(&point, &wide);
                const desktop::ImagePtr& expected = shown ? whole : before;
                const int i = y * kCanvas.x + x;
                wrong += (pixman_image_get_data(within.get())[i] & 0xffffff) !=
                         (pixman_image_get_data(expected.get())[i] & 0xffffff);
            }
        }
        EXPECT_EQ(wrong, 0) << test.what;
    }
}

} // namespace
