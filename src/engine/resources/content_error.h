// A mistake in a content file, with the place where it stands.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ContentError : public std::runtime_error {
public:
    /// Reads "file:line: cause"; a line of 0 is left out.
    ContentError(std::string_view file, int line, std::string_view cause);
};

} // namespace engine
