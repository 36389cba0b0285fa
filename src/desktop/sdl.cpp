/*
 * Clears the render target and moves pixels between SDL's surfaces and the engine's RGBA bitmaps,
 * by copy or by view.
 */
#include "desktop/sdl.h"

namespace desktop {

void clearToBackground(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x1e, 0x3a, 0xff);
    SDL_RenderClear(renderer);
}

engine::Bitmap toBitmap(SDL_Surface* surface) {
    const SurfacePtr owned(surface);
    if (!surface) {
        return {};
    }
    // The bitmap's rows are packed at four bytes a pixel, while the surface's pitch may include
    // padding.
    engine::Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

// Freeing the surface leaves the pixels to the bitmap.
SurfacePtr viewAsSurface(engine::Bitmap& bitmap) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                         bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace desktop
