/*
 * Parses XML text with pugixml and copies it into plain elements that carry their file and line.
 * The converter is built before parsing, because its table of line ends also places syntax errors.
 * Content errors leave through SourceLine::fail as a ContentError.
 */
#include "engine/resources/xml.h"

#include "engine/resources/content_error.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

class XmlConverter {
public:
    XmlConverter(std::string_view text, std::string file) : m_file(std::make_shared<std::string>(std::move(file))) {
        // The offsets are collected in ascending order, which the binary search in lineAt relies
        // on.
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            m_lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    SourceLine lineAt(std::ptrdiff_t offset) const {
        const auto before = std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), offset) - m_lineEnds.begin();
        return {m_file, static_cast<int>(before) + 1};
    }

    XmlElement convert(pugi::xml_node node) const {
        XmlElement element{.name = node.name(), .source = lineAt(node.offset_debug())};
        if (node.type() != pugi::node_element) {
            element.source.fail("text stands outside an attribute");
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // find returns the first match, so a second attribute of the same name would otherwise
            // go unnoticed.
            if (element.find(attribute.name())) {
                element.source.fail(fmt::format("attribute \"{}\" is given twice", attribute.name()));
            }
            element.attributes.push_back({attribute.name(), attribute.value(), element.source});
        }
        for (const pugi::xml_node child : node.children()) {
            element.children.push_back(convert(child));
        }
        return element;
    }

private:
    // Shared by the source of each element and attribute, so the name is stored once and outlives
    // the converter.
    std::shared_ptr<const std::string> m_file;
    std::vector<std::ptrdiff_t> m_lineEnds;
};

} // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view cause)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, cause) : fmt::format("{}: {}", file, cause)) {}

void SourceLine::fail(std::string_view cause) const {
    throw ContentError(file ? *file : "content", line, cause);
}

const XmlAttribute* XmlElement::find(std::string_view attribute) const {
    // The pointer leads into the attribute vector and is invalid once that vector changes.
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

XmlElement parseXml(std::string_view text, std::string file) {
    const XmlConverter converter(text, std::move(file));
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        converter.lineAt(result.offset).fail(result.description());
    }
    return converter.convert(document.document_element());
}

} // namespace engine
