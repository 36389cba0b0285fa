/*
 * Tests drawing from content files down to pixels: SVG files and node templates are written as
 * text, drawn through the application or straight into a draw list, and checked by the colours
 * that come out. RenderingTest shoots the plain screen through the photographer, while
 * SoftwareCanvas gives a test its own bitmap and SDL software renderer, which WideWindowTest uses
 * for a window wider than the screen. The last tests leave the pixels alone and put a counting
 * rasteriser under the atlas, to see what is rasterised again and what shares a page. In all of
 * them a file must be written before the sprite or template that names it is loaded.
 */
#include "desktop/photographer.h"
#include "desktop/sdl_fonts.h"
#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/resources/content_error.h"
#include "engine/ui/ui.h"
#include "playtest/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine;

/// Draws through the real rasteriser and renderer, at a quarter of a pixel to a point, and reads the pixels back.
class RenderingTest : public testing::Test {
protected:
    // The stream is a temporary, so the file is closed and complete when this returns and can be
    // loaded at once.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(m_content.path() + '/' + name) << text;
    }

    // The black picture behind the nodes makes whatever they leave unpainted read as "000".
    // Nothing here removes the tree of an earlier call; the new backing has to cover it.
    Node& show(const std::string& nodes) {
        return instantiate(parseTemplate("<Node><Canvas/><Image color='#000000'/>" + nodes + "</Node>"));
    }

    // `more` draws after the application and so on top of it. The batches are counted last, inside
    // the callback, so that they include what `more` added.
    void shoot(const std::function<void(DrawList&)>& more = {}) {
        m_picture = m_photographer.shoot(270, [&](DrawList& list) {
            m_application.draw(list);
            if (more) {
                more(list);
            }
            m_drawCalls = list.batches().size();
        });
    }

    /// Each channel as 0, 5 or f, for a point measured from the screen's centre.
    std::string colorAt(int x, int y) const {
        // The picture is 270 pixels wide for 1080 points, and its rows run downwards while y runs
        // upwards. So (-100, 100) is read at pixel (110, 215).
        const Pixel pixel = m_picture.at((540 + x) / 4, (960 - y) / 4);
        // The wide middle band takes in every blend and grey, so smoothed edges give a '5' and not
        // a value that depends on the rasteriser's rounding.
        const auto level = [](int channel) { return channel < 30 ? '0' : channel > 200 ? 'f' : '5'; };
        return {level(pixel.r), level(pixel.g), level(pixel.b)};
    }

    // The order of these members matters: the photographer and the application are built from the
    // folder and the fonts above them, and are destroyed before them.
    playtest::TemporaryFolder m_content;
    desktop::SdlFonts m_fonts;
    desktop::Photographer m_photographer{m_fonts};
    Application m_application{{.world = {.contentFolder = m_content.path()}, .fonts = &m_fonts}};
    Bitmap m_picture;
    std::size_t m_drawCalls = 0;
};

// Both named groups take their red from the group around them. The blue rectangle belongs to that
// outer group, so blue shows up if a named group is drawn together with its surroundings.
const std::string kTwoGroups =
    R"(<svg viewBox="0 0 100 100"><g fill="#ff0000"><rect width="100" height="100" fill="#0000ff"/>
    <g id="head"><rect width="50" height="50"/></g><g id="foot"><rect x="50" y="50" width="50" height="50"/></g></g></svg>)";

TEST_F(RenderingTest, AGroupIsDrawnAloneInItsPlaceWithInheritedAndSwappedColours) {
    write("body.svg", kTwoGroups);
    show("");
    // A square of 400 points about the screen's centre, from its top left corner clockwise. A
    // point 100 away from the centre both ways is thus in the middle of a quarter.
    const Quad corners{{{340, 1160}, {740, 1160}, {740, 760}, {340, 760}}};
    shoot([&](DrawList& list) {
        list.drawSprite(loadSpriteSheet("body").at(0), corners);
        // The swaps are not chained: red becomes green, and that green is not then turned white by
        // the second pair.
        list.drawSprite(loadSprite("body#foot").recoloured({{"#ff0000", "#00ff00"}, {"#00ff00", "#ffffff"}}), corners);
    });
    EXPECT_EQ(colorAt(-100, 100), "f00");
    EXPECT_EQ(colorAt(100, -100), "0f0");
    EXPECT_EQ(colorAt(100, 100), "000");
    // The black backing and both groups go out in a single batch, the recoloured one too.
    EXPECT_EQ(m_drawCalls, 1U);
}

TEST_F(RenderingTest, MissingPicturesAreFaultsAndBrokenOnesNameTheirLine) {
    write("body.svg", kTwoGroups);
    write("broken.svg", "<svg viewBox='0 0 1 1'>\n<g>\n</svg>");
    // No such file, no such group, a path that leaves the folder and an absolute path: each gives
    // an empty sprite and one fault, without throwing.
    for (const char* path : {"nothing", "body#tail", "../body", "/body"}) {
        EXPECT_FALSE(loadSprite(path)) << path;
    }
    EXPECT_EQ(faults().count(), 4);
    try {
        // A file that exists but cannot be parsed throws instead. The third line closes the svg
        // while the g is still open.
        loadSprite("broken");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("broken.svg:3:")) << error.what();
    }
}

TEST_F(RenderingTest, FillsShowTheirShare) {
    struct Case {
        std::string attributes;
        /// Top right, bottom right, bottom left, top left.
        std::string quarters;
    };
    // A share above 1 fills the whole, as 7 does. Both turning fills start at the top: a quarter
    // clockwise is the top right, and three quarters anticlockwise leave just that one empty.
    for (const auto& [attributes, quarters] :
         {Case{"fill='0.5'", "00ff"}, Case{"fill='0.5' fillFrom='bottom'", "0ff0"}, Case{"fill='7'", "ffff"},
          Case{"fill='0.25' fillFrom='clockwise'", "f000"}, Case{"fill='0.75' fillFrom='anticlockwise'", "0fff"}}) {
        show("<Node><Rect size='400'/><Image " + attributes + "/></Node>");
        shoot();
        // The picture is white where filled, so the red channel alone tells filled from empty.
        EXPECT_EQ(
            (std::string{colorAt(100, 100)[0], colorAt(100, -100)[0], colorAt(-100, -100)[0], colorAt(-100, 100)[0]}),
            quarters)
            << attributes;
    }
}

TEST_F(RenderingTest, BordersKeepTheirWidthClipsCutAndDisabledButtonsLoseTheirColour) {
    write("frame.svg",
          R"(<svg viewBox="0 0 120 120" data-border="48 48 48 48"><rect width="120" height="120" fill="#ff0000"/>
        <rect x="40" y="40" width="40" height="40" fill="#00ff00"/></svg>)");
    Node& canvas = show(R"(<Node name="Clip"><Rect size="1080 200"/><ClipArea/>
        <Node name="B"><Rect size="800 400"/><Image sprite="frame"/><Button/></Node></Node>)");
    shoot();
    // The right edge is at 400, so this is 20 points in, within the 40 of red.
    EXPECT_EQ(colorAt(380, 0), "f00");
    // This is 60 points in from the right, past the border of 48, and so green. Were the frame
    // stretched as a whole, 60 of 800 points would be 9 of its 120 units, still red.
    EXPECT_EQ(colorAt(340, 90), "0f0");
    // The clip is 200 high and ends at 100, though the button reaches up to 200.
    EXPECT_EQ(colorAt(0, 110), "000");

    canvas.get<Button>("Clip/B").setInteractable(false);
    shoot();
    EXPECT_EQ(colorAt(0, 0), "555");
}

TEST_F(RenderingTest, TextFallsBackToChineseByGlyphAndIsOutlined) {
    // The first is a horizontal stroke, the second an upright one.
    Node& canvas = show("<Node name='T'><Text size='400' outline='24' outlineColor='#0000ff' "
                        "text='&lt;color=red>一&lt;/color>I'/></Node>");
    shoot();
    // The offsets count the markup too. The opening tag takes eleven characters, so the first
    // glyph starts at 11 and falls in the first range, and the upright one in the second.
    const std::vector<Box> boxes = {canvas.get<Text>("T").boxesOf(0, 12).at(0),
                                    canvas.get<Text>("T").boxesOf(12, 99).at(0)};
    // Walks 80 points either way through `from`, one pixel at a time, and lists the colours met.
    // Blends, which hold a '5', and repeats are left out, so the result does not depend on how
    // thick a stroke is.
    const auto crossing = [&](glm::ivec2 from, glm::ivec2 direction) {
        std::string seen;
        for (int step = -20; step <= 20; ++step) {
            const std::string color = colorAt(from.x + direction.x * step * 4, from.y + direction.y * step * 4);
            seen += color.find('5') == std::string::npos && !seen.ends_with(color + ' ') ? color + ' ' : "";
        }
        return seen;
    };
    EXPECT_EQ(crossing(boxes[0].centre(), {0, 1}), "000 00f f00 00f 000 ");
    // Only the end is compared, because to the left of this stroke stands the first glyph.
    EXPECT_TRUE(crossing(boxes[1].centre(), {1, 0}).ends_with("00f fff 00f 000 "));
    EXPECT_EQ(faults().count(), 0);
}

TEST_F(RenderingTest, TheSoftwareRendererDrawsAHugeTurnedPictureFromFarDownThePage) {
    write("blue.svg", "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='#0000ff'/></svg>");
    write("red.svg", "<svg viewBox='0 0 1 1' data-widest='64'><rect width='1' height='1' fill='#ff0000'/></svg>");
    Bitmap screen({1080, 1920});
    const desktop::SurfacePtr surface = desktop::viewAsSurface(screen);
    desktop::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()), m_fonts);
    DrawList& list = renderer.beginFrame({0, 0, 1080, 1920});
    // Twenty-four sizes of the blue picture, 502 down to 479 pixels wide, take up room in the
    // atlas before the red one is asked for, which puts the red one far down the page.
    for (int width = 502; width > 478; --width) {
        list.atlas().exact(loadSprite("blue"), static_cast<float>(width), SpriteForm::Whole);
    }
    list.drawSprite(loadSprite("red"), {{{540, 1900}, {1070, 960}, {540, 20}, {10, 960}}});
    renderer.endFrame();
    // SDL queues its drawing commands; without the flush the bitmap might be read before they have
    // run.
    SDL_RenderFlush(renderer.sdl());
    // All four lie inside the turned square, near its middle and towards its upper and lower
    // corners, so a missing part of it would show.
    for (const glm::ivec2 at : {glm::ivec2(300, 900), {800, 1000}, {500, 300}, {600, 1600}}) {
        EXPECT_EQ(screen.at(at.x, at.y).r, 255);
    }
}

/// Draws through the software renderer into a bitmap of `size` pixels, in which the screen fills `picture`.
struct SoftwareCanvas {
    SoftwareCanvas(Fonts& fonts, glm::ivec2 size)
        : screen(size), surface(desktop::viewAsSurface(screen)),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts) {}

    // The surface is a view of the bitmap's pixels and the renderer draws into the surface, so the
    // members must be built in this order and destroyed in the reverse.
    Bitmap screen;
    desktop::SurfacePtr surface;
    desktop::Renderer renderer;
};

TEST_F(RenderingTest, TheSoftwareRendererShowsASliverOfAPictureAndNotTheCornerOfTheAtlas) {
    // Two triangles that share an edge, and three of whose corners make an upright rectangle: the sliver of a
    // cloud that the window's top edge cuts off.
    write("blue.svg", "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='#0000ff'/></svg>");
    SoftwareCanvas canvas(m_fonts, {540, 960});
    DrawList& list = canvas.renderer.beginFrame({0, 0, 540, 960});
    // Asked for first, so that white is in the atlas before the blue picture. Pixels taken from
    // the wrong place then show red as well as blue.
    list.atlas().white();
    const AtlasRegion blue = list.atlas().exact(loadSprite("blue"), 64, SpriteForm::Whole);
    // Takes window pixels counted from the top and gives points counted from the bottom, two to a
    // pixel: (158, 129) becomes (316, 1662).
    const auto at = [](float x, float y, glm::vec2 uv) { return MeshVertex{{x * 2, 1920 - y * 2}, uv, Color(1)}; };
    list.drawPolygon(
        blue, std::array{at(158, 0, {0.6f, 0}), at(250, 127, {1, 1}), at(158, 129, {0.5f, 1}), at(153, 0, {0.5f, 0})});
    canvas.renderer.endFrame();
    SDL_RenderFlush(canvas.renderer.sdl());
    // The first two pixels are left of x 158, in the sliver; the third is in the wide triangle
    // beside it.
    for (const glm::ivec2 pixel : {glm::ivec2(155, 10), {157, 100}, {170, 60}}) {
        EXPECT_EQ(canvas.screen.at(pixel.x, pixel.y).r, 0) << pixel.x << ' ' << pixel.y;
        EXPECT_EQ(canvas.screen.at(pixel.x, pixel.y).b, 255) << pixel.x << ' ' << pixel.y;
    }
}

/// A field with a red and green sky, and a canvas on it without a backing of its own.
class WideWindowTest : public RenderingTest {
protected:
    // The sky blends red and green and has no blue, so a blue widget or a dark cover is easily
    // told from it.
    WideWindowTest() {
        instantiate(parseTemplate(R"(<Node><Node name="Eye" position="0 2 -10"><Camera/></Node>
            <Node><Sky><Stop at="-1" color="#ff0000"/><Stop at="30" color="#00ff00"/></Sky></Node></Node>)"));
    }

    /// Twice as wide as the screen, which stands in its middle at a quarter of a pixel to a point.
    /// The canvas is put away after the shot, unless it is to be kept.
    Bitmap shootWide(const std::string& nodes, bool putAway = true) {
        Node& canvas = instantiate(parseTemplate("<Node><Canvas/>" + nodes + "</Node>"));
        SoftwareCanvas wide(m_fonts, {540, 480});
        // The second rectangle is the screen's place in the window, pixels 135 to 405, which
        // leaves 135 on either side.
        m_application.draw(wide.renderer.beginFrame({0, 0, 540, 480}, {135, 0, 270, 480}));
        wide.renderer.endFrame();
        SDL_RenderFlush(wide.renderer.sdl());
        // An active canvas would be drawn in the next shot as well. A test that goes on to ask
        // which node is at a point needs it kept.
        canvas.setActive(!putAway);
        return std::move(wide.screen);
    }
};

TEST_F(WideWindowTest, AWideWindowShowsTheSkyBesideTheScreenAndItsWidgetsKeepToTheScreen) {
    const Bitmap wide =
        shootWide(R"(<Node name="Wide"><Rect size="3000 400"/><Image color="#0000ff"/><Button/></Node>)", false);
    // The widget is 3000 points or 750 pixels wide, more than the window, so only a cut at the
    // screen's edges keeps it off the sides. Row 100 is above the widget, row 240 runs through it.
    for (const int x : {5, 130, 410, 535}) {
        const Pixel side = wide.at(x, 100);
        EXPECT_TRUE(side.r + side.g > 200 && side.b < 30) << "the sky at " << x;
        EXPECT_LT(wide.at(x, 240).b, 30) << "the widget at " << x;
    }
    EXPECT_GT(wide.at(270, 240).b, 200);

    EXPECT_NE(nodeAt(kScreenBox.centre()), nullptr);
    // Both points are within the widget's own rectangle, -960 to 2040, but off the screen, so
    // touches there must not reach it.
    for (const float x : {-300.0f, 1400.0f}) {
        EXPECT_EQ(nodeAt({x, kScreenBox.centre().y}), nullptr) << x;
    }
}

/// What covers the whole screen darkens a wider window's sides too, and a colour or mask darkens them as it darkens the
/// screen, with no edge between them.
TEST_F(WideWindowTest, WhatCoversTheWholeScreenDarkensTheSidesTooAndASmallerOneDoesNot) {
    write("page.svg", "<svg viewBox='0 0 9 16'><rect width='9' height='16' fill='#0000ff'/></svg>");
    // Dark asks only that the sides are darkened. DarkAsTheScreen asks as well that they match the
    // screen across its edge, which a picture with a separate colour for its sides cannot promise.
    enum class Sides { Bright, Dark, DarkAsTheScreen };
    struct Case {
        const char* nodes;
        Sides sides;
    };
    // The bright cases each miss covering the screen in one way: too narrow, half filled, cut by a
    // clip, or a picture that names no colour for the sides. The hole of radius 1150 holds the
    // whole screen, whose corners are about 1102 from its centre.
    const Case cases[] = {
        {R"(<Node><Image color="#000000c0"/></Node>)", Sides::DarkAsTheScreen},
        {R"(<Node><Rect size="1200 2000"/><Image color="#000000"/></Node>)", Sides::DarkAsTheScreen},
        {R"(<Node><Spotlight color="#000000c0" radius="100"/></Node>)", Sides::DarkAsTheScreen},
        {R"(<Node><Image sprite="page" stretch="true" sides="#000000c0"/></Node>)", Sides::Dark},
        {R"(<Node><Rect size="1000 1920"/><Image color="#000000"/></Node>)", Sides::Bright},
        {R"(<Node><Rect size="1080 1920"/><Image color="#000000" fill="0.5"/></Node>)", Sides::Bright},
        {R"(<Node><Rect size="1080 400"/><ClipArea/><Node><Rect size="1080 1920"/><Image color="#000000"/></Node></Node>)",
         Sides::Bright},
        {R"(<Node><Rect size="1000 1920"/><Spotlight color="#000000c0" radius="100"/></Node>)", Sides::Bright},
        // Wide open, with the whole screen in its hole.
        {R"(<Node><Spotlight color="#000000c0" radius="1150"/></Node>)", Sides::Bright},
        {R"(<Node><Image sprite="page" stretch="true"/></Node>)", Sides::Bright},
        {R"(<Node><Rect size="1000 1920"/><Image sprite="page" stretch="true" sides="#000000c0"/></Node>)",
         Sides::Bright},
    };
    const auto brightness = [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b; };
    for (const Case& test : cases) {
        const Bitmap wide = shootWide(test.nodes);
        for (const glm::ivec2 side : {glm::ivec2(5, 100), {535, 100}, {5, 5}, {535, 475}}) {
            // The bare sky is brighter than 200. A cover of alpha c0 lets about a quarter through,
            // so 255 would fall to 63, and 120 lies well between the two.
            EXPECT_EQ(brightness(wide.at(side.x, side.y)) < 120, test.sides != Sides::Bright)
                << test.nodes << " at " << side.x << ' ' << side.y;
        }
        // Either side of the screen's edges, which are at 135 and 405 pixels.
        for (const auto& [outside, inside] : {std::pair{132, 138}, std::pair{408, 402}}) {
            if (test.sides == Sides::DarkAsTheScreen) {
                // The two pixels are six apart, so the sky itself may differ a little between
                // them.
                EXPECT_NEAR(brightness(wide.at(outside, 100)), brightness(wide.at(inside, 100)), 6)
                    << test.nodes << " at " << outside;
            }
        }
    }
}

// Stands in for both the rasteriser and the textures of an atlas. Pictures are really rendered, so
// their sizes are true, but the pixels are dropped and nothing needs a window. Every texture gets
// a new number.
struct CountingRasteriser : SvgRasteriser, Textures {
    Bitmap render(const std::string& document) override {
        ++renders;
        return real.render(document);
    }
    int create(glm::ivec2 /*size*/) override { return ++lastTexture; }
    void write(int /*texture*/, glm::ivec2 /*at*/, const Bitmap& /*bitmap*/) override {}
    void destroy(int /*texture*/) override {}

    desktop::SdlSvgRasteriser real;
    int renders = 0;
    int lastTexture = 0;
};

/// A mesh whose triangles share corners, some of them across the clip or out of it, gives the list what its triangles
/// drawn one at a time give: the same vertices, indices and batches, to the byte.
TEST_F(RenderingTest, AMeshDrawsAsItsTrianglesDrawnOneAtATime) {
    write("dot.svg", "<svg viewBox='0 0 10 10'><rect width='10' height='10'/></svg>");
    CountingRasteriser counter;
    Atlas atlas(counter, m_fonts, counter);
    // A grid of three by two cells, its corners tinted and placed from the bottom left, the last out of the clip.
    std::vector<MeshVertex> grid;
    // The left column, at x 100, is outside the clip that starts at 150, so the first cells are
    // cut by it. In the bottom row v is 1.2 and blue 1.1, to see that values beyond 1 come out
    // alike both ways.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const auto x = static_cast<float>(column);
            const auto y = static_cast<float>(row);
            grid.push_back({.position = {100 + 150 * x, 1500 + 140 * y + 9 * x},
                            .uv = {x / 3, 1.2f - y / 2},
                            .color = {0.2f * x, 1, 1.1f - 0.3f * y, 0.9f}});
        }
    }
    grid.back().position = {4000, -300};
    std::vector<int> cells;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            // Two triangles to a cell, sharing its diagonal. With four corners to a row the first
            // cell is 0, 1, 5 and 0, 5, 4.
            cells.insert(cells.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
        }
    }
    struct Case {
        const char* what;
        Sprite sprite;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {"a picture on shared corners", loadSprite("dot"), cells},
        {"plain colour on shared corners", Sprite(), cells},
        {"every three corners a triangle", loadSprite("dot"), {}},
    };
    const auto contents = [](const DrawList& list) {
        std::string bytes;
        const auto add = [&bytes](const auto& items) {
            bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
        };
        add(list.vertices());
        add(list.indices());
        add(list.batches());
        return bytes;
    };
    for (const Case& each : cases) {
        DrawList mesh(atlas);
        DrawList apart(atlas);
        // Both lists need the same scale, clip and first quad, since the comparison covers
        // everything in them.
        for (DrawList* list : {&mesh, &apart}) {
            list->begin(0.5f);
            list->setClip({{150, 1400}, {1000, 1900}});
            list->fillQuad({glm::vec2(0, 10), {10, 10}, {10, 0}, {0, 0}}, {1, 0, 0, 1});
        }
        mesh.drawMesh(each.sprite, 400, grid, each.indices);
        // The same request that the mesh stands for: 400 points at half a pixel each are 200
        // pixels. Without a sprite the triangles take the atlas's white.
        const AtlasRegion region =
            each.sprite ? atlas.atLeast(each.sprite, 400 * 0.5f, SpriteForm::Whole) : atlas.white();
        const std::size_t count = each.indices.empty() ? grid.size() : each.indices.size();
        const auto corner = [&](std::size_t i) { return grid[each.indices.empty() ? i : each.indices[i]]; };
        for (std::size_t i = 0; i + 2 < count; i += 3) {
            apart.drawPolygon(region, std::array{corner(i), corner(i + 1), corner(i + 2)});
        }
        // Two lists that had both dropped the mesh would be equal too; this rules that out.
        EXPECT_GT(mesh.vertices().size(), 12U) << each.what;
        EXPECT_TRUE(contents(mesh) == contents(apart)) << each.what;
    }
}

TEST_F(RenderingTest, ZoomingRasterisesAFewSizesAndStalePicturesGiveTheirMemoryBack) {
    write("dot.svg", "<svg viewBox='0 0 10 10'><rect width='1' height='1'/></svg>");
    const Sprite dot = loadSprite("dot");
    CountingRasteriser counter;
    Atlas atlas(counter, m_fonts, counter);
    for (int width = 100; width < 400; ++width) {
        atlas.beginFrame(0.5f);
        atlas.atLeast(dot, static_cast<float>(width), SpriteForm::Trimmed);
    }
    // Three hundred widths in three hundred frames, so most requests must be met by a picture
    // already there.
    EXPECT_LE(counter.renders, 5);

    counter.renders = 0;
    // Each frame adds a new picture of about 1000 pixels square. At four bytes a pixel all thirty
    // would take some 120 MB, far over the limit, so the old ones have to go.
    for (int width = 1000; width < 1030; ++width) {
        atlas.beginFrame(0.5f);
        EXPECT_LE(atlas.bytes(), 44U << 20);
        atlas.atLeast(dot, 200, SpriteForm::Trimmed);
        atlas.exact(dot, static_cast<float>(width), SpriteForm::Whole);
    }
    // Thirty renders are the thirty new widths alone. The small picture, asked for in every frame,
    // was never dropped and rendered again.
    EXPECT_EQ(counter.renders, 30) << "what every frame shows must stay";
}

TEST_F(RenderingTest, AFullPageMakesRoomWithoutTouchingWhatIsShown) {
    write("dot.svg", "<svg viewBox='0 0 10 10'><rect width='1' height='1'/></svg>");
    const Sprite dot = loadSprite("dot");
    CountingRasteriser counter;
    Atlas atlas(counter, m_fonts, counter);
    // Together these fill the page several times over. Each stays on the screen for ten frames.
    for (int frame = 0; frame < 300; ++frame) {
        atlas.beginFrame(0.5f);
        std::vector<AtlasRegion> shown{atlas.white()};
        // Each frame drops the narrowest width of the last one and adds one wider, so nine of its
        // ten pictures were on show just before.
        for (int width = 100 + frame; width < 110 + frame; ++width) {
            const AtlasRegion region = atlas.exact(dot, static_cast<float>(width), SpriteForm::Whole);
            for (const AtlasRegion& other : shown) {
                // One texture and no overlap: room is made within the page, and never at the cost
                // of a region handed out in this frame, the white one included.
                ASSERT_EQ(region.texture, other.texture);
                ASSERT_TRUE(region.uv.intersection(other.uv).empty());
            }
            shown.push_back(region);
        }
    }
    // Ten in the first frame and one in each of the 299 after it. One more would mean that a
    // picture still on show had been thrown out.
    EXPECT_EQ(counter.renders, 309);
}

} // namespace
