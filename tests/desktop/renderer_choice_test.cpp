#include "desktop/renderer_choice.h"

#include <gtest/gtest.h>

namespace {

/// On a machine whose OpenGL fills the pixels on the processor, SDL's software renderer costs a fraction of it.
TEST(RendererChoice, SoftwareWhereOpenGlIsOnlyARasteriserUnlessTheVariableAsks) {
    struct Case {
        const char* requested;
        const char* glRenderer;
        const char* driver;
    };
    const Case cases[] = {
        {"", "llvmpipe (LLVM 15.0.6, 256 bits)", "software"},
        {"", "softpipe", "software"},
        {"", "Software Rasterizer", "software"},
        {"", "swrast", "software"},
        {"", "Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", "software"},
        {"", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits))", "software"},
        // A graphics card, or no OpenGL at all: SDL knows best.
        {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""},
        {"", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", ""},
        {"", "", ""},
        // What the variable asks for holds, whatever OpenGL is.
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", "opengl"},
        {"software", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "software"},
        {"opengles2", "", "opengles2"},
    };
    for (const Case& test : cases) {
        const desktop::RendererChoice choice = desktop::chooseRenderer(test.requested, test.glRenderer);
        EXPECT_EQ(choice.driver, test.driver) << "'" << test.requested << "', '" << test.glRenderer << "'";
        EXPECT_FALSE(choice.reason.empty());
    }
}

} // namespace
