#include "desktop/renderer.h"

#include "desktop/cover_picture.h"

#include <algorithm>
#include <cmath>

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

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, engine::Fonts& fonts) : m_renderer(renderer), m_atlas(m_svg, fonts, *this) {
    if (!renderer) {
        throw SdlError("Cannot draw");
    }
    SDL_RendererInfo info{};
    m_isSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    clear();
    for (const engine::DrawList::Batch& batch : m_list.batches()) {
        SDL_Texture* texture = m_textures.at(batch.texture).get();
        SDL_SetTextureBlendMode(texture,
                                batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // SDL checks every vertex that it is given, so it gets only this batch's.
        drawTriangles(sdl(), texture, std::span(m_list.vertices()).subspan(batch.firstVertex, batch.vertexCount),
                      std::span(m_list.indices()).subspan(batch.firstIndex, batch.indexCount));
    }
}

void Renderer::clear() {
    SDL_SetRenderDrawColor(sdl(), 0x2a, 0x1e, 0x3a, 0xff);
    SDL_RenderClear(sdl());
}

void Renderer::drawInSoftware() {
    // Copying the still picture costs about as much as filling half of the window with triangles, and painting it
    // anew as much as drawing it.
    constexpr double kShareWorthKeeping = 0.5;
    // Growing adds nothing to a frame's cost; it is worth the rare painting anew when what grew moves after all.
    constexpr double kShareWorthGrowing = 0.1;
    constexpr int kFramesBeforeGrowing = 30;
    m_frame.clear();
    for (const engine::DrawList::Batch& batch : m_list.batches()) {
        m_softwareMesh.adapt(std::span(m_list.vertices()).subspan(batch.firstVertex, batch.vertexCount),
                             std::span(m_list.indices()).subspan(batch.firstIndex, batch.indexCount));
        m_frame.add(batch.texture, batch.blend, m_softwareMesh.vertices(), m_softwareMesh.indices());
    }
    const auto lookUp = [this](int texture) { return m_textures.at(texture).get(); };
    // A screenshot is a single frame.
    if (SDL_GetRenderTarget(sdl()) != nullptr) {
        clear();
        m_frame.draw(sdl(), lookUp);
        return;
    }

    glm::ivec2 output(0);
    SDL_GetRendererOutputSize(sdl(), &output.x, &output.y);
    const Place place{output, m_viewport};
    const std::size_t kept = place == m_stillPlace ? m_stillPart.triangles() : 0;
    const bool stillHolds = kept > 0 && m_frame.sharedTriangles(m_stillPart) == kept;
    const std::size_t steady = m_frame.inWholeRuns(place == m_lastPlace ? m_frame.sharedTriangles(m_lastFrame) : 0);
    const auto worthKeeping = [&](double area, double share) { return area >= share * output.x * output.y; };
    // Computed before anything is kept anew, against the candidate as it stood.
    const bool holdsBeyond = holdsBeyondWhatMoved(place);
    if (!stillHolds) {
        const Growth growth = m_growth;
        m_growth = {};
        // A still part that held will most likely hold again, as when the clouds have moved by a step. One that failed
        // as soon as it was painted holds what moves at every frame, as the whole field does while the camera circles
        // it, or a fighter kept while it stood still: painted into the picture at every frame, it costs a copy more.
        const std::size_t again = m_stillFrames > 0 ? m_frame.inWholeRuns(std::min(kept, m_frame.triangles())) : 0;
        const std::size_t next = std::max(again, steady);
        m_stillFrames = 0;
        // Most often only the clouds have moved, behind the rest.
        const bool covered = next == kept && keepStillBeneathCover(next, place);
        if (covered && holdsBeyond) {
            m_growth = {growth.triangles, growth.frames + 1};
        } else if (!covered && worthKeeping(m_frame.area(next), kShareWorthKeeping)) {
            keepStill(next, place);
        } else if (!covered) {
            m_stillPart.clear();
        }
    } else if (steady > kept || holdsBeyond) {
        // Only what stayed put for a while, or a fighter that stands still now and then would have it painted anew.
        if (!holdsBeyond) {
            m_growth.triangles = m_growth.frames == 0 ? steady : std::min(m_growth.triangles, steady);
        }
        if (++m_growth.frames >= kFramesBeforeGrowing) {
            if (worthKeeping(m_frame.area(m_growth.triangles) - m_frame.area(kept), kShareWorthGrowing)) {
                keepStill(m_growth.triangles, place);
            }
            m_growth = {};
        }
    } else {
        m_growth = {};
    }
    if (stillHolds) {
        ++m_stillFrames;
    }
    if (keepsStillPicture()) {
        SDL_RenderSetViewport(sdl(), nullptr);
        SDL_RenderCopy(sdl(), m_stillPicture.get(), nullptr, nullptr);
        SDL_RenderSetViewport(sdl(), &m_viewport);
        m_frame.draw(sdl(), lookUp, m_stillPart.triangles());
    } else {
        clear();
        m_frame.draw(sdl(), lookUp);
    }
    std::swap(m_lastFrame, m_frame);
    m_lastPlace = place;
}

bool Renderer::holdsBeyondWhatMoved(const Place& place) const {
    const std::size_t candidate = m_growth.triangles;
    if (m_growth.frames == 0 || place != m_lastPlace || candidate > m_frame.triangles() ||
        candidate > m_lastFrame.triangles()) {
        return false;
    }
    // What moved lies before the shared end, and the still picture lays that end over it.
    const std::size_t from = candidate - m_frame.sharedBefore(m_lastFrame, candidate);
    return from > 0 && from < candidate;
}

bool Renderer::keepStillBeneathCover(std::size_t count, const Place& place) {
    // Laying the cover over costs about as much as filling a tenth of the window with triangles; a quarter of it
    // redrawn beneath is what makes the cover worth its painting.
    constexpr double kShareWorthCovering = 0.25;
    const std::size_t from = count - m_frame.sharedBefore(m_stillPart, count);
    if (!m_cover || m_coverStart < from) {
        m_cover = {};
        const double covered = m_frame.area(count) - m_frame.area(from);
        if (from == 0 || from == count || m_frame.addsFrom(from) ||
            covered < kShareWorthCovering * place.output.x * place.output.y) {
            return false;
        }
        m_cover = paintCover(sdl(), m_frame.leading(count), from, m_viewport,
                             [this](int texture) { return m_textures.at(texture).get(); });
        m_coverStart = from;
        if (!m_cover) {
            return false;
        }
    }
    // What the clouds drift in front of, the sky, stays put: kept as a picture of its own, it is copied, not painted.
    keepBehind(std::min(m_frame.sharedTriangles(m_stillPart), m_coverStart), place);
    keepStill(count, place, true);
    return keepsStillPicture();
}

TexturePtr Renderer::outputPicture(glm::ivec2 size) {
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(sdl()));
    TexturePtr picture(SDL_CreateTexture(sdl(), format, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (picture) {
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    }
    return picture;
}

void Renderer::keepBehind(std::size_t count, const Place& place) {
    const std::size_t held = m_behindPart.triangles();
    if (held > 0 && held <= count && place == m_behindPlace && m_frame.sharedTriangles(m_behindPart) == held) {
        return;
    }
    m_behindPart.clear();
    if (count == 0) {
        return;
    }
    if (!m_behindPicture || place.output != m_behindPlace.output) {
        m_behindPicture = outputPicture(place.output);
    }
    m_behindPlace = place;
    if (!m_behindPicture || SDL_SetRenderTarget(sdl(), m_behindPicture.get()) != 0) {
        m_behindPicture.reset();
        return;
    }
    SDL_RenderSetViewport(sdl(), &m_viewport);
    clear();
    m_behindPart = m_frame.leading(count);
    m_behindPart.draw(sdl(), [this](int texture) { return m_textures.at(texture).get(); });
    SDL_SetRenderTarget(sdl(), nullptr);
    SDL_RenderSetViewport(sdl(), &m_viewport);
}

void Renderer::keepStill(std::size_t count, const Place& place, bool beneathCover) {
    m_stillPart.clear();
    if (!beneathCover) {
        m_cover = {};
    }
    if (!m_stillPicture || place.output != m_stillPlace.output) {
        m_stillPicture = outputPicture(place.output);
    }
    m_stillPlace = place;
    if (!m_stillPicture || SDL_SetRenderTarget(sdl(), m_stillPicture.get()) != 0) {
        m_stillPicture.reset();
        return;
    }
    SDL_RenderSetViewport(sdl(), &m_viewport);
    clear();
    m_stillPart = m_frame.leading(count);
    const auto lookUp = [this](int texture) { return m_textures.at(texture).get(); };
    if (beneathCover) {
        // Painted only where the cover lets them show: beneath the rest of it, the clouds and the sky cost as much
        // as all that is seen of them and change nothing.
        if (const SDL_Rect& open = m_cover.seenThrough; !SDL_RectEmpty(&open)) {
            std::size_t first = 0;
            if (m_behindPart.triangles() > 0) {
                SDL_RenderSetViewport(sdl(), nullptr);
                SDL_RenderCopy(sdl(), m_behindPicture.get(), &open, &open);
                SDL_RenderSetViewport(sdl(), &m_viewport);
                first = m_behindPart.triangles();
            }
            const SDL_Rect clip{open.x - m_viewport.x, open.y - m_viewport.y, open.w, open.h};
            SDL_RenderSetClipRect(sdl(), &clip);
            m_stillPart.leading(m_coverStart).draw(sdl(), lookUp, first);
            SDL_RenderSetClipRect(sdl(), nullptr);
        }
        SDL_RenderSetViewport(sdl(), nullptr);
        SDL_RenderCopy(sdl(), m_cover.picture.get(), nullptr, nullptr);
    } else {
        m_stillPart.draw(sdl(), lookUp);
    }
    SDL_SetRenderTarget(sdl(), nullptr);
    SDL_RenderSetViewport(sdl(), &m_viewport);
}

void Renderer::forgetStill(int texture) {
    for (SoftwareFrame* part : {&m_stillPart, &m_behindPart}) {
        if (part->uses(texture)) {
            part->clear();
        }
    }
}

void Renderer::forgetStill(int texture, const SDL_Rect& area) {
    glm::ivec2 size(0);
    if (SDL_QueryTexture(m_textures.at(texture).get(), nullptr, nullptr, &size.x, &size.y) != 0) {
        forgetStill(texture);
        return;
    }
    // A texel more on each side, which the filter blends in.
    const glm::vec2 texel = 1.0f / glm::vec2(size);
    const engine::Box written{(glm::vec2(area.x, area.y) - 1.0f) * texel,
                              (glm::vec2(area.x + area.w, area.y + area.h) + 1.0f) * texel};
    for (SoftwareFrame* part : {&m_stillPart, &m_behindPart}) {
        if (part->reads(texture, written)) {
            part->clear();
        }
    }
}

int Renderer::create(glm::ivec2 size) {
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
    SDL_UpdateTexture(m_textures.at(texture).get(), &area, bitmap.pixels.data(), bitmap.size.x * 4);
    forgetStill(texture, area);
}

void Renderer::destroy(int texture) {
    forgetStill(texture);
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
