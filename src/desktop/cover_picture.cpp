#include "desktop/cover_picture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace desktop {

void divideByCover(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t cover = pixel >> 24;
        if (cover == 0) {
            pixel = 0;
            continue;
        }
        if (cover == 0xff) {
            continue;
        }
        std::uint32_t divided = cover << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t channel = (pixel >> shift) & 0xff;
            divided |= std::min<std::uint32_t>((channel * 0xff + cover / 2) / cover, 0xff) << shift;
        }
        pixel = divided;
    }
}

SDL_Rect seenThrough(std::span<const std::uint32_t> pixels, int width) {
    if (width <= 0) {
        return {};
    }
    const auto height = static_cast<int>(pixels.size() / static_cast<std::size_t>(width));
    glm::ivec2 least(width, height);
    glm::ivec2 most(-1);
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * width, width);
        const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xff; };
        const auto first = std::ranges::find_if_not(row, opaque);
        if (first == row.end()) {
            continue;
        }
        const auto last = std::ranges::find_if_not(row.rbegin(), row.rend(), opaque);
        least = glm::min(least, glm::ivec2(static_cast<int>(first - row.begin()), y));
        most = glm::max(most, glm::ivec2(static_cast<int>(row.rend() - last) - 1, y));
    }
    if (most.y < 0) {
        return {};
    }
    return {least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
}

CoverPicture paintCover(SDL_Renderer* renderer, const SoftwareFrame& part, std::size_t first, const SDL_Rect& viewport,
                        const std::function<SDL_Texture*(int)>& lookUp) {
    glm::ivec2 output(0);
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const TexturePtr canvas(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.x, output.y));
    if (!canvas || SDL_SetRenderTarget(renderer, canvas.get()) != 0) {
        return {};
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
    part.draw(renderer, lookUp, first);
    SDL_RenderSetViewport(renderer, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(output.x) * output.y);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           output.x * static_cast<int>(sizeof(std::uint32_t))) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        return {};
    }
    divideByCover(pixels);
    TexturePtr cover(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, output.x, output.y));
    if (!cover || SDL_UpdateTexture(cover.get(), nullptr, pixels.data(),
                                    output.x * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        return {};
    }
    SDL_SetTextureBlendMode(cover.get(), SDL_BLENDMODE_BLEND);
    return {std::move(cover), seenThrough(pixels, output.x)};
}

} // namespace desktop
