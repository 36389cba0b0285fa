#include "desktop/renderer.h"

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

engine::DrawList& Renderer::beginFrame(const SDL_Rect& viewport) {
    m_viewport = viewport;
    m_list.begin(static_cast<float>(viewport.h) / engine::kScreenSize.y);
    return m_list;
}

void Renderer::endFrame() {
    SDL_RenderSetViewport(sdl(), &m_viewport);
    SDL_SetRenderDrawColor(sdl(), 0x2a, 0x1e, 0x3a, 0xff);
    SDL_RenderClear(sdl());

    for (const engine::DrawList::Batch& batch : m_list.batches()) {
        SDL_Texture* texture = m_textures.at(batch.texture).get();
        SDL_SetTextureBlendMode(texture,
                                batch.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // SDL checks every vertex that it is given, so it gets only this batch's.
        const auto vertices = std::span(m_list.vertices()).subspan(batch.firstVertex, batch.vertexCount);
        const auto indices = std::span(m_list.indices()).subspan(batch.firstIndex, batch.indexCount);
        if (m_isSoftware) {
            m_softwareMesh.adapt(vertices, indices);
            drawTriangles(sdl(), texture, m_softwareMesh.vertices(), m_softwareMesh.indices());
        } else {
            drawTriangles(sdl(), texture, vertices, indices);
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
}

void Renderer::destroy(int texture) {
    m_textures.erase(texture);
}

SDL_Rect portraitViewport(glm::ivec2 area) {
    const float scale = std::min(static_cast<float>(area.x) / engine::kScreenSize.x,
                                 static_cast<float>(area.y) / engine::kScreenSize.y);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(engine::kScreenSize * scale)), 1);
    return {(area.x - size.x) / 2, (area.y - size.y) / 2, size.x, size.y};
}

} // namespace desktop
