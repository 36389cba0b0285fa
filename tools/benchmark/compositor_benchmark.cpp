// What painting a battle's fighters costs without a GPU: forty limbs from a page of the atlas, turned, scaled, or
// cut into triangles, laid over a window of 540×960.
#include "desktop/compositor.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace measure {
namespace {

constexpr glm::ivec2 kLimbsWindow{540, 960};
constexpr int kPage = 4096;
constexpr int kLimbs = 40;
constexpr int kLimbTexels = 100;

enum class Limbs { Turned, Scaled, InTriangles };

void paintLimbs(benchmark::State& state, Limbs limbs) {
    desktop::Compositor compositor;
    compositor.create(1, {kPage, kPage});
    // Each limb is a disc with a soft edge, as a part of a fighter is: clear around it.
    engine::Bitmap limb{{kLimbTexels, kLimbTexels}};
    for (int y = 0; y < kLimbTexels; ++y) {
        for (int x = 0; x < kLimbTexels; ++x) {
            const float apart = std::hypot(x - kLimbTexels / 2.0f, y - kLimbTexels / 2.0f) / (kLimbTexels / 2.0f);
            const auto alpha = static_cast<std::uint8_t>(std::clamp((1 - apart) * 8, 0.0f, 1.0f) * 255);
            limb.at(x, y) = {static_cast<std::uint8_t>(x * 2), 90, static_cast<std::uint8_t>(y * 2), alpha};
        }
    }
    desktop::SoftwareFrame frame;
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    for (int i = 0; i < kLimbs; ++i) {
        // Spread over the page, as the atlas packs them, and over the window.
        const glm::ivec2 at((i * 613) % (kPage - kLimbTexels), (i * 397) % (kPage - kLimbTexels));
        compositor.write(1, at, limb);
        const glm::vec2 first = glm::vec2(at) / static_cast<float>(kPage);
        const glm::vec2 last = glm::vec2(at + kLimbTexels) / static_cast<float>(kPage);
        const glm::vec2 centre(60 + (i % 5) * 105, 300 + (i / 5) * 70);
        const float angle = limbs == Limbs::Scaled ? 0 : 0.3f + static_cast<float>(i) * 0.7f;
        const float half = 45;
        const auto place = [&](glm::vec2 corner) {
            return glm::round(centre + glm::vec2(corner.x * std::cos(angle) - corner.y * std::sin(angle),
                                                 corner.x * std::sin(angle) + corner.y * std::cos(angle)));
        };
        const desktop::SoftwareFrame::Vertex corners[] = {{place({-half, -half}), white, first},
                                                          {place({half, -half}), white, {last.x, first.y}},
                                                          {place({half, half}), white, last},
                                                          {place({-half, half}), white, {first.x, last.y}}};
        // A fan over the corners, or the same triangles apart, which are not taken for a rectangle.
        const int fan[] = {0, 1, 2, 0, 2, 3};
        const int apart[] = {0, 1, 2, 2, 3, 0};
        frame.add(1, engine::Blend::Alpha, corners, limbs == Limbs::InTriangles ? apart : fan);
    }
    const desktop::ImagePtr window = desktop::makePicture(kLimbsWindow);
    for (auto _ : state) {
        compositor.draw({window.get(), {0, 0}, {0, 0, kLimbsWindow.x, kLimbsWindow.y}}, frame);
        benchmark::ClobberMemory();
    }
}

void paintTurnedLimbs(benchmark::State& state) {
    paintLimbs(state, Limbs::Turned);
}
BENCHMARK(paintTurnedLimbs)->Unit(benchmark::kMillisecond);

void paintScaledLimbs(benchmark::State& state) {
    paintLimbs(state, Limbs::Scaled);
}
BENCHMARK(paintScaledLimbs)->Unit(benchmark::kMillisecond);

void paintLimbsInTriangles(benchmark::State& state) {
    paintLimbs(state, Limbs::InTriangles);
}
BENCHMARK(paintLimbsInTriangles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace measure
