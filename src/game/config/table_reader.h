// Reads the XML design tables. Every error names the file and the line of the row at fault.
//
//     const TableFile table(path, "RuneData");
//     for (const TableNode& row : table.rows())
//         readColumns(row, {{"m_iLv", rune.m_iLv}, {"m_iMaxLv", rune.m_iMaxLv}});
//
// Unknown columns and words are not errors, but they are noted, and a test keeps the shipped
// tables free of them.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace game {

class TableFile;

/// A row, a cell or an attribute. It must not outlive its file.
class TableNode {
public:
    std::string_view name() const { return m_name; }
    /// An element's whole text content or an attribute's value, exactly as it stands.
    std::string_view text() const;
    std::string lowerText() const;

    int asInt() const;
    float asFloat() const;
    /// "True" or "False" in any letter case.
    bool asFlag() const;
    /// Empty, or "null" in any letter case.
    bool ValueIsNon() const;

    /// The code of a lower-case word. A null cell and an unknown word give `otherwise`.
    template <class Code>
    Code asWord(std::initializer_list<std::pair<std::string_view, Code>> words, Code otherwise) const {
        const std::string word = lowerText();
        for (const auto& [known, code] : words) {
            if (known == word) {
                return code;
            }
        }
        if (!ValueIsNon()) {
            noteIgnored("unknown word");
        }
        return otherwise;
    }

    /// The position of the text among an enumeration's member names, or the number that it spells.
    int asMember(std::initializer_list<std::string_view> names) const;

    /// The child elements in order; any other child is an error.
    std::vector<TableNode> children() const;
    bool hasAttribute(const char* name) const;
    /// A missing attribute is an error.
    TableNode attribute(const char* name) const;
    /// An integer attribute that identifies a row; 0 if it is missing or the row has no cells.
    int key(const char* name) const;

    [[noreturn]] void fail(std::string_view problem) const;
    void noteIgnored(std::string_view what) const;

private:
    friend class TableFile;
    TableNode(const TableFile& file, pugi::xml_node_struct* element);

    const TableFile* m_file;
    pugi::xml_node_struct* m_element;
    std::string_view m_name;
    mutable std::optional<std::string_view> m_text; ///< Found at the first use.
};

enum class TableSource { Packaged, DownloadIfAny };

class TableFile {
public:
    /// Throws if the resource is missing or malformed, or its root element has another name.
    TableFile(const std::string& path, std::string_view root, TableSource source = TableSource::Packaged);
    ~TableFile();

    std::vector<TableNode> rows() const;

private:
    friend class TableNode;
    struct Document;
    std::unique_ptr<Document> m_document;
};

/// The unknown columns and words that the loaders passed over in this scene, each with its place.
std::vector<std::string>& ignoredTableEntries();

/// A developer's downloaded tables, which stand in for the packaged ones while the switch is on.
struct TableDownloads {
    static TableDownloads& Instance();

    bool m_bHttpGetXml = false;
    std::map<std::string, std::string> m_DictLoadName; ///< From a file's name to its local copy.
};

/// A column's name and where its cell goes.
struct Column {
    using Reader = std::function<void(const TableNode&)>;

    Column(std::string_view name, int& field);
    Column(std::string_view name, float& field);
    Column(std::string_view name, std::string& field);
    Column(std::string_view name, Reader reader) : name(name), read(std::move(reader)) {}

    std::string_view name;
    Reader read;
};

/// An integer cell for a float or enumeration field; a fraction is an error.
template <class Field>
Column::Reader wholeNumber(Field& field) {
    return [&field](const TableNode& cell) { field = static_cast<Field>(cell.asInt()); };
}

/// A number that a null cell leaves as it is.
Column::Reader nullable(int& field);
Column::Reader nullable(float& field);

/// Reads a row's cells in document order, each through the column of its name.
void readColumns(const TableNode& row, std::initializer_list<Column> columns);

/// Value rows drop exact repeats.
template <class Row>
void appendUnlessRepeated(std::vector<Row>& rows, Row row) {
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
        rows.push_back(std::move(row));
    }
}

} // namespace game
