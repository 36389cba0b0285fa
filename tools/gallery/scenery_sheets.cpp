/*
 * Photographs each of four sceneries from the same six camera views. It writes the yaw, pitch and
 * distance straight into the live camera's orbit, runs a frame and adds the picture. The sheet has
 * as many columns as there are views, so each scenery has a row to itself.
 */
#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/field/field_visual.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "gallery/stage.h"
#include "game/frame/scene/touch_move.h"

#include <fmt/format.h>

#include <array>

namespace gallery {

void drawSceneries(const Request& request) {
    constexpr int kSceneries = 4;
    // The ends of the zoom.
    constexpr float kNearest = 9;
    constexpr float kFarthest = 14;
    Stage stage;
    game::CameraOrbit& orbit = engine::Camera::main()->node().get<game::TouchMove>().orbit;
    struct View {
        float yaw;
        float pitch;
        float distance;
    };
    // Copies the orbit's starting values before the loop overwrites them, so the first column
    // shows the camera's initial view for each scenery.
    const std::array views{View{orbit.m_fXRot, orbit.m_fYRot, orbit.m_fDistance},
                           View{60, orbit.m_fYMinLimit, kNearest},
                           View{120, orbit.m_fYMinLimit, kFarthest},
                           View{180, orbit.m_fYMaxLimit, kNearest},
                           View{240, orbit.m_fYMaxLimit, kFarthest},
                           View{300, orbit.m_fYRot, kFarthest}};

    ContactSheet sheet(stage.driver(), request.name, {.cellWidth = 320, .columns = views.size(), .rows = 2});
    for (int scenery = 0; scenery < kSceneries; ++scenery) {
        // Stage counts from 0 and this moves on first, so with four sceneries the rows show 1, 2,
        // 3 and then 0.
        stage.nextScenery();
        for (const View& view : views) {
            orbit.m_fXRot = view.yaw;
            orbit.m_fYRot = view.pitch;
            orbit.m_fDistance = view.distance;
            stage.driver().frame();
            sheet.add(fmt::format("yaw {} pitch {} distance {}", view.yaw, view.pitch, view.distance),
                      engine::kScreenBox, engine::drawField);
        }
    }
}

} // namespace gallery
