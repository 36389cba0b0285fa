/*
 * Splits a script into lines and a command's arguments into words and numbers. Each read takes its
 * text off the front of what remains, so the order of calls is the order of the arguments. Words
 * are views, not copies: they last only as long as the line, whose string is reused for the next
 * one.
 */
#include "playtest/script.h"

#include "engine/base/parse.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <utility>

namespace playtest {

bool Arguments::empty() const {
    return engine::trim(m_rest).empty();
}

std::string_view Arguments::word() {
    m_rest = engine::trim(m_rest);
    if (m_rest.empty()) {
        throw Failure("an argument is missing");
    }
    const std::size_t quote = m_rest.starts_with('"') ? 1 : 0;
    // For `"a b" 3` the closing quote is at 4: the word is `a b` and ` 3` remains. Without a
    // closing quote the word runs to the end.
    const std::size_t end = std::min(m_rest.find_first_of(quote != 0 ? "\"" : " \t", quote), m_rest.size());
    const std::string_view word = m_rest.substr(quote, end - quote);
    // The blank or quote goes too; after the last word there is none, hence the limit.
    m_rest.remove_prefix(std::min(end + 1, m_rest.size()));
    return word;
}

double Arguments::number() {
    const std::string_view text = word();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the `x` of `12x` and accepts `inf` and `nan`.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw Failure(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

double Arguments::amount() {
    const double value = number();
    if (value < 0) {
        throw Failure(fmt::format("{} is negative", value));
    }
    return value;
}

std::string_view Arguments::rest() {
    return engine::trim(std::exchange(m_rest, {}));
}

void forEachLine(std::istream& script, std::string_view scriptName, const std::function<void(std::string_view)>& run) {
    int number = 1;
    // Skipped lines count too, so the number matches the script's own.
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = engine::trim(text);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            run(line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

void runScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& out) {
    forEachLine(script, scriptName, [&](std::string_view line) { runCommand(driver, line, out); });
}

} // namespace playtest
