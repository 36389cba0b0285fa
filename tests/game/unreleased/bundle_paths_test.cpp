/*
 * Asks for the bundle path of three platforms and compares the prefix and root of each: content
 * folder for Windows, data folder for Android, nothing for the rest.
 */
#include "engine/app/device.h"
#include "engine/scene/world.h"
#include "game/unreleased/leftovers/bundle_paths.h"
#include "support/state_rig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

TEST(BundlePaths, EachPlatformGetsAFolderOfItsOwn) {
    const support::ScratchFolder scratch;
    const engine::World world{{.contentFolder = scratch.path() + "/content"}};
    engine::device().dataFolder = scratch.path() + "/data";

    EXPECT_EQ(Util::GetWWWPath(Util::Platform::Windows), "file:///" + scratch.path() + "/content/Windows");
    EXPECT_EQ(Util::GetWWWPath(Util::Platform::Android), "jar:file://" + scratch.path() + "/data/Android");
    // The test doesn't make this folder itself; the Android request above must have done so.
    EXPECT_TRUE(std::filesystem::is_directory(scratch.path() + "/data/Android"));
    EXPECT_EQ(Util::GetWWWPath(Util::Platform::Other), std::nullopt);
}

} // namespace
} // namespace game
