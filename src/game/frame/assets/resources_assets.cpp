#include "game/frame/assets/resources_assets.h"

#include "engine/engine.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game::ResourcesAssets {
namespace {

engine::SceneLocal<std::map<std::string, std::vector<engine::Sprite>, std::less<>>> m_pAtlasDic;

template <class Asset>
using ByPath = std::map<std::string, Asset, std::less<>>;

/// What the run has loaded, a path that had nothing included: that one is reported once and not looked for again.
/// The key holds the content folder too, so that content which the run switches to is looked at afresh.
struct LoadedAssets {
    ByPath<engine::TemplateRef> m_dictPrefabs;
    ByPath<engine::Sprite> m_dictImage;
};

template <class Asset, class Load>
Asset cached(ByPath<Asset> LoadedAssets::*cache, std::string_view path, Load load) {
    ByPath<Asset>& assets = engine::world().system<LoadedAssets>().*cache;
    std::string key = engine::resources().folder() + '/';
    key += path;
    if (const auto found = assets.find(key); found != assets.end()) {
        return found->second;
    }
    return assets.emplace(std::move(key), load(path)).first->second;
}

} // namespace

engine::TemplateRef LoadPrefabs(std::string_view path) {
    return cached(&LoadedAssets::m_dictPrefabs, path, engine::loadTemplate);
}

engine::Sprite LoadTexture(std::string_view path) {
    return cached(&LoadedAssets::m_dictImage, path, engine::loadSprite);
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
