#include "desktop/renderer_choice.h"

#include "desktop/sdl.h"
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace desktop {
namespace {

constexpr std::string_view kSoftware = "software";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's names for them: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", and "Software Rasterizer" or "swrast"
    // for the oldest, also when they stand behind another layer, as in "zink Vulkan 1.3(llvmpipe (...))".
    constexpr std::array kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string name = lowerCase(glRenderer);
    return std::ranges::any_of(kNames, [&](std::string_view known) { return name.find(known) != std::string::npos; });
}

RendererChoice chooseRenderer(std::string_view requested, std::string_view glRenderer) {
    if (!requested.empty()) {
        return {std::string(requested), "as SDL_RENDER_DRIVER asks"};
    }
    if (glRenderer.empty()) {
        return {"", "SDL's first choice, since OpenGL gave no name"};
    }
    if (isSoftwareRasteriser(glRenderer)) {
        return {std::string(kSoftware),
                fmt::format("OpenGL here is {}, which fills pixels on the processor", glRenderer)};
    }
    return {"", fmt::format("SDL's first choice, with OpenGL on {}", glRenderer)};
}

std::string openGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const WindowPtr window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window) {
        return {};
    }
    const SDL_GLContext context = SDL_GL_CreateContext(window.get());
    if (!context) {
        return {};
    }
    std::string name;
    if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* text = getString(kGlRenderer)) {
            name = reinterpret_cast<const char*>(text);
        }
    }
    SDL_GL_DeleteContext(context);
    return name;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string_view requested = hint ? hint : "";
    const RendererChoice choice = chooseRenderer(requested, requested.empty() ? openGlRenderer() : "");
    if (choice.driver == kSoftware) {
        // Or the software renderer would load the whole of OpenGL just to show its finished frames.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    int index = -1;
    for (int i = 0; requested.empty() && !choice.driver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(i, &info) == 0 && choice.driver == info.name) {
            index = i;
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
    if (SDL_RendererInfo info{}; renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        engine::logInfo("Drawing with SDL's {} renderer: {}", info.name, choice.reason);
    }
    return renderer;
}

} // namespace desktop
