// A template with its includes, styles, parameters and overrides worked out: what a copy is made from.
#pragma once

#include "engine/resources/template.h"
#include "engine/resources/xml.h"

#include <vector>

namespace engine {

struct Template {
    struct Part {
        ComponentFactory make;
        XmlElement element;
    };

    std::string name;
    std::string tag;
    bool active = true;
    Pose pose;
    std::vector<Part> components;
    std::vector<Template> children;
};

/// Works out the tree that a `<Node>` or `<Scene>` element describes.
Template expandTemplate(const XmlElement& root);

/// A scene, as a template whose children are its roots.
TemplateRef loadSceneTemplate(std::string_view name);

/// Makes and configures a copy whose root is inactive.
Node& buildTemplate(const Template& source, Node* parent);

} // namespace engine
