// Templates: trees of nodes and components, written in XML (see docs/engine.md) and copied into the scene.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Template;
using TemplateRef = std::shared_ptr<const Template>;

/// Cached. A missing template is a fault and gives null; a malformed one throws a `ContentError`.
TemplateRef loadTemplate(std::string_view path);
bool templateExists(std::string_view path);
/// A template from text, for tests and tools; `file` is the name that its errors give.
TemplateRef parseTemplate(std::string_view xml, std::string file = "inline");

enum class Start { AsWritten, Inactive };

/// Makes a root node named after the template with "(Clone)". Unless it starts inactive, its `onCreate` and
/// `onEnable` run before this returns. Throws for a null template.
Node& instantiate(const TemplateRef& source, Start start = Start::AsWritten);
/// The same, but the copy comes to life under `parent`, with the template's pose as its local pose.
Node& instantiate(const TemplateRef& source, Node& parent, Start start = Start::AsWritten);

} // namespace engine
