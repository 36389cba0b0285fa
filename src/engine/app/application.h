// One run of a game on the engine: a world with its device, fonts and sound, and the order of a frame.
// The desktop program drives it by the real clock and the playtest by a virtual one.
#pragma once

#include "engine/app/device.h"
#include "engine/scene/world.h"

namespace engine {

class AudioDevice;
class DrawList;
class Fonts;

struct ApplicationOptions {
    WorldOptions world;
    Device device;
    /// These two must outlive the application. Without sound it plays silently.
    Fonts* fonts = nullptr;
    AudioDevice* audio = nullptr;
};

class Application {
public:
    explicit Application(const ApplicationOptions& options);

    /// Delivers the input that was fed since the last frame, then steps the world.
    void step(double realSeconds);
    /// Adds the field and then the canvases to a list that has begun its frame.
    void draw(DrawList& list);

    /// No frames run between these two.
    void goOutOfSight();
    void comeBack(double secondsAway);

    /// Gives the game its chance to save. Only the first call counts.
    void quit();

private:
    World m_world;
    bool m_hasQuit = false;
};

} // namespace engine
