// A world with one canvas, and a finger to use on it.
#pragma once

#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

namespace engine {

// `show` has to come first, as the lookups go through the canvas it makes. The application is the
// first member, so it is destroyed last, after the handle and the listener.
class UiTest : public testing::Test {
protected:
    // A further call points the lookups at the newest canvas. The step lets it settle before
    // anything is measured.
    void show(const std::string& nodes) {
        m_canvas = instantiate(parseTemplate("<Node><Canvas/>" + nodes + "</Node>"));
        step();
    }

    Node& at(std::string_view path) const { return m_canvas->at(path); }
    template <class T>
    T& get(std::string_view path) const {
        return m_canvas->get<T>(path);
    }
    Box boxOf(std::string_view path) const { return screenBox(at(path)); }

    // Frames of a sixtieth of a second, so `step(60)` is one second.
    void step(int frames = 1) {
        while (frames-- > 0) {
            m_application.step(1.0 / 60);
        }
    }

    // Each finger event takes one frame and has been handled on return.
    void finger(FingerInput::Action action, glm::vec2 point) {
        input().feed(FingerInput{.action = action, .position = point});
        step();
    }
    void press(glm::vec2 point) { finger(FingerInput::Action::Down, point); }
    void move(glm::vec2 point) { finger(FingerInput::Action::Move, point); }
    void lift(glm::vec2 point) { finger(FingerInput::Action::Up, point); }
    // Aims at a place, not at a node: whatever lies on top there gets the finger. The point is
    // fixed before the press, even if the widget then moves.
    void tap(std::string_view path) {
        const glm::vec2 point = boxOf(path).centre();
        press(point);
        lift(point);
    }

    /// Writes `word` into `heard` at each click of a button.
    void listenTo(std::string_view path, const std::string& word) {
        get<Button>(path).onClick.add(&listener, [this, word] { heard += word; });
    }

    // A test that provokes a fault has to clear it before it ends.
    void TearDown() override { EXPECT_EQ(faults().count(), 0) << faults().first(); }

    Application m_application{{.world = {.contentFolder = testing::TempDir() + "no-content"}}};
    Handle<Node> m_canvas;
    Object listener;
    std::string heard;
};

// Lets a failed comparison print a box as numbers. It has to stay in the namespace of `Box` for
// the test library to find it.
inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.min.x << ',' << box.min.y << " to " << box.max.x << ',' << box.max.y;
}

} // namespace engine
