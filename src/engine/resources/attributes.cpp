/*
 * Turns the attributes of one XML element into typed values and keeps account of what was asked
 * for. Each getter goes through `take`, which marks the attribute as read, and then converts the
 * value, falling back only when the attribute is absent. A value that does not convert ends in
 * `fail`, which reports it at its place in the file. Once the reader is done, `finish` fails on
 * any attribute or child still unmarked, so a misspelt name cannot pass unnoticed.
 */
#include "engine/resources/attributes.h"

#include "engine/base/parse.h"
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

// Leaves `color` untouched when it returns false.
bool parseColor(std::string_view text, glm::vec4& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    std::uint32_t bits = 0;
    // Parsing has to reach the end of the text, so "#12g456", which stops at the g, is refused. At
    // most eight digits get here, which fit into 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return false;
    }
    // Six digits get an opaque alpha appended: ffd24a becomes ffd24aff.
    bits = text.size() == 7 ? bits << 8 | 0xff : bits;
    color = glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
    return true;
}

// Keeps a reference to the element, which must outlive this object, and one flag for each of its
// attributes and children.
Attributes::Attributes(const XmlElement& element, Node* origin)
    : m_element(element), m_origin(origin), m_attributeRead(element.attributes.size()),
      m_childRead(element.children.size()) {}

const XmlAttribute* Attributes::take(std::string_view name) {
    const XmlAttribute* attribute = m_element.find(name);
    if (attribute) {
        // The found attribute's offset in the element's list is its index among the flags.
        m_attributeRead[static_cast<std::size_t>(attribute - m_element.attributes.data())] = true;
    }
    return attribute;
}

std::string Attributes::text(std::string_view name, std::string_view fallback) {
    const XmlAttribute* attribute = take(name);
    return attribute ? attribute->value : std::string(fallback);
}

std::string Attributes::requiredText(std::string_view name) {
    // Only absence fails here; an attribute written with an empty value is returned as it is.
    if (!has(name)) {
        fail(name, "is missing");
    }
    return text(name);
}

int Attributes::integer(std::string_view name, int fallback) {
    const XmlAttribute* attribute = take(name);
    // An absent attribute yields the fallback, so the failure below concerns only text that was
    // written and does not parse.
    const auto value = attribute ? parseInt(attribute->value) : fallback;
    if (!value) {
        fail(name, "is no whole number");
    }
    return *value;
}

float Attributes::number(std::string_view name, float fallback) {
    const XmlAttribute* attribute = take(name);
    const auto value = attribute ? parseFloat(attribute->value) : fallback;
    if (!value) {
        fail(name, "is no number");
    }
    return *value;
}

bool Attributes::flag(std::string_view name, bool fallback) {
    return choice<bool>(name, {{"true", true}, {"false", false}}, fallback);
}

// One bad word fails the whole list, so a caller never gets part of it.
std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    const std::string list = text(name);
    for (const std::string_view word : words(list)) {
        const auto value = parseFloat(word);
        if (!value) {
            fail(name, "is no list of numbers");
        }
        values.push_back(*value);
    }
    return values;
}

template <int Size>
glm::vec<Size, float> Attributes::vector(std::string_view name, glm::vec<Size, float> fallback) {
    // Has to come first, because an absent attribute would read as an empty list and fail the
    // count below.
    if (!has(name)) {
        return fallback;
    }
    const std::vector<float> values = numbers(name);
    // This also refuses an empty value, which would make the remainder below divide by zero.
    if (values.size() != 1 && values.size() != Size) {
        fail(name, fmt::format("needs 1 or {} numbers", Size));
    }
    for (int i = 0; i < Size; ++i) {
        // A single number repeats, since every index modulo 1 is 0: "2" becomes (2, 2, 2) for a
        // vector of three.
        fallback[i] = values[static_cast<std::size_t>(i) % values.size()];
    }
    return fallback;
}

glm::vec2 Attributes::vec2(std::string_view name, glm::vec2 fallback) {
    return vector<2>(name, fallback);
}

glm::vec3 Attributes::vec3(std::string_view name, glm::vec3 fallback) {
    return vector<3>(name, fallback);
}

glm::vec4 Attributes::vec4(std::string_view name, glm::vec4 fallback) {
    return vector<4>(name, fallback);
}

glm::vec4 Attributes::color(std::string_view name, glm::vec4 fallback) {
    // `fallback` is this function's own copy, and a colour that parses overwrites it.
    if (const XmlAttribute* attribute = take(name); attribute && !parseColor(attribute->value, fallback)) {
        fail(name, "is no colour such as #ffd24a");
    }
    return fallback;
}

Node* Attributes::node(std::string_view name) {
    const XmlAttribute* attribute = take(name);
    // Without an origin no path can be resolved, so an attribute that is present then fails as
    // naming no node.
    Node* found = attribute && m_origin ? m_origin->find(attribute->value) : nullptr;
    if (attribute && !found) {
        fail(name, "names no node");
    }
    return found;
}

// Each matching child gets its own account and is finished right after `read`, so unknown
// attributes inside it fail as well. Node paths in children still start at the same origin.
// Children of other names stay unmarked for `finish`.
void Attributes::forEach(std::string_view childName, const std::function<void(Attributes&)>& read) {
    for (std::size_t i = 0; i < m_element.children.size(); ++i) {
        if (m_element.children[i].name == childName) {
            m_childRead[i] = true;
            Attributes child(m_element.children[i], m_origin);
            read(child);
            child.finish();
        }
    }
}

// Makes a later `finish` pass, whatever the element holds.
void Attributes::acceptAll() {
    m_attributeRead.assign(m_attributeRead.size(), true);
    m_childRead.assign(m_childRead.size(), true);
}

void Attributes::fail(std::string_view name, std::string_view cause) const {
    // Points at the attribute when it was written, and at the element when it is missing.
    if (const XmlAttribute* attribute = m_element.find(name)) {
        attribute->source.fail(fmt::format("<{}> {}=\"{}\" {}", m_element.name, name, attribute->value, cause));
    }
    m_element.source.fail(fmt::format("<{}> {} {}", m_element.name, name, cause));
}

// Unknown attributes are reported ahead of unknown children, and the first one found ends the
// check.
void Attributes::finish() const {
    for (std::size_t i = 0; i < m_attributeRead.size(); ++i) {
        if (!m_attributeRead[i]) {
            fail(m_element.attributes[i].name, "is an unknown attribute");
        }
    }
    for (std::size_t i = 0; i < m_childRead.size(); ++i) {
        if (const XmlElement& child = m_element.children[i]; !m_childRead[i]) {
            child.source.fail(fmt::format("<{}> is unknown inside <{}>", child.name, m_element.name));
        }
    }
}

} // namespace engine
