#include "desktop/compositor.h"
#include "desktop/mapped_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using desktop::ImagePtr;

constexpr glm::ivec2 kTexture{7, 9};
constexpr glm::ivec2 kCanvas{26, 22};

/// The transform from the canvas to the texture of a picture turned by `degrees` and scaled by `scale` about `centre`.
pixman_transform_t turnedAbout(glm::vec2 centre, double degrees, double scale) {
    const double angle = degrees * 3.14159265358979 / 180;
    const double c = std::cos(angle) / scale;
    const double s = std::sin(angle) / scale;
    // Into the texture: unturn about the centre, then put the texture's middle there.
    const double dx = kTexture.x / 2.0 - (c * centre.x + s * centre.y);
    const double dy = kTexture.y / 2.0 - (-s * centre.x + c * centre.y);
    return {{{pixman_double_to_fixed(c), pixman_double_to_fixed(s), pixman_double_to_fixed(dx)},
             {pixman_double_to_fixed(-s), pixman_double_to_fixed(c), pixman_double_to_fixed(dy)},
             {0, 0, pixman_fixed_1}}};
}

pixman_color_t colourOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>(((pixel >> shift) & 0xff) * 257); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// The same as pixman draws it: the picture mapped and modulated into a picture of its own, then laid over the canvas
/// through the mask, with the region as the canvas's clip.
void drawnByPixman(pixman_image_t* canvas, const pixman_region32_t* region, const desktop::MappedFill& fill,
                   pixman_image_t* mask) {
    const ImagePtr texture(pixman_image_create_bits(PIXMAN_a8r8g8b8, fill.size.x, fill.size.y,
                                                    const_cast<std::uint32_t*>(fill.pixels), fill.stride * 4));
    pixman_image_set_filter(texture.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_transform(texture.get(), &fill.transform);
    const ImagePtr modulated(pixman_image_create_bits(PIXMAN_a8r8g8b8, kCanvas.x, kCanvas.y, nullptr, 0));
    const pixman_color_t colour = colourOf(fill.modulation);
    const ImagePtr modulation(pixman_image_create_solid_fill(&colour));
    pixman_image_set_component_alpha(modulation.get(), 1);
    pixman_image_composite32(PIXMAN_OP_SRC, texture.get(), modulation.get(), modulated.get(), 0, 0, 0, 0, 0, 0,
                             kCanvas.x, kCanvas.y);
    if (region != nullptr) {
        pixman_image_set_clip_region32(canvas, const_cast<pixman_region32_t*>(region));
    }
    pixman_image_composite32(fill.adds ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, modulated.get(), mask, canvas, 0, 0, 0, 0, 0,
                             0, kCanvas.x, kCanvas.y);
}

/// Pictures scaled and turned, faded and tinted, laid over and added, in a triangle or not, on opaque and clear
/// canvases, within a region or not, with the outline of their ink or not: each pixel as pixman's general path makes
/// it, which was the way they were drawn.
TEST(MappedFill, PaintsEveryPixelAsPixmansGeneralPathDoes) {
    std::mt19937 engine(7);
    const auto random = [&engine] { return static_cast<std::uint32_t>(engine()); };
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(kTexture.x) * kTexture.y);
    for (std::uint32_t& texel : texels) {
        // Premultiplied, some clear, some opaque.
        const std::uint32_t alpha = std::array<std::uint32_t, 4>{0, 255, 128, random() % 256}.at(random() % 4);
        texel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            texel |= (alpha == 0 ? 0 : random() % (alpha + 1)) << shift;
        }
    }
    // The same with its corners clear, as a limb's picture has them, and the outline of the rest.
    std::vector<std::uint32_t> cornered = texels;
    for (int y = 0; y < kTexture.y; ++y) {
        for (int x = 0; x < kTexture.x; ++x) {
            if (std::hypot((x + 0.5) / kTexture.x - 0.5, (y + 0.5) / kTexture.y - 0.5) > 0.45) {
                cornered[static_cast<std::size_t>(y) * kTexture.x + x] = 0;
            }
        }
    }
    const desktop::InkOutline outline = desktop::inkOutline(cornered.data(), kTexture.x, kTexture);
    const pixman_triangle_t triangle{{pixman_int_to_fixed(2), pixman_int_to_fixed(1)},
                                     {pixman_double_to_fixed(24.5), pixman_int_to_fixed(6)},
                                     {pixman_int_to_fixed(9), pixman_double_to_fixed(21.3)}};
    const int maskStride = (kCanvas.x + 31) / 32;
    std::vector<std::uint32_t> maskBits(static_cast<std::size_t>(maskStride) * kCanvas.y);
    const ImagePtr mask(pixman_image_create_bits(PIXMAN_a1, kCanvas.x, kCanvas.y, maskBits.data(), maskStride * 4));
    pixman_add_triangles(mask.get(), 0, 0, 1, &triangle);
    desktop::Region region;
    pixman_region32_union_rect(region.get(), region.get(), 0, 0, 16, 16);
    pixman_region32_union_rect(region.get(), region.get(), 5, 16, 21, 6);

    struct Case {
        double degrees;
        double scale;
        std::uint32_t modulation;
    };
    // The first at half size, so that each pixel's centre falls on the edge between two texels.
    const Case cases[] = {{0, 0.5, 0xffffffff}, {0, 0.7, 0x80808080}, {17, 1.6, 0xffffffff},
                          {45, 2, 0xc0c08040},  {90, 2, 0x40404040},  {203, 1.3, 0xffffffff}};
    const pixman_transform_t halved{
        {{2 * pixman_fixed_1, 0, 0}, {0, 2 * pixman_fixed_1, pixman_int_to_fixed(-3)}, {0, 0, pixman_fixed_1}}};
    int checked = 0;
    for (const Case& test : cases) {
        for (const bool outlined : {false, true}) {
            for (const bool adds : {false, true}) {
                for (const bool inTriangle : {false, true}) {
                    for (const bool withRegion : {false, true}) {
                        for (const bool withCover : {false, true}) {
                            const desktop::MappedFill fill{
                                .pixels = outlined ? cornered.data() : texels.data(),
                                .stride = kTexture.x,
                                .size = kTexture,
                                .transform =
                                    test.scale == 0.5 ? halved : turnedAbout({13.2f, 10.7f}, test.degrees, test.scale),
                                .modulation = test.modulation,
                                .mask = inTriangle ? maskBits.data() : nullptr,
                                .maskStride = maskStride,
                                .adds = adds,
                                .ink = outlined ? &outline : nullptr};
                            const ImagePtr ours = desktop::makePicture(kCanvas, withCover);
                            const ImagePtr theirs = desktop::makePicture(kCanvas, withCover);
                            for (int i = 0; i < kCanvas.x * kCanvas.y; ++i) {
                                // What lay there: on a clear canvas partly covered too; on an opaque one, whatever
                                // its unused alpha holds.
                                const std::uint32_t alpha = random() % 256;
                                const std::uint32_t most = withCover ? alpha : 255;
                                const std::uint32_t under = alpha << 24 | (random() % (most + 1)) << 16 |
                                                            (random() % (most + 1)) << 8 | (random() % (most + 1));
                                pixman_image_get_data(ours.get())[i] = under;
                                pixman_image_get_data(theirs.get())[i] = under;
                            }
                            const pixman_region32_t* clip = withRegion ? region.get() : nullptr;
                            desktop::fillMapped(ours.get(), clip, {0, 0}, kCanvas, fill);
                            drawnByPixman(theirs.get(), clip, fill, inTriangle ? mask.get() : nullptr);
                            const std::uint32_t shown = withCover ? 0xffffffff : 0x00ffffff;
                            for (int i = 0; i < kCanvas.x * kCanvas.y; ++i) {
                                ASSERT_EQ(pixman_image_get_data(ours.get())[i] & shown,
                                          pixman_image_get_data(theirs.get())[i] & shown)
                                    << "at " << i % kCanvas.x << ',' << i / kCanvas.x << ", " << test.degrees
                                    << " degrees, scaled " << test.scale << (adds ? ", added" : "")
                                    << (inTriangle ? ", in the triangle" : "") << (withRegion ? ", in the region" : "")
                                    << (withCover ? ", on a clear canvas" : "") << (outlined ? ", outlined" : "");
                            }
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 192);
}

/// A triangle's mask, as pixman rasterises it, holds one unbroken run of pixels in each row, which lets the fill take
/// every pixel from a row's first set bit to its last: over many triangles, wide, thin and sliver-like, at any place.
TEST(MappedFill, ATrianglesMaskHoldsOneRunInEachRow) {
    constexpr glm::ivec2 kArea{64, 48};
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> across(-8, kArea.x + 8);
    std::uniform_real_distribution<double> down(-8, kArea.y + 8);
    const int stride = (kArea.x + 31) / 32;
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(stride) * kArea.y);
    int broken = 0;
    int runs = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto point = [&] {
            return pixman_point_fixed_t{pixman_double_to_fixed(across(engine)), pixman_double_to_fixed(down(engine))};
        };
        pixman_triangle_t triangle{point(), point(), point()};
        if (i % 4 == 0) {
            // A sliver: its third corner close to the line through the other two.
            triangle.p3 = {(triangle.p1.x + triangle.p2.x) / 2 + static_cast<int>(engine() % 65536),
                           (triangle.p1.y + triangle.p2.y) / 2 - static_cast<int>(engine() % 65536)};
        }
        std::ranges::fill(bits, 0U);
        const ImagePtr mask(pixman_image_create_bits(PIXMAN_a1, kArea.x, kArea.y, bits.data(), stride * 4));
        pixman_add_triangles(mask.get(), 0, 0, 1, &triangle);
        for (int y = 0; y < kArea.y; ++y) {
            int changes = 0;
            bool before = false;
            for (int x = 0; x < kArea.x; ++x) {
                const bool set = ((bits[static_cast<std::size_t>(y) * stride + x / 32] >> (x % 32)) & 1) != 0;
                changes += set != before;
                before = set;
            }
            changes += before;
            runs += changes == 2;
            broken += changes > 2;
        }
    }
    EXPECT_EQ(broken, 0);
    // Not a test of empty masks.
    EXPECT_GT(runs, 50000);
}

/// Only the rectangle asked for is painted, and the picture's edge holds whatever the rectangle says.
TEST(MappedFill, PaintsOnlyWithinTheRectangleAndThePicture) {
    const std::vector<std::uint32_t> red(16, 0xffff0000);
    desktop::MappedFill fill{.pixels = red.data(), .stride = 4, .size = {4, 4}};
    // Four pixels to a texel, everywhere in the canvas: the texture repeats nowhere, so only 16 by 16 pixels show it.
    fill.transform = {{{pixman_fixed_1 / 4, 0, 0}, {0, pixman_fixed_1 / 4, 0}, {0, 0, pixman_fixed_1}}};
    const ImagePtr canvas = desktop::makePicture(kCanvas);
    desktop::fillMapped(canvas.get(), nullptr, {3, -5}, {40, 12}, fill);
    for (int y = 0; y < kCanvas.y; ++y) {
        for (int x = 0; x < kCanvas.x; ++x) {
            const bool red = (pixman_image_get_data(canvas.get())[y * kCanvas.x + x] & 0xffffff) == 0xff0000;
            EXPECT_EQ(red, x >= 3 && x < 16 && y < 12) << x << ',' << y;
        }
    }
}

} // namespace
