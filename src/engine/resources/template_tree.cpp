/*
 * Turns a parsed Node or Scene element into a finished Template tree. For each definition,
 * arguments are bound to its declared parameters and a copy is resolved with them filled in. Then
 * expandNode builds the style or include underneath, if there is one, and layOver puts the
 * element's own attributes, nodes, overrides and components on top. Text is thus substituted
 * before any node is built, and what is written nearest to the place of use wins.
 */
#include "engine/resources/template_tree.h"

#include "engine/base/parse.h"
#include "engine/resources/attributes.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace engine {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Counts steps into a style or include, not the nesting of nodes: the template itself is depth 0
// and depth 32 still passes, so the 33rd step inwards fails.
constexpr int kDeepestInclude = 32;
/// Any other attribute of a node is an argument for what it includes.
constexpr std::array<std::string_view, 9> kNodeAttributes{"name",  "tag",     "active", "position", "rotation",
                                                          "scale", "include", "style",  "path"};

/// The files that templates build on, each parsed once.
class TemplateSources {
public:
    TemplateSources() {
        for (const std::string& path : resources().list("styles", ".xml")) {
            for (XmlElement& style : resources().xml(path).children) {
                const std::string name = Attributes(style).requiredText("name");
                // try_emplace leaves its argument unmoved when the name is taken, so the source of
                // the style is still whole for the error below.
                if (!m_styles.try_emplace(name, std::move(style)).second) {
                    style.source.fail(fmt::format("style \"{}\" is defined twice", name));
                }
            }
        }
    }

    const XmlElement& style(const XmlAttribute& name) const {
        const auto found = m_styles.find(name.value);
        if (found == m_styles.end()) {
            name.source.fail(fmt::format("there is no style \"{}\"", name.value));
        }
        return found->second;
    }

    // Parses a file at its first use. Callers hold the reference while they expand the file, which
    // may bring in further files; that works because a std::map never moves its entries on
    // insertion.
    const XmlElement& included(const XmlAttribute& path) {
        if (!m_files.contains(path.value)) {
            if (!templateExists(path.value)) {
                path.source.fail(fmt::format("there is no template \"{}\"", path.value));
            }
            m_files.emplace(path.value, resources().xml(path.value));
        }
        return m_files.at(path.value);
    }

private:
    std::map<std::string, XmlElement> m_styles;
    std::map<std::string, XmlElement> m_files;
};

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

/// Fills in "$name" and "${name}". Any other dollar sign, as in a price, stays.
std::string substitute(const XmlAttribute& attribute, const Parameters& parameters) {
    // Inserted values are not scanned again, so a dollar sign inside an argument stays. With x=7,
    // "a${x}b" adds "a", leaves "{x}b", reads the name "x", adds "7" and drops 1 + 2 characters,
    // which gives "a7b".
    std::string result;
    std::string_view rest = attribute.value;
    for (std::size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const std::size_t brace = rest.starts_with('{') ? 1 : 0;
        const std::string_view name(rest.begin() + brace,
                                    std::find_if_not(rest.begin() + brace, rest.end(), isNameLetter));
        // A name can't begin with a digit, so "$5" stays. Only the dollar sign has been taken off
        // by now, and the loop goes on with what followed it.
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
            result += '$';
            continue;
        }
        const auto found = parameters.find(name);
        if (found == parameters.end()) {
            attribute.source.fail(fmt::format("there is no parameter \"{}\"", name));
        }
        result += found->second;
        rest.remove_prefix(std::min(rest.size(), name.size() + 2 * brace));
    }
    return result += rest;
}

/// A copy with the parameters filled in and every `<Repeat>` unrolled.
XmlElement resolve(const XmlElement& element, const Parameters& parameters) {
    const auto withoutChildren = [&](const XmlElement& source) {
        XmlElement copy{.name = source.name, .attributes = source.attributes, .source = source.source};
        for (XmlAttribute& attribute : copy.attributes) {
            attribute.value = substitute(attribute, parameters);
        }
        return copy;
    };

    XmlElement result = withoutChildren(element);
    for (const XmlElement& child : element.children) {
        if (child.name == "Repeat") {
            // The header is read with the outer parameters, so "from" and "count" may themselves
            // be written as parameters.
            const XmlElement header = withoutChildren(child);
            Attributes attributes(header);
            const int first = attributes.integer("from", 0);
            const int count = attributes.integer("count", 1);
            attributes.finish();
            Parameters inner = parameters;
            // from=2 and count=3 give "i" the values 2, 3 and 4; a count of zero or less adds
            // nothing. A nested Repeat writes to its own copy, so the outer "i" is hidden inside
            // it and intact after it.
            for (int i = 0; i < count; ++i) {
                inner["i"] = std::to_string(first + i);
                std::ranges::move(resolve(child, inner).children, std::back_inserter(result.children));
            }
        } else if (child.name != "Params") {
            result.children.push_back(resolve(child, parameters));
        }
    }
    return result;
}

/// The defaults that `definition` declares, with the arguments of `user` laid over them.
Parameters bindArguments(const XmlElement* definition, const XmlElement* user) {
    // Without a definition nothing is declared, so the call merely checks that the user has no
    // attributes but those of a node.
    Parameters parameters;
    for (std::size_t i = 0; definition && i < definition->children.size(); ++i) {
        if (const XmlElement& child = definition->children[i]; child.name == "Params") {
            for (const XmlAttribute& attribute : child.attributes) {
                parameters[attribute.name] = attribute.value;
            }
        }
    }
    for (std::size_t i = 0; user && i < user->attributes.size(); ++i) {
        const XmlAttribute& argument = user->attributes[i];
        if (parameters.contains(argument.name)) {
            parameters[argument.name] = argument.value;
        } else if (std::ranges::find(kNodeAttributes, argument.name) == kNodeAttributes.end()) {
            Attributes(*user).fail(argument.name, "is an unknown attribute");
        }
    }
    return parameters;
}

void layComponentOver(Template& node, const XmlElement& element) {
    const ComponentFactory make = findComponentFactory(element.name);
    if (!make) {
        element.source.fail(fmt::format("<{}> is an unknown component", element.name));
    }
    // A node holds one part per element name: a later element changes the earlier part instead of
    // adding another.
    const auto existing =
        std::ranges::find_if(node.components, [&](auto& part) { return part.element.name == element.name; });
    if (existing == node.components.end()) {
        node.components.push_back({make, element});
        return;
    }
    XmlElement& merged = existing->element;
    for (const XmlAttribute& attribute : element.attributes) {
        // Laid over a="1" b="2", an element with b="3" leaves a="1" b="3". The attribute is copied
        // with its source, so an error points to the line that set it last.
        std::erase_if(merged.attributes, [&](const XmlAttribute& old) { return old.name == attribute.name; });
        merged.attributes.push_back(attribute);
    }
    merged.children.insert(merged.children.end(), element.children.begin(), element.children.end());
}

Template& overridden(Template& node, const XmlElement& element) {
    Attributes attributes(element);
    const std::string path = attributes.requiredText("path");
    // Walks down one path part at a time and takes the first child of that name. The result points
    // into a vector of children, so it must be used before siblings are added there.
    Template* target = &node;
    for (const std::string_view name : split(path, '/')) {
        const auto found = std::ranges::find(target->children, name, &Template::name);
        if (found == target->children.end()) {
            attributes.fail("path", "names no node");
        }
        target = &*found;
    }
    return *target;
}

Template expandNode(const XmlElement& element, int depth);

void layOver(Template& node, const XmlElement& element, int depth) {
    // An absent attribute keeps the value that the style or include gave. Children are handled in
    // written order, so an Override finds only nodes that come from the base or stand earlier in
    // the same element.
    Attributes attributes(element);
    node.name = attributes.text("name", node.name);
    node.tag = attributes.text("tag", node.tag);
    node.active = attributes.flag("active", node.active);
    node.pose.position = attributes.vec3("position", node.pose.position);
    node.pose.scale = attributes.vec3("scale", node.pose.scale);
    if (attributes.has("rotation")) {
        node.pose.rotation = eulerRotation(attributes.vec3("rotation"));
    }
    for (const XmlElement& child : element.children) {
        if (child.name == "Node") {
            node.children.push_back(expandNode(child, depth));
        } else if (child.name == "Override") {
            bindArguments(nullptr, &child);
            layOver(overridden(node, child), child, depth);
        } else {
            layComponentOver(node, child);
        }
    }
}

std::string fileStem(const SourceLine& source) {
    const std::string_view file = *source.file;
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    // "ui/shop.xml" gives "shop".
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

Template expandDefinition(const XmlElement& definition, const XmlElement* user, int depth) {
    Template node = expandNode(resolve(definition, bindArguments(&definition, user)), depth);
    // This happens before expandNode lays the user's attributes on top, so a name given at the
    // place of use still replaces the file's.
    if (!definition.find("name")) {
        node.name = fileStem(definition.source);
    }
    return node;
}

Template expandNode(const XmlElement& element, int depth) {
    if (depth > kDeepestInclude) {
        element.source.fail("a template includes itself");
    }
    const XmlElement* base = nullptr;
    if (const XmlAttribute* style = element.find("style")) {
        base = &world().system<TemplateSources>().style(*style);
    } else if (const XmlAttribute* path = element.find("include")) {
        base = &world().system<TemplateSources>().included(*path);
    } else {
        // With a base, expandDefinition checks the attributes against the declared parameters;
        // without one, the check has to happen here.
        bindArguments(nullptr, &element);
    }
    Template node = base ? expandDefinition(*base, &element, depth + 1) : Template();
    layOver(node, element, depth);
    return node;
}

} // namespace

Template expandTemplate(const XmlElement& root) {
    if (root.name != "Node" && root.name != "Scene") {
        root.source.fail("a template begins with <Node>");
    }
    return expandDefinition(root, nullptr, 0);
}

} // namespace engine
