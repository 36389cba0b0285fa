// Good saves for the fuzzers to start from.
#pragma once

#include <string>
#include <vector>

struct SaveSamples {
    std::string key;
    /// The JSON of a new and of a late game.
    std::vector<std::string> documents;
};

/// The first call makes a world of its own, so it must come while there is no other.
const SaveSamples& saveSamples();
