// The base of every table cache. A cache is empty at the start of each scene, so that a restart
// never loads rows on top of an earlier game's progress.
#pragma once

#include "engine/scene/scene_local.h"

namespace game {

template <class Cache>
class SceneTable {
public:
    static Cache& Instance() {
        static engine::SceneLocal<Cache> instance;
        return *instance;
    }
};

} // namespace game
