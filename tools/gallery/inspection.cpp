#include "gallery/inspection.h"

#include "engine/ui/ui.h"
#include "game/config/gem_properties.h"
#include "playtest/elements.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

namespace gallery {
namespace {

/// In screen points, less a little for rounding.
constexpr float kSmallestText = 29.5f;
constexpr float kSmallestTarget = 95.5f;

/// A gem property's short English name, such as "LifeSteal", is written as one word on purpose.
bool isGemPropertyName(const std::string& text) {
    return std::ranges::any_of(game::kGemProperties, [&text](const game::GemProperty& property) {
        return property.label.ends_with("/" + text);
    });
}

/// A key such as "HudStage", a mark that was not filled in, or a number that went wrong.
bool looksRaw(const std::string& text) {
    static const std::regex raw(R"([A-Z][a-z]+[A-Z][a-z]|[<{\[]\$?\d|\$[a-z]|</?(color|size|quad)|\b(nan|inf)\b)");
    return std::regex_search(text, raw) && !isGemPropertyName(text);
}

std::string flawOf(engine::Text& text) {
    const std::string words = text.plainText();
    if (words.empty()) {
        return {};
    }
    if (text.overflows()) {
        return fmt::format("\"{}\" does not fit", words);
    }
    if (const float size = text.fittedSize(); size < kSmallestText) {
        return fmt::format("\"{}\" is only {:.0f} high", words, size);
    }
    return looksRaw(words) ? fmt::format("\"{}\" is raw", words) : "";
}

std::string flawOf(const engine::Control& control) {
    const glm::vec2 size = engine::localBox(control.node()).size();
    return std::min(size.x, size.y) < kSmallestTarget ? fmt::format("{:.0f} by {:.0f} is hard to tap", size.x, size.y)
                                                      : "";
}

} // namespace

std::vector<std::string> flawsOnScreen() {
    std::vector<std::string> flaws;
    for (engine::Node* node : playtest::shownElements()) {
        const auto inspect = [&](auto* widget) {
            if (const std::string flaw = widget && widget->enabled() ? flawOf(*widget) : ""; !flaw.empty()) {
                flaws.push_back(fmt::format("{}: {}", playtest::pathOf(*node), flaw));
            }
        };
        inspect(node->findComponent<engine::Text>());
        inspect(node->findComponent<engine::Control>());
    }
    return flaws;
}

} // namespace gallery
