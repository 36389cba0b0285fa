/*
 * Opens the game's window hidden, makes a renderer on it, shows it, and then serves the main loop
 * through `handleEvents` and `present`. Left mouse button, wheel, touch and key events are turned
 * into engine inputs and fed to `engine::input()`, with pointer positions mapped through the same
 * portrait viewport that `present` draws the widgets in. Closing is only noted, by a quit event or
 * by the hang-up signal's flag, and left for the caller to find through `isClosing`. SDL's video
 * must be running before the window is made, and the window before the renderer, so the order of
 * the members matters.
 */
#include "desktop/window.h"

#include "engine/draw/sprite.h"

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>

namespace desktop {
namespace {

// In window coordinates, not pixels, as SDL's minimum size is.
constexpr glm::ivec2 kSmallestWindow{225, 400};
// Also the height used when the display's bounds cannot be read.
constexpr int kUsualWindowHeight = 960;
constexpr int kWindowIconPixels = 128;
/// No touch screen gives a finger this number.
constexpr int kMouseFinger = -1;

struct KeyBinding {
    SDL_Keycode code;
    engine::Key key;
};

// Matched by key code, so by what the keyboard layout puts on a key rather than where the key
// lies. Keys missing here are dropped in `handle`.
constexpr std::array kKeyBindings{
    KeyBinding{SDLK_ESCAPE, engine::Key::Back},
    KeyBinding{SDLK_AC_BACK, engine::Key::Back},
    KeyBinding{SDLK_HOME, engine::Key::Home},
    KeyBinding{SDLK_MENU, engine::Key::Menu},
    KeyBinding{SDLK_APPLICATION, engine::Key::Menu},
    KeyBinding{SDLK_j, engine::Key::J},
    KeyBinding{SDLK_a, engine::Key::A},
    KeyBinding{SDLK_F9, engine::Key::F9},
    KeyBinding{SDLK_LEFTBRACKET, engine::Key::LeftBracket},
    KeyBinding{SDLK_RIGHTBRACKET, engine::Key::RightBracket},
    KeyBinding{SDLK_SLASH, engine::Key::Slash},
};

// Returns the flags so that the hints can be set within the constructor's initialiser list, before
// the video starts. Without the first, SDL would also report touches as mouse events, and one
// finger would be fed twice. With the second, the click that gives the window its focus also
// arrives as a click.
Uint32 videoWithHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A game that is left running in a corner must not switch the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

// Of the type that a signal handler may write. The handler does nothing else, and `isClosing`
// polls it.
volatile std::sig_atomic_t g_hungUp = 0;

void noteHangUp(int /*signal*/) {
    g_hungUp = 1;
}

/// SDL turns SIGINT and SIGTERM into a quit. A closed terminal sends SIGHUP, which would end the game unsaved.
void quitOnHangUp() {
    // Unless it was started to outlive its terminal.
    if (std::signal(SIGHUP, noteHangUp) == SIG_IGN) {
        // `std::signal` tells the earlier handler only by replacing it, so an ignored signal has
        // to be set back to ignored.
        std::signal(SIGHUP, SIG_IGN);
    }
}

/// Without a display SDL falls back to drawing where nobody can see it, which is right only when it was asked to.
bool hasDisplay(const SdlSubsystem& video) {
    // Must come first: without a running video, SDL names no driver, and a `string_view` cannot be
    // made from null.
    if (!video.running()) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

SDL_Window* openWindow(const SdlSubsystem& video) {
    if (!hasDisplay(video)) {
        throw std::runtime_error("There is no display to open a window on");
    }
    int height = kUsualWindowHeight;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        // Two thirds of the room, but no less than the usual height, and never above 93% of the
        // room. A room 2100 high gives 1400, one 1040 high gives 960, and one 800 high gives 744.
        height = std::min(room.h * 93 / 100, std::max(kUsualWindowHeight, room.h * 2 / 3));
    }
    // Only the size of the viewport is used; its place within the square does not matter.
    const SDL_Rect shape = portraitViewport({height, height});
    SDL_Window* window = SDL_CreateWindow("Fivefold Vigil", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.w,
                                          shape.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        throw SdlError("Cannot open a window");
    }
    return window;
}

} // namespace

// The members are built in the order they are declared: video, window, renderer. If a later one
// throws, those already built are destroyed again.
Window::Window(engine::Fonts& fonts, OpenGlProbe probe)
    : m_video(videoWithHints()), m_window(openWindow(m_video)),
      m_renderer(createRenderer(m_window.get(), probe), fonts) {
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // SDL 2 starts with text input on where there is no on-screen keyboard; here keys are read as
    // key events alone.
    SDL_StopTextInput();
    quitOnHangUp();
    // Only now, because making the renderer may replace the window.
    SDL_ShowWindow(m_window.get());
}

void Window::showIcon() {
    if (const engine::Sprite sprite = engine::loadSprite("ui/window_icon")) {
        // The bitmap stays in a local while the surface made from it is handed to SDL. If the
        // sprite is missing, the window keeps the icon it has.
        engine::Bitmap icon = SdlSvgRasteriser().render(sprite.document(glm::ivec2(kWindowIconPixels)));
        SDL_SetWindowIcon(m_window.get(), viewAsSurface(icon).get());
    }
}

// Neither flag is ever set back, so once this is true it stays true.
bool Window::isClosing() const {
    return m_closing || g_hungUp != 0;
}

void Window::handleEvents(int waitMs) {
    if (waitMs > 0) {
        // Given null, SDL leaves the event it woke for in the queue, so the loop below still
        // handles it.
        SDL_WaitEventTimeout(nullptr, waitMs);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
}

bool Window::isWatched() const {
    return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)) != 0;
}

void Window::handle(const SDL_Event& event) {
    using Action = engine::FingerInput::Action;
    switch (event.type) {
    case SDL_QUIT:
        m_closing = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // The textures' contents were lost with the device, so what the atlas holds can no longer
        // be drawn from.
        m_renderer.atlas().clear();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            engine::input().feed(engine::FingerInput{event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                                                     kMouseFinger, toScreen({event.button.x, event.button.y})});
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion without the left button held is mere hovering, which no finger could do, so it is
        // dropped.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            engine::input().feed(
                engine::FingerInput{Action::Move, kMouseFinger, toScreen({event.motion.x, event.motion.y})});
        }
        break;
    case SDL_MOUSEWHEEL:
        engine::input().feed(
            engine::WheelInput{toScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        feedFinger(Action::Down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        feedFinger(Action::Move, event.tfinger);
        break;
    case SDL_FINGERUP:
        feedFinger(Action::Up, event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a key held down gives one press and one release.
        if (const auto* binding = std::ranges::find(kKeyBindings, event.key.keysym.sym, &KeyBinding::code);
            binding != kKeyBindings.end() && event.key.repeat == 0) {
            engine::input().feed(engine::KeyInput{binding->key, event.type == SDL_KEYDOWN});
        }
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(Uint8 kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) {
        m_minimised = true;
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_MAXIMIZED) {
        m_minimised = false;
    }
}

void Window::feedFinger(engine::FingerInput::Action action, const SDL_TouchFingerEvent& touch) const {
    // A touchpad reports fingers too, but those move the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives touches as fractions of the window; they are scaled to window coordinates,
        // which `toScreen` takes from the mouse too.
        const glm::vec2 position = glm::vec2(touch.x, touch.y) * glm::vec2(size());
        // The mask keeps the low 31 bits of SDL's 64-bit number, so the result is never negative
        // and cannot be taken for `kMouseFinger`.
        engine::input().feed(
            engine::FingerInput{action, static_cast<int>(touch.fingerId & INT_MAX), toScreen(position)});
    }
}

glm::ivec2 Window::size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

// Takes the position as a fraction of the portrait viewport, and turns y over because SDL counts
// it downwards. With a viewport 540 wide that starts at x 130, x 400 gives 0.5. Beside the
// viewport the fraction falls below 0 or above 1; it is not clamped here.
glm::vec2 Window::toScreen(glm::vec2 position) const {
    const SDL_Rect viewport = portraitViewport(size());
    const glm::vec2 fraction = (position - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.w, viewport.h);
    return engine::kScreenBox.at({fraction.x, 1 - fraction.y});
}

void Window::present(engine::Application& application) {
    glm::ivec2 pixels(0);
    // Drawing goes by pixels, which outnumber window coordinates on a high-density display, so
    // `size()` would not do here.
    SDL_GetRendererOutputSize(m_renderer.sdl(), &pixels.x, &pixels.y);
    // The field's scenery fills the whole window; the widgets keep to the game's portrait picture in its middle.
    application.draw(m_renderer.beginFrame({0, 0, pixels.x, pixels.y}, portraitViewport(pixels)));
    m_renderer.endFrame();
    SDL_RenderPresent(m_renderer.sdl());
    engine::device().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace desktop
