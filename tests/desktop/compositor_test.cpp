#include "desktop/compositor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A turned picture is drawn in each row only where its texels reach, which must still hold all of it: every pixel
/// whose centre lies well inside it shows it, and none well outside does.
TEST(Compositor, ATurnedPictureIsDrawnWholeAndNothingBesideIt) {
    constexpr glm::ivec2 kCanvas{220, 220};
    constexpr glm::vec2 kCentre{110, 110};
    desktop::Compositor compositor;
    compositor.create(1, {32, 32});
    engine::Bitmap red{{32, 32}};
    for (engine::Pixel& pixel : red.pixels) {
        pixel = {255, 0, 0, 255};
    }
    compositor.write(1, {0, 0}, red);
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

} // namespace
