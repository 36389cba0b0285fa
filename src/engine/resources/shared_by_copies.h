// What is read once from a template's element and then shared by all copies of that template.
#pragma once

#include "engine/resources/attributes.h"
#include "engine/scene/scene_local.h"

#include <map>
#include <memory>

namespace engine {

/// Calls `read(attributes)` for the first copy in a scene and gives every later one the same result.
/// Call it last in `configure`: for later copies it marks the whole element as read.
template <class T, class Read>
std::shared_ptr<const T> sharedByCopies(Attributes& attributes, Read read) {
    static SceneLocal<std::map<const XmlElement*, std::shared_ptr<const T>>> known;
    if (const auto found = known->find(&attributes.element()); found != known->end()) {
        attributes.acceptAll();
        return found->second;
    }
    auto value = std::make_shared<const T>(read(attributes));
    attributes.finish();
    return (*known)[&attributes.element()] = std::move(value);
}

} // namespace engine
