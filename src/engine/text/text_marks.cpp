/*
 * Turns marked-up text into glyphs that carry their look but no position yet. MarkReader walks the
 * bytes once: at each '<' it tries the text up to the next '>' as a mark, and if applyMark refuses
 * it, the '<' is read as an ordinary character. Marks change the open colours, sizes and bold or
 * italic counts, and add() copies the current state into each new glyph. stripMarks runs the same
 * reader and uses only where each glyph came from.
 */
#include "engine/text/text_marks.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacementCode = 0xFFFD;
constexpr float kLargestMarkedSize = 500;

struct MarkColor {
    std::string_view name;
    std::string_view code;
};

constexpr std::array kMarkColors{
    MarkColor{"black", "#000000"},   MarkColor{"white", "#ffffff"},  MarkColor{"red", "#ff0000"},
    MarkColor{"green", "#008000"},   MarkColor{"blue", "#0000ff"},   MarkColor{"yellow", "#ffff00"},
    MarkColor{"orange", "#ffa500"},  MarkColor{"purple", "#800080"}, MarkColor{"cyan", "#00ffff"},
    MarkColor{"magenta", "#ff00ff"}, MarkColor{"lime", "#00ff00"},   MarkColor{"grey", "#808080"},
};

std::optional<Color> readMarkColor(std::string_view text) {
    if (const auto* named = std::ranges::find(kMarkColors, text, &MarkColor::name); named != kMarkColors.end()) {
        text = named->code;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end: "#12345g" stops at the g and is refused. Eight hex digits
    // just fill the 32 bits, so nothing overflows.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get a full alpha, so "#ff8000" becomes 0xff8000ff and both lengths unpack alike.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

std::optional<float> readMarkSize(std::string_view text) {
    float size = 0;
    // Text after the number is ignored, which lets a quad mark pass everything from its size to
    // its end. Text without a leading number leaves 0 and is refused; 900 is cut to 500.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size > 0 ? std::optional(std::min(size, kLargestMarkedSize)) : std::nullopt;
}

/// The UTF-8 character at `at`, which moves past it.
char32_t readCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC0) {
        return kReplacementCode;
    }
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: five, four or three bits for one, two or three
    // following bytes. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // A byte that does not continue the character is not consumed, so the next call reads it
        // as a character of its own. The lead byte is already behind us, so the caller's loop
        // still moves on.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) {
            return kReplacementCode;
        }
        code = code << 6 | (text[at++] & 0x3F);
    }
    return code;
}

class MarkReader {
public:
    explicit MarkReader(const TextFormat& format) : m_format(format) {}

    std::vector<TextGlyph> read(std::string_view markup) {
        // Each glyph uses up at least one byte, so this is room enough for all.
        m_glyphs.reserve(markup.size());
        for (std::size_t at = 0; at < markup.size();) {
            m_source = at;
            const std::size_t close = markup[at] == '<' ? markup.find('>', at) : std::string_view::npos;
            if (close != std::string_view::npos && applyMark(markup.substr(at + 1, close - at - 1))) {
                at = close + 1;
            } else if (const char32_t code = readCharacter(markup, at); code != '\r') {
                add(code, m_sizes.empty() ? m_format.size : m_sizes.back());
            }
        }
        return std::move(m_glyphs);
    }

private:
    void add(char32_t code, float size) {
        m_glyphs.push_back({.code = code,
                            .source = m_source,
                            .size = size,
                            .weight = m_bold > 0 ? FontWeight::Heavy : m_format.weight,
                            .italic = m_italic > 0,
                            .color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back())});
    }

    /// Opens a mark with a value, if the value is sound, or closes one.
    template <class T>
    static bool stack(std::vector<T>& open, bool closing, const std::optional<T>& value) {
        if (closing && !open.empty()) {
            open.pop_back();
        } else if (!closing && value) {
            open.push_back(*value);
        }
        // A closing mark is swallowed even when nothing is open. An opening mark with an unsound
        // value, such as <color=oops>, returns false and so stays visible as text.
        return closing || value;
    }

    /// False if `mark` is none that we know.
    bool applyMark(std::string_view mark) {
        if (mark.starts_with("quad ")) {
            constexpr std::string_view kSize = " size=";
            // The space in the pattern keeps an attribute whose name merely ends in "size" from
            // matching. If several sizes are given, the last counts.
            const std::size_t size = mark.rfind(kSize);
            const auto given =
                size == std::string_view::npos ? std::nullopt : readMarkSize(mark.substr(size + kSize.size()));
            add(kGapCode, given.value_or(m_format.size));
            return true;
        }
        const bool closing = mark.starts_with('/');
        mark.remove_prefix(closing ? 1 : 0);
        const std::string_view name = mark.substr(0, mark.find('='));
        // The min is for marks without '=': for "b" the name's length plus one is 2, past the end,
        // and substr would throw.
        const std::string_view value = mark.substr(std::min(mark.size(), name.size() + 1));
        if (name == "color") {
            return stack(m_colors, closing, readMarkColor(value));
        }
        if (name == "size") {
            return stack(m_sizes, closing, readMarkSize(value));
        }
        if (mark == "b" || mark == "i") {
            (mark == "b" ? m_bold : m_italic) += closing ? -1 : 1;
            return true;
        }
        // Swallows the mark, opening or closing, without any effect on the glyphs.
        return name == "material";
    }

    // Only a reference, so the format must outlive the reader.
    const TextFormat& m_format;
    std::vector<TextGlyph> m_glyphs;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    int m_bold = 0;
    int m_italic = 0;
    std::size_t m_source = 0;
};

} // namespace

std::vector<TextGlyph> readMarkedText(std::string_view markup, const TextFormat& format) {
    return MarkReader(format).read(markup);
}

std::string stripMarks(std::string_view markup) {
    std::string plain;
    for (const TextGlyph& glyph : readMarkedText(markup, {})) {
        if (glyph.code == kGapCode) {
            continue;
        }
        // Copies the source bytes rather than encoding the code again, so a malformed sequence
        // comes through as it was and not as a replacement character.
        std::size_t end = glyph.source;
        readCharacter(markup, end);
        plain += markup.substr(glyph.source, end - glyph.source);
    }
    return plain;
}

} // namespace engine
