// A number that changes over time, written as keys: "0:0 0.2:1.3 0.3:1" (time:value), or as one constant.
// Keys are joined smoothly. A letter after a value picks the way to that key instead: `l` linear, `i` speeding up,
// `o` slowing down, `s` a sudden step.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Attributes;

class Curve {
public:
    Curve() = default;
    explicit Curve(float constant) : m_constant(constant) {}
    static Curve read(Attributes& attributes, std::string_view name, float fallback);

    /// Holds the first value before the first key and the last after the last.
    float at(float time) const;
    float endTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    /// Multiplies the time of every key.
    void stretch(float factor);

private:
    struct Key {
        float time;
        float value;
        char approach;
    };

    float m_constant = 0;
    std::vector<Key> m_keys;
};

} // namespace engine
