/*
 * Turns SVG text into a bitmap, and a bitmap into a PNG file, by way of SDL surfaces.
 */
#include "desktop/images.h"

#include "desktop/sdl.h"

#include <SDL_image.h>

namespace desktop {

engine::Bitmap SdlSvgRasteriser::render(const std::string& document) {
    // The stream reads the document's bytes in place, and the loader does not close it, so it is
    // freed here.
    const std::unique_ptr<SDL_RWops, FreedBy<SDL_RWclose>> source(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())));
    // No size given means the document's own.
    return toBitmap(source ? IMG_LoadSizedSVG_RW(source.get(), 0, 0) : nullptr);
}

void writePng(engine::Bitmap bitmap, const std::string& file) {
    const SurfacePtr surface = viewAsSurface(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw SdlError("Cannot write " + file);
    }
}

} // namespace desktop
