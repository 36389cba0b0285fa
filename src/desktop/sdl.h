// Ownership and errors for the SDL objects that this folder uses.
#pragma once

#include "engine/draw/rasteriser.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto Free>
struct FreedBy {
    void operator()(auto* object) const { Free(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreedBy<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreedBy<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreedBy<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, FreedBy<SDL_DestroyWindow>>;

/// What we tried, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& attempt) : std::runtime_error(attempt + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(m_flag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return m_flag != 0; }

private:
    Uint32 m_flag;
};

/// Fills the renderer's target with the colour behind everything that the game draws.
void clearToBackground(SDL_Renderer* renderer);

/// Takes over a surface, which may be null, and gives its pixels.
engine::Bitmap toBitmap(SDL_Surface* surface);
/// A surface that shows the bitmap's own pixels, so the bitmap must outlive it.
SurfacePtr viewAsSurface(engine::Bitmap& bitmap);

} // namespace desktop
