#include "desktop/frame_pace.h"
#include "desktop/software_frame.h"
#include "engine/field/scenery.h"
#include "engine/time/clock.h"
#include "game/frame/scene/scenes_buffer.h"
#include "support/game_test.h"
#include "support/party_patch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using desktop::FramePace;

std::string drawings(FramePace& pace, bool watched, int frames) {
    pace.setWatched(watched);
    std::string drawn;
    for (int frame = 0; frame < frames; ++frame) {
        drawn += pace.drawsThisFrame() ? 'x' : '.';
    }
    return drawn;
}

TEST(FramePace, DrawsEveryFrameWhileWatchedAndEveryFifthBehindOtherWindows) {
    FramePace pace;
    EXPECT_EQ(drawings(pace, false, 11), "x....x....x");
    EXPECT_EQ(drawings(pace, true, 3), "xxx");
    EXPECT_EQ(drawings(pace, false, 6), "....x.");
    // Looking at it again brings the full rate back at once.
    EXPECT_EQ(drawings(pace, true, 2), "xx");
}

/// When the frames start in their first `seconds` if each takes `work(frame)`, paced as the window paces them.
std::vector<double> frameStarts(const std::function<double(int)>& work, double seconds) {
    std::vector<double> starts;
    double due = 0;
    double now = 0;
    for (int frame = 0; now < seconds; ++frame) {
        starts.push_back(now);
        now += work(frame);
        due = FramePace::nextFrameDue(due, now);
        now = std::max(now, due);
    }
    return starts;
}

TEST(FramePace, AFrameThatRunsLateCostsNoFrameAndAStallIsNotMadeUp) {
    constexpr double kFrame = FramePace::kFrameSeconds;
    const auto count = [](const std::vector<double>& starts, double from, double to) {
        return std::ranges::count_if(starts, [&](double start) { return start >= from && start < to - kFrame / 2; });
    };
    const std::vector<double> steady = frameStarts([](int) { return 0.004; }, 2);
    EXPECT_EQ(count(steady, 0, 1), 60);
    // Every 20th frame takes half as long again as a frame: the next starts at once, and the count holds.
    const std::vector<double> late = frameStarts([](int frame) { return frame % 20 == 19 ? 0.025 : 0.004; }, 2);
    EXPECT_EQ(count(late, 0, 1), 60);
    EXPECT_EQ(count(late, 1, 2), 60);
    // Half a second lost at the 10th frame: the frames go on from where the stall ends, at the usual pace.
    const std::vector<double> stalled = frameStarts([](int frame) { return frame == 9 ? 0.5 : 0.004; }, 2);
    const double resumed = stalled[10];
    EXPECT_NEAR(resumed, 9 * kFrame + 0.5, 1e-9);
    EXPECT_EQ(count(stalled, resumed, resumed + 0.5), 30);
}

using FramePaceGame = support::GameTest;

/// The first triangles of a drawing: the sky, the clouds and the hills.
std::vector<engine::DrawList::Vertex> scenery(const engine::DrawList& list) {
    constexpr std::size_t kVertices = 200;
    const std::vector<engine::DrawList::Vertex>& all = list.vertices();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(kVertices, all.size()))};
}

bool sameScenery(const std::vector<engine::DrawList::Vertex>& one, const std::vector<engine::DrawList::Vertex>& other) {
    return std::ranges::equal(one, other, [](const engine::DrawList::Vertex& a, const engine::DrawList::Vertex& b) {
        return a.position == b.position && a.color == b.color && a.uv == b.uv;
    });
}

/// The game steps at every frame whether or not the frame is drawn, by the same time, so drawing less changes nothing
/// in the game. The drifting clouds, which a renderer must paint anew when they move, move as often per drawing.
TEST_F(FramePaceGame, TheSamePlayGivesTheSameStateWhateverTheFrameRate) {
    struct Run {
        std::string state;
        double gameTime = 0;
        int drawn = 0;
        int sceneryChanges = 0;
    };
    const auto play = [&](bool watched) {
        playtest::Driver& game = start({.statePatch = support::partyPatch({101, 102, 103})});
        FramePace pace;
        pace.setWatched(watched);
        Run run;
        std::vector<engine::DrawList::Vertex> lastScenery;
        for (int frame = 0; frame < 20 * playtest::Driver::kFramesPerSecond; ++frame) {
            // As the window's loop plays a frame.
            if (pace.play(game.application(), 1.0 / playtest::Driver::kFramesPerSecond, [&] {
                    game.photograph(90, [&](engine::DrawList& list) {
                        game.application().draw(list);
                        std::vector<engine::DrawList::Vertex> shown = scenery(list);
                        run.sceneryChanges += !lastScenery.empty() && !sameScenery(shown, lastScenery);
                        lastScenery = std::move(shown);
                    });
                })) {
                ++run.drawn;
            }
        }
        run.gameTime = engine::time().preciseNow();
        run.state = game.state();
        stop();
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        return run;
    };
    const Run focused = play(true);
    const Run behind = play(false);
    EXPECT_EQ(focused.drawn, 1200);
    EXPECT_EQ(behind.drawn, 240);
    EXPECT_EQ(behind.gameTime, focused.gameTime);
    // At the clouds' own pace, in drawings.
    constexpr int kSteps = engine::CloudSteps::kDrawingsPerStep;
    EXPECT_NEAR(focused.sceneryChanges, focused.drawn / kSteps, 10);
    EXPECT_NEAR(behind.sceneryChanges, behind.drawn / kSteps, 4);
    EXPECT_EQ(behind.state, focused.state);
}

/// The clouds step once in so many drawings, but a drawing still shows them where they are by then, however long ago
/// they were last drawn, as a screenshot minutes after the last may be, and once their scenery comes round again.
TEST_F(FramePaceGame, TheCloudsAreDrawnWhereTheyAreWhateverWasDrawnBefore) {
    const auto photographed = [](playtest::Driver& game) {
        std::vector<engine::DrawList::Vertex> shown;
        game.photograph(90, [&](engine::DrawList& list) {
            game.application().draw(list);
            shown = scenery(list);
        });
        return shown;
    };
    struct Case {
        const char* what;
        std::function<void(playtest::Driver&)> between;
    };
    const Case cases[] = {
        {"five seconds later", [](playtest::Driver& game) { game.wait(5); }},
        {"the scenery shown again",
         [](playtest::Driver& game) {
             game.wait(0.5);
             game::ScenesBuffer::SetScenes(1);
             game.frame();
             game::ScenesBuffer::SetScenes(0);
             game.frame();
         }},
    };
    for (const Case& c : cases) {
        const auto cloudsAfter = [&](bool drawnBefore) {
            playtest::Driver& game = start();
            if (drawnBefore) {
                photographed(game);
            }
            c.between(game);
            return photographed(game);
        };
        EXPECT_TRUE(sameScenery(cloudsAfter(true), cloudsAfter(false))) << c.what;
    }
}

desktop::SoftwareFrame::Vertex at(float x, float y, float u = 0) {
    return {.position = {x, y}, .color = {255, 255, 255, 255}, .uv = {u, 0}};
}

/// Two runs of two triangles each; `change` alters the frame.
desktop::SoftwareFrame
frameWith(const std::function<void(std::vector<desktop::SoftwareFrame::Vertex>&, int&)>& change) {
    std::vector quad{at(0, 0), at(10, 0), at(10, 10), at(0, 10)};
    int secondTexture = 2;
    change(quad, secondTexture);
    desktop::SoftwareFrame frame;
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    frame.add(1, engine::Blend::Alpha, quad, indices);
    frame.add(secondTexture, engine::Blend::Alpha, quad, indices);
    return frame;
}

TEST(SoftwareFrame, SharesTheLeadingTrianglesThatMatchAndCutsThemBackToWholeRuns) {
    using Vertices = std::vector<desktop::SoftwareFrame::Vertex>;
    const desktop::SoftwareFrame usual = frameWith([](Vertices&, int&) {});
    struct Case {
        const char* what;
        std::function<void(Vertices&, int&)> change;
        std::size_t shared;
    };
    const Case cases[] = {
        {"the same", [](Vertices&, int&) {}, 4},
        {"a corner of the first triangle moved", [](Vertices& quad, int&) { quad[1].position.x = 11; }, 0},
        {"a corner of the second triangle moved", [](Vertices& quad, int&) { quad[3].position.y = 9; }, 1},
        {"another colour", [](Vertices& quad, int&) { quad[3].color[0] = 0; }, 1},
        {"a place in the texture a sliver away", [](Vertices& quad, int&) { quad[0].uv.x = 1e-5f; }, 4},
        {"a place in the texture a texel away", [](Vertices& quad, int&) { quad[0].uv.x = 1 / 4096.0f; }, 0},
        {"the second run in another texture", [](Vertices&, int& texture) { texture = 3; }, 2},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(frameWith(test.change).sharedTriangles(usual), test.shared) << test.what;
    }
    EXPECT_EQ(usual.inWholeRuns(3), 2);
    EXPECT_EQ(usual.inWholeRuns(1), 1);
    EXPECT_EQ(usual.leading(3).triangles(), 3);
    EXPECT_EQ(usual.leading(3).sharedTriangles(usual), 3);
    EXPECT_DOUBLE_EQ(usual.area(3), 150);
    // Counted back from the end of the first run, or of both.
    EXPECT_EQ(frameWith([](Vertices& quad, int&) { quad[1].position.x = 11; }).sharedBefore(usual, 2), 1);
    EXPECT_EQ(frameWith([](Vertices& quad, int&) { quad[3].position.y = 9; }).sharedBefore(usual, 4), 0);
    EXPECT_EQ(frameWith([](Vertices& quad, int&) { quad[3].position.y = 9; }).sharedBefore(usual, 3), 1);
    EXPECT_EQ(usual.sharedBefore(usual, 4), 4);
    EXPECT_EQ(usual.sharedBefore(usual.leading(3), 4), 0);
    // The quad reads only from the texture's left edge.
    EXPECT_TRUE(usual.reads(1, {{0, 0}, {0.1f, 0.1f}}));
    EXPECT_FALSE(usual.reads(1, {{0.2f, 0}, {0.3f, 0.1f}}));
    EXPECT_FALSE(usual.reads(3, {{0, 0}, {1, 1}}));
    EXPECT_FALSE(usual.addsFrom(0));
    EXPECT_TRUE(usual.leading(2).uses(1));
    EXPECT_FALSE(usual.leading(2).uses(2));
}

} // namespace
