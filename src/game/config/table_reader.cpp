/*
 * Parses a table's XML and hands it out as rows and cells whose texts are converted on demand,
 * with errors that carry a file name and line. A TableFile owns the document, and each TableNode
 * only points into it, so nodes must not outlive their file. Loaders take rows(), then read cells
 * through readColumns or attributes by name. The document records which attributes were asked for,
 * and the file's destructor reports the rest. Bad values throw, while unknown columns and
 * attributes are only logged and listed.
 */
#include "game/config/table_reader.h"

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/resources/content_error.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_local.h"
#include "engine/scene/world.h"

#include <pugixml.hpp>

#include <deque>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace game {
namespace {

// Changes only the letters A to Z, so the bytes of UTF-8 characters pass through untouched and the
// locale has no influence.
std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

// Gives nothing when downloads are off, the table is not among them or its file cannot be opened;
// the constructor then falls back to the game's own resource.
std::optional<std::string> readDownloadedTable(const std::string& path) {
    const TableDownloads& downloads = TableDownloads::Instance();
    if (!downloads.m_bHttpGetXml) {
        return std::nullopt;
    }
    // The key is the last part of the path plus the extension: "Mirel/Data/Task" is looked up as
    // "Task.xml". Without a slash, find_last_of gives npos, which wraps to 0 when 1 is added, so
    // the whole path is used.
    const auto entry = downloads.m_DictLoadName.find(path.substr(path.find_last_of('/') + 1) + ".xml");
    if (entry == downloads.m_DictLoadName.end()) {
        return std::nullopt;
    }
    const std::ifstream file(entry->second, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

struct TableFile::Document {
    std::string fileName;
    std::string text;
    pugi::xml_document xml;

    int lineAt(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    engine::ContentError errorAt(std::ptrdiff_t offset, std::string_view cause) const {
        return {fileName, lineAt(offset), cause};
    }

    /// An attribute that no loader asks for is a misspelt key or a column in the wrong place.
    void noteUnreadAttributes() const {
        std::vector<pugi::xml_node> elements{xml.document_element()};
        while (!elements.empty()) {
            const pugi::xml_node element = elements.back();
            elements.pop_back();
            for (const pugi::xml_attribute attribute : element.attributes()) {
                // Attributes are told apart by their address in the document, not by name, so
                // reading one on the first row does not excuse the same attribute on the second.
                if (!readAttributes.contains(attribute.internal_object())) {
                    ignoredTableEntries().push_back(fmt::format("{}:{}: unknown attribute ignored: {}=\"{}\"", fileName,
                                                                lineAt(element.offset_debug()), attribute.name(),
                                                                attribute.value()));
                    engine::logWarning("{}", ignoredTableEntries().back());
                }
            }
            for (const pugi::xml_node child : element.children()) {
                if (child.type() == pugi::node_element) {
                    elements.push_back(child);
                }
            }
        }
    }

    /// All the text below an element, nested elements and character data included, comments left out. A cell is
    /// nearly always a single piece of text, which is used where it stands.
    std::string_view textContent(pugi::xml_node element) {
        const pugi::xml_node first = element.first_child();
        if (!first) {
            return {};
        }
        if (isText(first) && !first.next_sibling()) {
            return first.value();
        }
        // The returned view points into this string. A deque leaves its elements in place when it
        // grows at the end, so views handed out earlier stay valid; a vector could move them.
        std::string& joined = joinedTexts.emplace_back();
        appendText(element, joined);
        return joined;
    }

    // May also hold null, from a question about an attribute that is absent. That does no harm,
    // since the attributes compared with it exist.
    std::unordered_set<const pugi::xml_attribute_struct*> readAttributes;
    /// Where the texts of cells with more than one piece are kept.
    std::deque<std::string> joinedTexts;

private:
    static bool isText(pugi::xml_node node) {
        return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
    }

    // Joins the pieces in document order with nothing added between them: "one<b>two</b> three"
    // becomes "onetwo three".
    static void appendText(pugi::xml_node element, std::string& text) {
        for (const pugi::xml_node child : element.children()) {
            if (isText(child)) {
                text += child.value();
            } else if (child.type() == pugi::node_element) {
                appendText(child, text);
            }
        }
    }
};

TableFile::TableFile(const std::string& path, std::string_view root, TableSource source)
    : m_document(std::make_unique<Document>()) {
    Document& document = *m_document;
    // Set before anything is parsed, because errorAt puts it into the errors thrown below.
    document.fileName = path + ".xml";
    std::optional<std::string> download =
        source == TableSource::DownloadIfAny ? readDownloadedTable(path) : std::nullopt;
    // The text is kept beside the parsed document because lineAt counts line breaks in it.
    // load_buffer parses its own copy, so this one stays unchanged and the offsets fit it.
    document.text = download ? std::move(*download) : engine::resources().text(path);

    // Comments are kept so that they can be refused, and blank text so that a cell keeps all of its text: a cell of
    // one blank is not a null cell, and the blank between two nested elements belongs to the value.
    const pugi::xml_parse_result parsed = document.xml.load_buffer(
        document.text.data(), document.text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata,
        pugi::encoding_utf8);
    if (!parsed) {
        throw document.errorAt(parsed.offset, parsed.description());
    }
    const pugi::xml_node top = document.xml.document_element();
    if (top.name() != root) {
        throw document.errorAt(top.offset_debug(), fmt::format("the root element must be <{}>", root));
    }
}

TableFile::~TableFile() {
    // A load that failed has more to say than this.
    if (std::uncaught_exceptions() > 0) {
        return;
    }
    // A destructor must not let an exception out, as that would end the program. Building the
    // messages can throw, so a failure is logged instead.
    try {
        m_document->noteUnreadAttributes();
    } catch (const std::exception& error) {
        engine::logWarning("the unknown attributes of {} are not known: {}", m_document->fileName, error.what());
    }
}

std::vector<TableNode> TableFile::rows() const {
    return TableNode(*this, m_document->xml.document_element().internal_object()).children();
}

TableNode::TableNode(const TableFile& file, pugi::xml_node_struct* element)
    : m_file(&file), m_element(element), m_name(pugi::xml_node(element).name()) {}

// The text is worked out once and then kept; otherwise each call on a cell of several pieces would
// add another joined string to the document. A node made by attribute() has its text from the
// start and never looks at the element's content.
std::string_view TableNode::text() const {
    if (!m_text) {
        m_text = m_file->m_document->textContent(pugi::xml_node(m_element));
    }
    return *m_text;
}

std::string TableNode::lowerText() const {
    return toLowerAscii(text());
}

// Null cells get no special treatment here. Readers that accept them, such as nullable(), ask
// ValueIsNon first.
int TableNode::asInt() const {
    const std::optional<int> value = engine::parseInt(text());
    if (!value) {
        fail(fmt::format("\"{}\" is not a whole number", text()));
    }
    return *value;
}

float TableNode::asFloat() const {
    const std::optional<float> value = engine::parseFloat(text());
    if (!value) {
        fail(fmt::format("\"{}\" is not a number", text()));
    }
    return *value;
}

// Case and surrounding blanks do not matter, so " TRUE " is true, but "1" is an error.
bool TableNode::asFlag() const {
    const std::string word = toLowerAscii(engine::trim(text()));
    if (word != "true" && word != "false") {
        fail(fmt::format("\"{}\" is neither True nor False", text()));
    }
    return word == "true";
}

// Nothing is trimmed: "" and "NULL" are null, while a single blank is a value.
bool TableNode::ValueIsNon() const {
    return text().empty() || lowerText() == "null";
}

// The result is the position in the list, so the order of the names must match the numbers the
// caller expects: with names {"a", "b"}, "b" gives 1. Names must match in case too. Text that is
// no name but a whole number is returned as written, even beyond the list, so "7" gives 7.
int TableNode::asMember(std::initializer_list<std::string_view> names) const {
    const auto* found = std::find(names.begin(), names.end(), text());
    if (found != names.end()) {
        return static_cast<int>(found - names.begin());
    }
    const std::optional<int> value = engine::parseInt(text());
    if (!value) {
        fail(fmt::format("\"{}\" is not one of the known kinds", text()));
    }
    return *value;
}

std::vector<TableNode> TableNode::children() const {
    std::vector<TableNode> elements;
    for (const pugi::xml_node child : pugi::xml_node(m_element).children()) {
        // Blank text between elements is expected, because the parser was told to keep it.
        // Comments, character data and other text throw.
        if (child.type() == pugi::node_element) {
            elements.push_back(TableNode(*m_file, child.internal_object()));
        } else if (child.type() != pugi::node_pcdata || !engine::trim(child.value()).empty()) {
            throw m_file->m_document->errorAt(child.offset_debug(),
                                              "a table holds only elements here: no comments, no loose text");
        }
    }
    return elements;
}

bool TableNode::hasAttribute(const char* name) const {
    const pugi::xml_attribute found = pugi::xml_node(m_element).attribute(name);
    // Asking counts as reading, so an optional attribute that a loader knows about is not reported
    // as unknown.
    m_file->m_document->readAttributes.insert(found.internal_object());
    return !found.empty();
}

TableNode TableNode::attribute(const char* name) const {
    const pugi::xml_attribute found = pugi::xml_node(m_element).attribute(name);
    m_file->m_document->readAttributes.insert(found.internal_object());
    if (!found) {
        fail(fmt::format("the attribute {} is missing", name));
    }
    // The copy still points at the row's element, so an error in the attribute's value reports the
    // line of the row. Only the name and text are replaced.
    TableNode cell = *this;
    cell.m_name = found.name();
    cell.m_text = found.value();
    return cell;
}

int TableNode::key(const char* name) const {
    // An element without child elements gives 0 whatever its attribute says: with the attribute
    // set to 5, an empty element gives 0 and one with a child gives 5. hasAttribute comes first so
    // that the attribute counts as read in both cases.
    return hasAttribute(name) && !children().empty() ? attribute(name).asInt() : 0;
}

// Always throws. The conversions above rely on that, since they dereference their optional right
// after the check.
void TableNode::fail(std::string_view problem) const {
    throw m_file->m_document->errorAt(pugi::xml_node(m_element).offset_debug(), fmt::format("{}: {}", m_name, problem));
}

void TableNode::noteIgnored(std::string_view what) const {
    const TableFile::Document& document = *m_file->m_document;
    const int line = document.lineAt(pugi::xml_node(m_element).offset_debug());
    ignoredTableEntries().push_back(
        fmt::format("{}:{}: {} ignored: {} \"{}\"", document.fileName, line, what, m_name, text()));
    engine::logWarning("{}", ignoredTableEntries().back());
}

// One list for unknown columns and unread attributes alike. Both writers log the entry they have
// just added through back().
std::vector<std::string>& ignoredTableEntries() {
    static engine::SceneLocal<std::vector<std::string>> entries;
    return *entries;
}

TableDownloads& TableDownloads::Instance() {
    // It outlives scenes: the downloads serve the table loads that come after them.
    return engine::world().system<TableDownloads>();
}

Column::Column(std::string_view name, int& field) : Column(name, wholeNumber(field)) {}

// The reader holds a reference to the field, so the record must stay alive and in place until
// readColumns is done.
Column::Column(std::string_view name, float& field)
    : Column(name, [&field](const TableNode& cell) { field = cell.asFloat(); }) {}

// The text is taken as it stands, blanks included, and the word "null" is stored as that word.
Column::Column(std::string_view name, std::string& field)
    : Column(name, [&field](const TableNode& cell) { field = cell.text(); }) {}

// Leaves the field alone for a null cell, so the value it had before the read acts as the default.
// Other text that is not a number still throws.
Column::Reader nullable(int& field) {
    return [&field](const TableNode& cell) {
        if (!cell.ValueIsNon()) {
            field = cell.asInt();
        }
    };
}

Column::Reader nullable(float& field) {
    return [&field](const TableNode& cell) {
        if (!cell.ValueIsNon()) {
            field = cell.asFloat();
        }
    };
}

void readColumns(const TableNode& row, std::initializer_list<Column> columns) {
    // Goes by the cells of the row, not by the list of columns: a column without a cell goes
    // unnoticed, and of two cells with the same name both are read, so for a plain field the later
    // one wins.
    for (const TableNode& cell : row.children()) {
        const auto* column = std::find_if(columns.begin(), columns.end(),
                                          [&](const Column& known) { return known.name == cell.name(); });
        if (column != columns.end()) {
            column->read(cell);
        } else {
            cell.noteIgnored("unknown column");
        }
    }
}

} // namespace game
