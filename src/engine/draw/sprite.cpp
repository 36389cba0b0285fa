/*
 * Turns SVG files into sprites and sprites back into SVG text. A lookup goes through a cache of
 * files; on a miss the file is parsed once, and the whole picture and its named groups are added
 * to one library that all sprites point into. They share the file's source text. Asking for a
 * document parses that text again and strips what does not belong to the sprite, while recolouring
 * makes a new sprite with an edited copy of the text.
 */
#include "engine/draw/sprite.h"

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/resources/content_error.h"
#include "engine/resources/resources.h"

#include <glm/vec4.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace engine {

struct SpriteData {
    int id = 0;
    std::string name;
    bool isGroup = false;
    Box viewBox;
    Edges border;
    float widest = 0;
    // The text of the whole file, even for a group, which is cut out when its document is made.
    std::shared_ptr<const std::string> source;
};

namespace {

using ColorSwaps = std::vector<std::pair<std::string, std::string>>;

struct SvgFile {
    Sprite whole;
    std::vector<Sprite> groups;
};

/// Content never changes while the program runs, so sprites outlive worlds and a `Sprite` can be a bare pointer.
struct SpriteLibrary {
    // A deque does not move its elements when it grows at the end, so the pointers held by sprites
    // stay valid.
    std::deque<SpriteData> sprites;
    std::unordered_map<std::string, SvgFile> files;
    // The key holds the id of the sprite that was recoloured and the swaps in their order, so the
    // same swaps in another order make another entry.
    std::map<std::pair<int, ColorSwaps>, Sprite> recoloured;

    Sprite add(SpriteData data) {
        // The id is the index the sprite is about to get. Setting it here also replaces the id
        // that a recoloured copy brings along.
        data.id = static_cast<int>(sprites.size());
        return Sprite(&sprites.emplace_back(std::move(data)));
    }
};

SpriteLibrary& spriteLibrary() {
    static SpriteLibrary library;
    return library;
}

bool isNamedGroup(pugi::xml_node element) {
    return std::string_view(element.name()) == "g" && element.attribute("id");
}

/// Removes whatever draws outside the outermost group of that id; true if the group lies below `parent`.
bool isolateGroup(pugi::xml_node parent, std::string_view id) {
    bool found = false;
    for (pugi::xml_node child = parent.first_child(); child;) {
        // Fetched first, because the child may be removed below and could not lead to its sibling
        // then.
        const pugi::xml_node next = child.next_sibling();
        const std::string_view kind = child.name();
        // A named group is compared but not entered, so named groups inside it are not found. An
        // unnamed group is entered and stays if the wanted one is somewhere in it, which also
        // keeps its transforms and styles.
        if (isNamedGroup(child) ? child.attribute("id").value() == id : kind == "g" && isolateGroup(child, id)) {
            // A group hidden in the whole picture must show on its own. This also runs for the
            // unnamed groups around it, as the recursion returns.
            child.remove_attribute("display");
            // Definitions, styles and gradients draw nothing themselves, but the group may refer
            // to them.
            found = true;
        } else if (kind != "defs" && kind != "style" && !kind.ends_with("Gradient")) {
            parent.remove_child(child);
        }
        child = next;
    }
    return found;
}

class SvgReader {
public:
    SvgReader(std::string_view path, std::string source)
        : m_path(path), m_source(std::make_shared<const std::string>(std::move(source))) {}

    SvgFile read() {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(m_source->data(), m_source->size()); !result) {
            fail(result.offset, result.description());
        }
        // Without an svg element this is a null node whose attributes read as empty, so the file
        // fails below for having no size.
        const pugi::xml_node root = document.child("svg");
        const glm::vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
        // Must be set before any sprite is made, since it is the box of those that give none of
        // their own.
        m_viewBox = box(root, "viewBox", {{0, 0}, size});
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the
        // name.
        m_file.whole = sprite(root, m_path.substr(m_path.rfind('/') + 1));
        readGroups(root);
        return std::move(m_file);
    }

private:
    [[noreturn]] void fail(std::ptrdiff_t offset, std::string_view cause) const {
        const auto before = std::string_view(*m_source).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        throw ContentError(m_path + ".svg", 1 + static_cast<int>(std::ranges::count(before, '\n')), cause);
    }

    // Nothing for a missing or empty attribute; a ContentError for one that is present but
    // malformed. Commas count as spaces, so "0,0,24 24" is accepted.
    std::optional<glm::vec4> fourNumbers(pugi::xml_node element, const char* name) const {
        std::string text = element.attribute(name).value();
        if (text.empty()) {
            return std::nullopt;
        }
        std::ranges::replace(text, ',', ' ');
        const std::vector<std::string_view> fields = words(text);
        glm::vec4 numbers(0);
        for (int i = 0; i < 4; ++i) {
            const std::optional<float> number = fields.size() == 4 ? parseFloat(fields[i]) : std::nullopt;
            if (!number) {
                fail(element.offset_debug(), fmt::format("{} is not four numbers", name));
            }
            numbers[i] = *number;
        }
        return numbers;
    }

    Box box(pugi::xml_node element, const char* name, const Box& fallback) const {
        const auto given = fourNumbers(element, name);
        // The attribute holds a corner and a size, the box two corners: "10 20 30 40" becomes (10,
        // 20) to (40, 60).
        const Box result = given ? Box{{given->x, given->y}, {given->x + given->z, given->y + given->w}} : fallback;
        if (result.empty()) {
            fail(element.offset_debug(), "the picture has no size");
        }
        return result;
    }

    Sprite sprite(pugi::xml_node element, std::string name) const {
        const glm::vec4 border = fourNumbers(element, "data-border").value_or(glm::vec4(0));
        return spriteLibrary().add(
            {.name = std::move(name),
             .isGroup = isNamedGroup(element),
             .viewBox = box(element, "data-box", m_viewBox),
             .border = {border.x, border.y, border.z, border.w},
             .widest = element.attribute("data-widest").as_float(std::numeric_limits<float>::infinity()),
             .source = m_source});
    }

    // Enters unnamed groups but not named ones, the same rule as in isolateGroup. The two must
    // agree, or a listed sprite could not be found again when its document is made.
    void readGroups(pugi::xml_node parent) {
        for (const pugi::xml_node group : parent.children("g")) {
            if (isNamedGroup(group)) {
                m_file.groups.push_back(sprite(group, group.attribute("id").value()));
            } else {
                readGroups(group);
            }
        }
    }

    std::string m_path;
    std::shared_ptr<const std::string> m_source;
    Box m_viewBox;
    SvgFile m_file;
};

const SvgFile* findSvgFile(std::string_view path) {
    auto& files = spriteLibrary().files;
    // The folder is part of the key, so the same path under another resource folder is a different
    // entry.
    std::string key = resources().folder() + '/';
    key += path;
    if (const auto known = files.find(key); known != files.end()) {
        return &known->second;
    }
    std::optional<std::string> source = resources().read(path, ".svg");
    // The pointer stays valid because an unordered_map does not move its elements when it grows. A
    // missing file is not remembered and is looked for again next time, and a file that fails to
    // parse throws before anything is stored under its key.
    return source ? &files.emplace(key, SvgReader(path, std::move(*source)).read()).first->second : nullptr;
}

void setSvgAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removing the old attribute first keeps the element from carrying the same one twice.
    element.remove_attribute(name);
    element.append_attribute(name).set_value(value.c_str());
}

} // namespace

const SpriteData& Sprite::data() const {
    if (!m_data) {
        throw std::logic_error("A null sprite was used");
    }
    return *m_data;
}

const std::string& Sprite::name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return m_data ? m_data->name : none;
}

const Box& Sprite::viewBox() const {
    return data().viewBox;
}

const Edges& Sprite::border() const {
    return data().border;
}

float Sprite::widest() const {
    return data().widest;
}

int Sprite::id() const {
    return data().id;
}

Sprite Sprite::recoloured(const ColorSwaps& swaps) const {
    if (swaps.empty()) {
        return *this;
    }
    // The first request inserts a null sprite, which is the sign that the variant has still to be
    // made. A null sprite throws in id() before that.
    Sprite& result = spriteLibrary().recoloured[{id(), swaps}];
    if (!result) {
        // One pass, so that a swap never sees another's result.
        std::string source = *m_data->source;
        // The search goes on just after the '#', which steps past the one that begins a
        // replacement. Swapping "#ff0000" and "#0000ff" with each other therefore works. The
        // comparison is exact, so upper and lower case differ, and the first matching pair wins.
        for (std::size_t at = source.find('#'); at != std::string::npos; at = source.find('#', at + 1)) {
            const auto swap = std::ranges::find_if(
                swaps, [&](const auto& pair) { return source.compare(at, pair.first.size(), pair.first) == 0; });
            if (swap != swaps.end()) {
                source.replace(at, swap->first.size(), swap->second);
            }
        }
        // Name, box, border and group flag carry over, so a recoloured group is still cut out of
        // its text by name.
        SpriteData variant = *m_data;
        variant.source = std::make_shared<const std::string>(std::move(source));
        result = spriteLibrary().add(std::move(variant));
    }
    return result;
}

std::string Sprite::document(glm::ivec2 pixels) const {
    pugi::xml_document svg;
    // Each call parses a fresh tree, so the removals and new attributes below do not touch the
    // shared source.
    svg.load_buffer(data().source->data(), data().source->size());
    const pugi::xml_node root = svg.child("svg");
    if (data().isGroup) {
        isolateGroup(root, name());
    }
    setSvgAttribute(root, "width", std::to_string(pixels.x));
    setSvgAttribute(root, "height", std::to_string(pixels.y));
    setSvgAttribute(root, "viewBox", fmt::format("{} {} {} {}", viewBox().min.x, viewBox().min.y, size().x, size().y));
    // Lets the view box stretch to fill the given pixels even if their proportions differ.
    setSvgAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Sprite findSprite(std::string_view path) {
    const std::size_t hash = path.find('#');
    // Without a '#' the hash is npos, and substr then yields the whole path.
    const SvgFile* file = findSvgFile(path.substr(0, hash));
    if (!file || hash == std::string_view::npos) {
        return file ? file->whole : Sprite();
    }
    const auto group = std::ranges::find(file->groups, path.substr(hash + 1), &Sprite::name);
    return group != file->groups.end() ? *group : Sprite();
}

Sprite loadSprite(std::string_view path) {
    const Sprite sprite = findSprite(path);
    if (!sprite) {
        faults().report(fmt::format("The picture \"{}\" is missing", path));
    }
    return sprite;
}

std::vector<Sprite> loadSpriteSheet(std::string_view path) {
    std::vector<Sprite> sheet;
    // A file takes precedence over a folder of the same path, even if it has no named groups and
    // so gives an empty sheet.
    if (const SvgFile* file = findSvgFile(path)) {
        sheet = file->groups;
    } else {
        for (const std::string& picture : resources().list(path, ".svg")) {
            sheet.push_back(loadSprite(picture));
        }
        // By number "9" comes before "10", which sorting as text would reverse. Names of equal
        // value keep the order in which they were listed.
        std::ranges::stable_sort(sheet, {}, [](const Sprite& sprite) { return parseInt(sprite.name()); });
    }
    if (sheet.empty()) {
        faults().report(fmt::format("The sprite sheet \"{}\" is missing or empty", path));
    }
    return sheet;
}

} // namespace engine
