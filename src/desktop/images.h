// Reading SVG and writing PNG.
#pragma once

#include "engine/draw/rasteriser.h"

#include <string>

namespace desktop {

class SdlSvgRasteriser : public engine::SvgRasteriser {
public:
    engine::Bitmap render(const std::string& document) override;
};

/// Throws if the file cannot be written.
void writePng(engine::Bitmap bitmap, const std::string& file);

} // namespace desktop
