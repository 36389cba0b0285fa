/*
 * Passes resource loading on to ResourcesAssets and adds small helpers for finding, parenting and
 * destroying nodes, in which a missing node is an ordinary result.
 */
#include "game/frame/util.h"

#include "engine/engine.h"
#include "game/frame/assets/resources_assets.h"

namespace game {

engine::TemplateRef Util::LoadPrefabs(std::string_view path) {
    return ResourcesAssets::LoadPrefabs(path);
}

engine::Sprite Util::LoadTexture(std::string_view path) {
    return ResourcesAssets::LoadTexture(path);
}

engine::Sprite Util::LoadAllTexture(std::string_view sheetPath, std::string_view name) {
    return ResourcesAssets::LoadAtlasSprite(sheetPath, name);
}

engine::Sprite Util::LoadAllTexture(std::string_view sheetPath, int id) {
    return LoadAllTexture(sheetPath, std::to_string(id));
}

std::string Util::LoadText(std::string_view path) {
    return ResourcesAssets::LoadTexFile(path);
}

engine::Node* Util::FindChild(const engine::Node& root, std::string_view path) {
    return root.find(path);
}

void Util::AddChildToParent(engine::Node& parent, engine::Node& child) {
    // The old local pose need not be converted to the new parent, because the three lines below
    // replace all of it.
    child.setParent(&parent, engine::Keep::LocalPose);
    child.setLocalPosition(glm::vec3(0));
    child.setLocalScale(1.0f);
    child.setLocalRotation(engine::kNoRotation);
}

void Util::SafeDestroy(engine::Node* node) {
    if (node) {
        node->destroy();
    }
}

engine::Node* UtilUI::findChild(const engine::Node& root, std::string_view path) {
    // The whole path is tried here before any child is entered. For "Panel/Close" with Panel under
    // Window, the root gives nothing and the search succeeds at Window. A miss costs a lookup at
    // every node of the subtree.
    if (engine::Node* found = root.find(path)) {
        return found;
    }
    for (const engine::Node* child : root.children()) {
        if (engine::Node* found = findChild(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

void UtilUI::OpenLoadSceneHelper() {
    const engine::Node* canvas = engine::world().findTagged("UIRoot");
    // A scene without the canvas or without the helper is left as it is.
    if (engine::Node* helper = canvas ? findChild(*canvas, "LoadSceneHelper") : nullptr) {
        helper->setActive(true);
    }
}

} // namespace game
