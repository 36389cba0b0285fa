// A parsed XML element that remembers where it was written, so that every content error can name file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws a `ContentError` that points here.
    [[noreturn]] void fail(std::string_view cause) const;
};

struct XmlAttribute {
    std::string name;
    std::string value;
    SourceLine source;
};

struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    SourceLine source;

    const XmlAttribute* find(std::string_view attribute) const;
};

/// The root element. Comments are skipped; malformed XML and loose text throw a `ContentError`.
XmlElement parseXml(std::string_view text, std::string file);

} // namespace engine
