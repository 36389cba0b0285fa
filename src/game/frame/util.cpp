#include "game/frame/util.h"

#include "engine/engine.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game {

engine::TemplateRef Util::LoadPrefabs(std::string_view path) {
    return engine::loadTemplate(path);
}

engine::Sprite Util::LoadTexture(std::string_view path) {
    return engine::loadSprite(path);
}

engine::Sprite Util::LoadAllTexture(std::string_view sheetPath, std::string_view name) {
    static engine::SceneLocal<std::map<std::string, std::vector<engine::Sprite>, std::less<>>> sheets;
    auto sheet = sheets->find(sheetPath);
    if (sheet == sheets->end())
        sheet = sheets->emplace(sheetPath, engine::loadSpriteSheet(sheetPath)).first;

    const std::vector<engine::Sprite>& sprites = sheet->second;
    if (const auto found = std::ranges::find(sprites, name, &engine::Sprite::name); found != sprites.end())
        return *found;
    if (!sprites.empty()) // a missing sheet has been reported already
        engine::faults().report(fmt::format("The sheet {} has no picture \"{}\"", sheetPath, name));
    return {};
}

engine::Sprite Util::LoadAllTexture(std::string_view sheetPath, int id) {
    return LoadAllTexture(sheetPath, std::to_string(id));
}

std::string Util::LoadText(std::string_view path) {
    return engine::resources().text(path);
}

engine::Node* Util::FindChild(const engine::Node& root, std::string_view path) {
    if (engine::Node* found = root.find(path))
        return found;
    for (const engine::Node* child : root.children()) {
        if (engine::Node* found = FindChild(*child, path))
            return found;
    }
    return nullptr;
}

void Util::AddChildToParent(engine::Node& parent, engine::Node& child) {
    child.setParent(&parent, engine::Keep::LocalPose);
    child.setLocalPosition(glm::vec3(0));
    child.setLocalScale(1.0f);
    child.setLocalRotation(engine::kNoRotation);
}

void Util::SafeDestroy(engine::Node* node) {
    if (node)
        node->destroy();
}

void UtilUI::OpenLoadSceneHelper() {
    const engine::Node* canvas = engine::world().findTagged("UIRoot");
    if (engine::Node* helper = canvas ? Util::FindChild(*canvas, "LoadSceneHelper") : nullptr)
        helper->setActive(true);
}

} // namespace game
