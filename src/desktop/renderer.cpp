#include "desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace desktop {
namespace {

void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const engine::DrawList::Vertex> vertices,
                   std::span<const int> indices) {
    constexpr int kStride = sizeof(engine::DrawList::Vertex);
    const engine::DrawList::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, engine::Fonts& fonts)
    : m_renderer(renderer), m_isSoftware(isSoftware(renderer)), m_atlas(m_svg, fonts, *this) {
    if (!renderer) {
        throw SdlError("Cannot draw");
    }
}

engine::DrawList& Renderer::beginFrame(const SDL_Rect& viewport, const SDL_Rect& picture) {
    m_viewport = viewport;
    const float pixelsPerPoint = static_cast<float>(picture.h) / engine::kScreenSize.y;
    m_list.begin(pixelsPerPoint, shownPoints(viewport, picture, pixelsPerPoint));
    return m_list;
}

void Renderer::endFrame() {
    SDL_RenderSetViewport(sdl(), &m_viewport);
    if (m_isSoftware) {
        drawInSoftware();
        return;
    }
    clearToBackground(sdl());
    for (const engine::DrawList::Batch& batch : m_list.batches()) {
        SDL_Texture* texture = this->texture(batch.texture);
        SDL_SetTextureBlendMode(texture,
                                batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // SDL checks every vertex that it is given, so it gets only this batch's.
        drawTriangles(sdl(), texture, std::span(m_list.vertices()).subspan(batch.firstVertex, batch.vertexCount),
                      std::span(m_list.indices()).subspan(batch.firstIndex, batch.indexCount));
    }
}

void Renderer::drawInSoftware() {
    m_frame.clear();
    for (const engine::DrawList::Batch& batch : m_list.batches()) {
        m_softwareMesh.adapt(std::span(m_list.vertices()).subspan(batch.firstVertex, batch.vertexCount),
                             std::span(m_list.indices()).subspan(batch.firstIndex, batch.indexCount));
        m_frame.add(batch.texture, batch.blend, m_softwareMesh.vertices(), m_softwareMesh.indices());
    }
    // Half a texel more on each side of the plain white, for the rounding of places in it.
    const engine::AtlasRegion white = m_atlas.white();
    const glm::vec2 margin = 0.5f / glm::vec2(glm::max(m_compositor.size(white.texture), 1));
    m_compositor.setPlain(white.texture, {white.uv.min - margin, white.uv.max + margin});

    glm::ivec2 output(0);
    SDL_Texture* target = SDL_GetRenderTarget(sdl());
    if (target != nullptr) {
        SDL_QueryTexture(target, nullptr, nullptr, &output.x, &output.y);
    } else {
        SDL_GetRendererOutputSize(sdl(), &output.x, &output.y);
    }
    SDL_Surface* window = target == nullptr ? windowSurface() : nullptr;
    ImagePtr screen = lockWindow(window, output);
    const bool straight = screen != nullptr;
    if (!straight) {
        screen = lockScreen(output);
    }
    if (!screen) {
        return;
    }
    const SDL_Rect all{0, 0, output.x, output.y};
    Canvas canvas{screen.get(), {m_viewport.x, m_viewport.y}, {}};
    SDL_IntersectRect(&m_viewport, &all, &canvas.clip);
    // A screenshot is a single frame, which the window's next frame draws over in full.
    const bool screenshot = target != nullptr;
    const std::size_t still = screenshot ? 0 : m_still.take(m_frame, m_viewport, output);
    const SoftwareFrame& frame = screenshot ? m_frame : m_still.frame();
    bool whole = true;
    if (screenshot) {
        m_damage.forget();
    } else {
        m_damage.take(frame, canvas.offset, canvas.clip, output, m_damaged, whole);
    }
    const SDL_Rect changed = whole ? all : m_damaged.extents();
    ImagePtr unclipped;
    if (!SDL_RectEmpty(&changed)) {
        if (!whole) {
            unclipped = viewPixels(pixman_image_get_data(screen.get()), pixman_image_get_stride(screen.get()), output);
            // The rest of the picture shows the last frame, which looked the same there.
            pixman_image_set_clip_region32(screen.get(), m_damaged.get());
            canvas.region = m_damaged.get();
            canvas.unclipped = unclipped.get();
            SDL_IntersectRect(&canvas.clip, &changed, &canvas.clip);
        }
        if (still > 0) {
            copyPicture(m_still.picture(), screen.get());
        } else {
            fillBackground(screen.get());
        }
        m_compositor.draw(canvas, frame, still);
    }
    screen.reset();
    if (straight) {
        SDL_UnlockSurface(window);
        return;
    }
    SDL_UnlockTexture(m_screen.get());
    SDL_RenderSetViewport(sdl(), nullptr);
    // SDL's software renderer draws into the window's own pixels, which keep the last frame between presents: only
    // what changed is copied there, tile by tile rather than the rectangle around them, which in a battle holds about
    // twice as many pixels. A screenshot's target has nothing yet, and the window's next frame is whole.
    if (whole) {
        SDL_RenderCopy(sdl(), m_screen.get(), &changed, &changed);
    } else {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(m_damaged.get(), &count);
        for (const pixman_box32_t& box : std::span(boxes, static_cast<std::size_t>(count))) {
            const SDL_Rect part{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
            SDL_RenderCopy(sdl(), m_screen.get(), &part, &part);
        }
    }
    SDL_RenderSetViewport(sdl(), &m_viewport);
}

SDL_Surface* Renderer::windowSurface() {
    SDL_Window* window = SDL_RenderGetWindow(sdl());
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    // SDL makes the window new pixels when its size changes, even if it changes back before the next frame. They hold
    // no frame yet, so this one is painted in full.
    if (surface != nullptr && surface->userdata != this) {
        surface->userdata = this;
        m_damage.forget();
    }
    return surface;
}

ImagePtr Renderer::lockWindow(SDL_Surface* window, glm::ivec2 output) {
    if (window == nullptr || window->format->format != SDL_PIXELFORMAT_RGB888 || window->w != output.x ||
        window->h != output.y) {
        return nullptr;
    }
    if (SDL_LockSurface(window) != 0) {
        return nullptr;
    }
    // What SDL copied the frames from until now, as after a screenshot: a frame drawn there again starts anew.
    m_screen.reset();
    return viewPixels(window->pixels, window->pitch, output);
}

ImagePtr Renderer::lockScreen(glm::ivec2 output) {
    if (!m_screen || m_screenSize != output) {
        // In the window's own format where it has the same pixels, so that SDL copies them as they are.
        SDL_Window* window = SDL_RenderGetWindow(sdl());
        const Uint32 format = window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
                                  ? SDL_PIXELFORMAT_RGB888
                                  : SDL_PIXELFORMAT_ARGB8888;
        m_screen.reset(SDL_CreateTexture(sdl(), format, SDL_TEXTUREACCESS_STREAMING, output.x, output.y));
        m_screenSize = output;
        m_damage.forget();
        SDL_SetTextureBlendMode(m_screen.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (!m_screen || SDL_LockTexture(m_screen.get(), nullptr, &pixels, &pitch) != 0) {
        m_damage.forget();
        return nullptr;
    }
    return viewPixels(pixels, pitch, output);
}

void Renderer::forgetStill(int texture, const SDL_Rect& area) {
    const glm::ivec2 size = m_compositor.size(texture);
    if (size.x == 0 || size.y == 0) {
        forgetStill(texture);
        return;
    }
    // A texel more on each side, which the filter blends in.
    const glm::vec2 texel = 1.0f / glm::vec2(size);
    const engine::Box read{(glm::vec2(area.x, area.y) - 1.0f) * texel,
                           (glm::vec2(area.x + area.w, area.y + area.h) + 1.0f) * texel};
    m_still.forget(texture, read);
    // The window shows the frame last taken: where that read what changed, it is painted anew in full.
    if (m_still.frame().reads(texture, read)) {
        m_damage.forget();
    }
}

void Renderer::forgetStill(int texture) {
    m_still.forget(texture);
    if (m_still.frame().uses(texture)) {
        m_damage.forget();
    }
}

int Renderer::create(glm::ivec2 size) {
    if (m_isSoftware) {
        m_compositor.create(++m_lastTexture, size);
        return m_lastTexture;
    }
    TexturePtr texture(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) {
        throw SdlError("Cannot make a texture");
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    m_textures.emplace(++m_lastTexture, std::move(texture));
    return m_lastTexture;
}

void Renderer::write(int texture, glm::ivec2 at, const engine::Bitmap& bitmap) {
    const SDL_Rect area{at.x, at.y, bitmap.size.x, bitmap.size.y};
    if (m_isSoftware) {
        m_compositor.write(texture, at, bitmap);
        forgetStill(texture, area);
        return;
    }
    SDL_UpdateTexture(this->texture(texture), &area, bitmap.pixels.data(), bitmap.size.x * 4);
}

void Renderer::destroy(int texture) {
    forgetStill(texture);
    m_compositor.destroy(texture);
    m_textures.erase(texture);
}

engine::Box shownPoints(const SDL_Rect& viewport, const SDL_Rect& picture, float pixelsPerPoint) {
    const glm::vec2 from = glm::vec2(viewport.x - picture.x, picture.y - viewport.y) / pixelsPerPoint;
    const glm::vec2 size = glm::vec2(viewport.w, viewport.h) / pixelsPerPoint;
    return {{from.x, engine::kScreenSize.y + from.y - size.y}, {from.x + size.x, engine::kScreenSize.y + from.y}};
}

SDL_Rect portraitViewport(glm::ivec2 area) {
    const float scale = std::min(static_cast<float>(area.x) / engine::kScreenSize.x,
                                 static_cast<float>(area.y) / engine::kScreenSize.y);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(engine::kScreenSize * scale)), 1);
    return {(area.x - size.x) / 2, (area.y - size.y) / 2, size.x, size.y};
}

} // namespace desktop
