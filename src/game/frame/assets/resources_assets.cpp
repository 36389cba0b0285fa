#include "game/frame/assets/resources_assets.h"

#include "engine/engine.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game::ResourcesAssets {
namespace {

engine::SceneLocal<std::map<std::string, std::vector<engine::Sprite>, std::less<>>> m_pAtlasDic;

} // namespace

engine::TemplateRef LoadPrefabs(std::string_view path) {
    return engine::loadTemplate(path);
}

engine::Sprite LoadTexture(std::string_view path) {
    return engine::loadSprite(path);
}

std::string LoadTexFile(std::string_view path) {
    return engine::resources().text(path);
}

engine::Sprite LoadAtlasSprite(std::string_view sheetPath, std::string_view name) {
    auto sheet = m_pAtlasDic->find(sheetPath);
    if (sheet == m_pAtlasDic->end()) {
        sheet = m_pAtlasDic->emplace(sheetPath, engine::loadSpriteSheet(sheetPath)).first;
    }

    const engine::Sprite sprite = SpriteFormAtlas(sheet->second, name);
    if (!sprite && !sheet->second.empty()) { // a missing sheet has been reported already
        engine::faults().report(fmt::format("The sheet {} has no picture \"{}\"", sheetPath, name));
    }
    return sprite;
}

engine::Sprite FindSpriteFormBuffer(std::string_view sheetPath, std::string_view name) {
    const auto sheet = m_pAtlasDic->find(sheetPath);
    return sheet == m_pAtlasDic->end() ? engine::Sprite() : SpriteFormAtlas(sheet->second, name);
}

engine::Sprite SpriteFormAtlas(std::span<const engine::Sprite> sheet, std::string_view name) {
    const auto found = std::ranges::find(sheet, name, &engine::Sprite::name);
    return found == sheet.end() ? engine::Sprite() : *found;
}

} // namespace game::ResourcesAssets
