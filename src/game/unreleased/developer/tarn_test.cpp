/*
 * Finds functions of a native library by name, calls them through typed references, and logs one
 * sum on start as a check.
 */
#include "game/unreleased/developer/tarn_test.h"

#include "engine/engine.h"

#include <dlfcn.h>

#include <filesystem>

namespace game {
namespace {

// `Function` is the caller's word for the signature: `dlsym` returns a bare address, so a mismatch
// with the plug-in goes unnoticed here.
template <class Function>
Function& pluginFunction(const char* name) {
    // The link leads to the running program, so the working directory does not matter.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libtarn_plugin.so");
    void* library = dlopen(file.c_str(), RTLD_NOW); // Stays loaded for the rest of the run.
    void* function = library ? dlsym(library, name) : nullptr;
    if (!function) {
        throw std::runtime_error(fmt::format("the plug-in's {} cannot be called: {}", name, dlerror()));
    }
    return *reinterpret_cast<Function*>(function);
}

} // namespace

REGISTER_COMPONENT(TarnTest);

int TarnTest::add(int x, int y) {
    return pluginFunction<int(int, int)>("add")(x, y);
}

void TarnTest::SetPosition(float x, float y, float z) {
    pluginFunction<void(float, float, float)>("SetPosition")(x, y, z);
}

void TarnTest::onStart() {
    engine::logInfo("add(5, 7) = {}", add(5, 7));
}

} // namespace game
