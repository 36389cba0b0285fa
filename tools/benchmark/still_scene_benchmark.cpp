// What the parts of a scene that do not change cost a frame: hidden nodes cost nothing, and a text that keeps its
// words is not laid out again.
#include "measures.h"

#include "desktop/data_folder.h"
#include "desktop/images.h"
#include "desktop/sdl_fonts.h"
#include "engine/app/application.h"
#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"

#include <benchmark/benchmark.h>

namespace measure {
namespace {

/// Counts the glyphs that text layout measures, which it does only when it lays a text out.
struct CountingFonts : engine::Fonts {
    bool hasGlyph(char32_t code) override { return real.hasGlyph(code); }
    float advance(char32_t code, engine::FontWeight weight) override {
        ++measured;
        return real.advance(code, weight);
    }
    engine::GlyphBitmap render(const engine::GlyphShape& shape) override { return real.render(shape); }

    desktop::SdlFonts real;
    double measured = 0;
};

struct UnusedTextures : engine::Textures {
    int create(glm::ivec2 /*size*/) override { return ++last; }
    void write(int /*texture*/, glm::ivec2 /*at*/, const engine::Bitmap& /*bitmap*/) override {}
    void destroy(int /*texture*/) override {}
    int last = 0;
};

/// A screenful of labels over a fighter; hidden, as a closed panel or a parked fighter is.
constexpr const char* kStillPanel = R"(<Node><Canvas/>
    <Node position="0 0 3"><Animator clips="Tarn/Anim/Clips/Walker" start="Idle"/>
      <Node name="Body"><Puppet art="Tarn/Anim/Monster/Art/10001" skeleton="Tarn/Anim/Skeleton"/></Node></Node>
    <Node position="0 1 3"><ParticleSystem sprite="ui/glow" count="20" loop="true" speed="1 2" gravity="2"/></Node>
    <Repeat count="40"><Node><Rect at="0 $i" size="900 40"/><Text text="Gold 1.23K, 守望者 $i" size="30"/></Node></Repeat></Node>)";

struct StillScene {
    StillScene() { engine::instantiate(engine::parseTemplate(kStillPanel)); }

    void frame() {
        application.step(1.0 / 60);
        list.begin(0.5f);
        application.draw(list);
    }

    /// The median processor time of a frame, and the glyphs measured in all of them.
    std::pair<double, double> timeFrames(int count) {
        std::vector<double> times;
        const double measuredBefore = fonts.measured;
        while (count-- > 0) {
            times.push_back(milliseconds([&] { frame(); }));
        }
        return {percentile(times, 50), fonts.measured - measuredBefore};
    }

    CountingFonts fonts;
    engine::Application application{{.world = {.contentFolder = desktop::contentFolder()}, .fonts = &fonts}};
    desktop::SdlSvgRasteriser svg;
    UnusedTextures textures;
    engine::Atlas atlas{svg, fonts, textures};
    engine::DrawList list{atlas};
};

/// The same shown scene, before and after 200 hidden copies of it join; then it runs on, with nothing changing.
void stillScene(benchmark::State& state) {
    constexpr int kHiddenCopies = 200;
    constexpr int kFrames = 600;
    StillScene scene;
    scene.frame();
    const double firstLayout = scene.fonts.measured;
    for (int i = 0; i < 60; ++i) {
        scene.frame();
    }
    const double alone = scene.timeFrames(kFrames).first;

    for (int i = 0; i < kHiddenCopies; ++i) {
        engine::Node& copy = engine::instantiate(engine::parseTemplate(kStillPanel));
        copy.setActive(false);
    }
    scene.frame();
    double withHidden = 0;
    double measured = 0;
    for (auto _ : state) {
        std::tie(withHidden, measured) = scene.timeFrames(kFrames);
    }
    state.counters = {{"alone_ms", alone},
                      {"with_hidden_ms", withHidden},
                      {"hidden_extra_ms", withHidden - alone},
                      {"glyphs_laid_out_first", firstLayout},
                      {"glyphs_laid_out_per_frame", measured / kFrames},
                      {"draw_calls", static_cast<double>(scene.list.batches().size())},
                      {"nodes", static_cast<double>(engine::world().nodeCount())}};
}
BENCHMARK(stillScene)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace measure
