// Typed access to the attributes of one element of a content file.
// A value of the wrong form, and an attribute or child element that nobody asked for, are content errors.
//
//     void Spinner::configure(engine::Attributes& attributes) {
//         m_speed = attributes.number("speed", m_speed);
//         m_target = attributes.node("target");
//     }
#pragma once

#include "engine/base/math.h"
#include "engine/resources/xml.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Node;

class Attributes {
public:
    /// Node paths start at `origin`.
    explicit Attributes(const XmlElement& element, Node* origin = nullptr);

    /// The same element for every copy of a template, so it can key what the copies share.
    const XmlElement& element() const { return m_element; }
    /// For a reader that takes everything from `element()`, or has read it before.
    void acceptAll();

    bool has(std::string_view name) const { return m_element.find(name) != nullptr; }

    std::string text(std::string_view name, std::string_view fallback = {});
    std::string requiredText(std::string_view name);
    int integer(std::string_view name, int fallback = 0);
    float number(std::string_view name, float fallback = 0);
    /// "true" or "false".
    bool flag(std::string_view name, bool fallback = false);
    /// Numbers between blanks; empty when the attribute is absent.
    std::vector<float> numbers(std::string_view name);
    /// One number stands for all of the vector's.
    glm::vec2 vec2(std::string_view name, glm::vec2 fallback = glm::vec2(0));
    glm::vec3 vec3(std::string_view name, glm::vec3 fallback = glm::vec3(0));
    glm::vec4 vec4(std::string_view name, glm::vec4 fallback = glm::vec4(0));
    /// "#rrggbb" or "#rrggbbaa", as red, green, blue and alpha from 0 to 1.
    glm::vec4 color(std::string_view name, glm::vec4 fallback = glm::vec4(1));
    /// The node at a path from this component's node ("." is itself); null when the attribute is absent.
    Node* node(std::string_view name);

    /// One of a few words: `choice("blend", {{"alpha", Blend::Alpha}, {"add", Blend::Add}}, Blend::Alpha)`.
    template <class T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options, T fallback) {
        const XmlAttribute* attribute = take(name);
        if (!attribute) {
            return fallback;
        }
        for (const auto& [word, value] : options) {
            if (word == attribute->value) {
                return value;
            }
        }
        fail(name, "is not one of the known words");
    }

    /// Reads every child element of that name, in order.
    void forEach(std::string_view childName, const std::function<void(Attributes&)>& read);

    [[noreturn]] void fail(std::string_view name, std::string_view cause) const;
    /// Fails on whatever was not asked for.
    void finish() const;

private:
    const XmlAttribute* take(std::string_view name);
    template <int Size>
    glm::vec<Size, float> vector(std::string_view name, glm::vec<Size, float> fallback);

    const XmlElement& m_element;
    Node* m_origin;
    std::vector<bool> m_attributeRead;
    std::vector<bool> m_childRead;
};

/// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool parseColor(std::string_view text, glm::vec4& color);

} // namespace engine
