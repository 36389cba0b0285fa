/*
 * Reads a curve from an attribute's text and samples it. Text without a colon becomes one constant
 * and no keys; otherwise each word becomes a key. Keys are kept in strictly rising time, and `at`
 * relies on that to find the two keys around a moment and to divide by the gap between them.
 */
#include "engine/animation/curve.h"

#include "engine/base/parse.h"
#include "engine/resources/attributes.h"
#include "engine/tween/ease.h"

#include <algorithm>

namespace engine {

Curve Curve::read(Attributes& attributes, std::string_view name, float fallback) {
    const std::string text = attributes.text(name);
    if (text.find(':') == text.npos) {
        return Curve(attributes.number(name, fallback));
    }
    Curve curve;
    for (std::string_view word : words(text)) {
        // The letter comes off before the numbers are parsed: "0.3:1o" gives time 0.3, value 1 and
        // 'o'. Without a letter, '\0' selects the smooth default.
        const char approach = std::string_view("lios").find(word.back()) != word.npos ? word.back() : '\0';
        word.remove_suffix(approach != '\0' ? 1 : 0);
        const auto fields = split(word, ':');
        const auto time = parseFloat(fields.front());
        const auto value = parseFloat(fields.back());
        if (fields.size() != 2 || !time || !value || (!curve.m_keys.empty() && *time <= curve.endTime())) {
            attributes.fail(name, "needs time:value keys in rising order");
        }
        curve.m_keys.push_back({*time, *value, approach});
    }
    return curve;
}

float Curve::at(float time) const {
    if (m_keys.empty()) {
        return m_constant;
    }
    // The comparison is strict, so a time exactly on a key already counts as past it, and a step
    // takes its new value right at its key.
    const auto next = std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == m_keys.begin() || next == m_keys.end()) {
        return next == m_keys.begin() ? next->value : m_keys.back().value;
    }
    const Key& last = *(next - 1);
    float share = (time - last.time) / (next->time - last.time);
    switch (next->approach) {
    case 'l':
        break;
    case 'i':
        share = applyEase(Ease::InQuad, share);
        break;
    case 'o':
        share = applyEase(Ease::OutQuad, share);
        break;
    case 's':
        share = 0;
        break;
    default:
        // Flat at both ends: a share of 0.25 becomes 0.0625 * 2.5, about 0.16.
        share = share * share * (3 - 2 * share);
    }
    return last.value + (next->value - last.value) * share;
}

void Curve::stretch(float factor) {
    for (Key& key : m_keys) {
        key.time *= factor;
    }
}

} // namespace engine
