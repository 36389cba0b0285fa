/*
 * A table of raw byte strings is run through the log's filter and compared with the text that may
 * be shown. Bytes that form no valid character are escaped one by one, so a character cut short
 * after two bytes gives two escapes.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, ShowsOnlyPrintableUtf8AndEscapesEveryOtherByte) {
    // The text with a zero byte states its length, 3 + 1 + 4 = 8, since a view made from the
    // literal alone would end at the zero. One literal is split before "2J" because the digit 2
    // would otherwise be read as part of the hex escape.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, 读档错误, ✓ and 🙂", "plain text, 读档错误, ✓ and 🙂"},
        {"lines\nand\ttabs\r\n and \n\r|||", "lines\nand\ttabs\r\n and \n\r|||"},
        {"a lone\rreturn", "a lone\\x0Dreturn"},
        {"\x1B[31mred\x07", "\\x1B[31mred\\x07"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
        {"delete\x7F", "delete\\x7F"},
        {"C1 \xC2\x9B"
         "2J and \xC2\x80",
         "C1 \\xC2\\x9B2J and \\xC2\\x80"},
        {"just above C1: \xC2\xA0", "just above C1: \xC2\xA0"},
        {"stray \xFF\xFE and \x80", "stray \\xFF\\xFE and \\x80"},
        {"cut short \xE4\xBD", "cut short \\xE4\\xBD"},
        {"overlong \xC0\xAF and \xE0\x80\xAF", "overlong \\xC0\\xAF and \\xE0\\x80\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond U+10FFFF \xF4\x90\x80\x80", "beyond U+10FFFF \\xF4\\x90\\x80\\x80"},
        {"a lead before text \xE4x", "a lead before text \\xE4x"},
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(engine::printable(raw), shown) << raw;
    }
}

} // namespace
