// Scripts: one command a line; a line that begins with '#' is a comment. docs/testing.md lists the commands.
#pragma once

#include "playtest/driver.h"

#include <iosfwd>

namespace playtest {

/// The words after a command's name. Asking for one that is missing or malformed is a `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : m_rest(line) {}

    bool empty() const;
    /// A word in double quotes may hold blanks.
    std::string_view word();
    double number();
    double number(double fallback) { return empty() ? fallback : number(); }
    /// A number that is not negative.
    double amount();
    /// The rest of the line.
    std::string_view rest();

private:
    std::string_view m_rest;
};

/// Runs one line; what it prints goes to `out`.
void runCommand(Driver& driver, std::string_view line, std::ostream& out);

/// Hands `run` every line that is a command. A failure names `scriptName`, the line and the cause.
void forEachLine(std::istream& script, std::string_view scriptName, const std::function<void(std::string_view)>& run);

/// Runs every line.
void runScript(Driver& driver, std::istream& script, std::string_view scriptName, std::ostream& out);

} // namespace playtest
