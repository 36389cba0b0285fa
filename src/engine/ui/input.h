// Fingers, keys and the wheel. Whoever runs the world feeds them in; at the start of the next frame they reach the
// widgets, and for that frame the game can read them here. The mouse is a finger.
#pragma once

#include "engine/ui/pointer.h"

#include <bitset>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

enum class Key { Back, Home, Menu, J, A, F9, LeftBracket, RightBracket, Slash, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen points.
    glm::vec2 position{0};
    /// Since the last frame.
    glm::vec2 delta{0};
    /// It went down on a widget.
    bool overUi = false;
};

struct FingerInput {
    enum class Action { Down, Move, Up, Cancel };
    Action action = Action::Down;
    int finger = 0;
    glm::vec2 position{0};
};
struct KeyInput {
    Key key = Key::Back;
    bool down = true;
};
struct WheelInput {
    glm::vec2 position{0};
    /// Positive away from the player.
    float notches = 0;
};
using InputEvent = std::variant<FingerInput, KeyInput, WheelInput>;

class Input {
public:
    /// The fingers that are down or lifted this frame, the oldest first.
    const std::vector<Touch>& touches() const { return m_touches; }
    /// The first finger's movement this frame as a camera axis: about 0.1 for a pixel of the default window.
    glm::vec2 pointerAxis() const;
    /// This frame's wheel notches that scrolled no list. They stand for a pinch: positive spreads the fingers.
    float wheel() const { return m_wheel; }

    bool keyWentDown(Key key) const { return m_wentDown.test(static_cast<std::size_t>(key)); }
    /// True from the frame in which the key goes down.
    bool keyHeld(Key key) const { return keyWentDown(key) || m_held.test(static_cast<std::size_t>(key)); }

    void feed(const InputEvent& event) { m_queue.push_back(event); }
    /// Presses and releases a finger on the node at once, as a tap on it would, whatever lies over it. A finger that
    /// is down stays down.
    void tap(Node& node);
    /// Lets go of every finger and key, without a click.
    void releaseAll();
    /// Delivers what was fed since the last frame.
    void beginFrame();

private:
    /// One finger's dealings with the widgets.
    struct Gesture {
        int finger = 0;
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> dragged;
        Handle<Node> hovered;
        bool pastDragThreshold = false;

        void begin(glm::vec2 position);
        void move(glm::vec2 position);
        void end(bool mayClick);
        void beginDrag();
        void hover(Node* hit);
    };

    bool mustWait(const InputEvent& event) const;
    void apply(const FingerInput& input);
    void apply(const KeyInput& input);
    void apply(const WheelInput& input);

    std::vector<InputEvent> m_queue;
    std::vector<Touch> m_touches;
    /// Widgets follow one finger at a time.
    std::optional<Gesture> m_gesture;
    std::bitset<static_cast<std::size_t>(Key::Count)> m_wentDown;
    std::bitset<static_cast<std::size_t>(Key::Count)> m_held;
    float m_wheel = 0;
};

/// The current world's input.
Input& input();

} // namespace engine
