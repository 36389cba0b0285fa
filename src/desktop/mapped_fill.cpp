#include "desktop/mapped_fill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace desktop {
namespace {

// Channels are blended as pixman blends them, two at a time in a word, rounded alike, so that the pictures do not
// change with the path that drew them.
constexpr std::uint32_t kLowChannels = 0x00ff00ff;

/// Each channel times `alpha`, over 255, rounded.
[[gnu::always_inline]] inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t alpha) {
    const auto pair = [alpha](std::uint32_t two) {
        std::uint32_t product = two * alpha + 0x00800080;
        product += (product >> 8) & kLowChannels;
        return (product >> 8) & kLowChannels;
    };
    return pair(pixel & kLowChannels) | pair((pixel >> 8) & kLowChannels) << 8;
}

/// Each channel times the other's: two products in a word, each less than 65536, rounded at once.
[[gnu::always_inline]] inline std::uint32_t modulated(std::uint32_t pixel, std::uint32_t by) {
    const auto pair = [](std::uint32_t products) {
        products += 0x00800080;
        products += (products >> 8) & kLowChannels;
        return (products >> 8) & kLowChannels;
    };
    const auto channel = [](std::uint32_t word, int shift) { return (word >> shift) & 0xff; };
    const std::uint32_t blueAndRed = channel(pixel, 0) * channel(by, 0) | channel(pixel, 16) * channel(by, 16) << 16;
    const std::uint32_t greenAndAlpha = channel(pixel, 8) * channel(by, 8) | channel(pixel, 24) * channel(by, 24) << 16;
    return pair(blueAndRed) | pair(greenAndAlpha) << 8;
}

/// Each channel the sum, at most 255.
[[gnu::always_inline]] inline std::uint32_t added(std::uint32_t a, std::uint32_t b) {
    const auto pair = [](std::uint32_t one, std::uint32_t other) {
        std::uint32_t sum = one + other;
        sum |= 0x01000100 - ((sum >> 8) & kLowChannels);
        return sum & kLowChannels;
    };
    return pair(a & kLowChannels, b & kLowChannels) | pair((a >> 8) & kLowChannels, (b >> 8) & kLowChannels) << 8;
}

/// Rounded down, as `>>` rounds.
std::int64_t dividedDown(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

/// The steps `k` from 0 to `count` at which `start + k * step` lies from 0 to `limit`, in whole numbers.
std::pair<int, int> stepsWithin(std::int64_t start, std::int64_t step, std::int64_t limit, int count) {
    std::int64_t first = 0;
    std::int64_t end = count;
    if (step == 0) {
        end = start >= 0 && start < limit ? count : 0;
    } else if (step > 0) {
        first = -dividedDown(start, step);
        end = dividedDown(limit - 1 - start, step) + 1;
    } else {
        first = dividedDown(start - limit, -step) + 1;
        end = dividedDown(start, -step) + 1;
    }
    first = std::clamp<std::int64_t>(first, 0, count);
    return {static_cast<int>(first), static_cast<int>(std::clamp<std::int64_t>(end, first, count))};
}

/// From the first to past the last bit set from `first` to `end` in a row of a1 bits, a word at a time.
std::pair<int, int> setBits(const std::uint32_t* row, int first, int end) {
    while (first < end) {
        const std::uint32_t after = row[first >> 5] >> (first & 31);
        if (after != 0) {
            first = std::min(end, first + std::countr_zero(after));
            break;
        }
        first = (first | 31) + 1;
    }
    while (end > first) {
        const int last = end - 1;
        const std::uint32_t before = row[last >> 5] << (31 - (last & 31));
        if (before != 0) {
            end = std::max(first, end - std::countl_zero(before));
            break;
        }
        end = last & ~31;
    }
    return {first, std::max(first, end)};
}

/// The pixels of each row of a box whose places in the picture lie within the outline of its ink: the others fetch
/// clear texels. Along each of the outline's axes, a place in a row moves by the same from one pixel to the next, so
/// the pixels within the outline's two sides across that axis run from one place to another, which moves as much
/// from one row to the next.
class InkRows {
public:
    /// For a box whose first pixel's centre lies at (`u`, `v`) in a picture as large as `size`.
    InkRows(const InkOutline& ink, glm::ivec2 size, std::int64_t u, std::int64_t v,
            const pixman_transform_t& transform) {
        for (std::size_t i = 0; i < InkOutline::kAxes.size(); ++i) {
            const glm::ivec2 axis = InkOutline::kAxes.at(i);
            const auto along = [&](std::int64_t x, std::int64_t y) { return axis.x * x + axis.y * y; };
            // A side that lies on the picture's corners cuts nothing off that the picture's edges do not.
            if (ink.least.at(i) <=
                    std::min<std::int64_t>(along(size.x, 0), 0) + std::min<std::int64_t>(along(0, size.y), 0) &&
                ink.most.at(i) >=
                    std::max<std::int64_t>(along(size.x, 0), 0) + std::max<std::int64_t>(along(0, size.y), 0)) {
                continue;
            }
            const std::int64_t at = along(u, v);
            const std::int64_t down = along(transform.matrix[0][1], transform.matrix[1][1]);
            const std::int64_t across = along(transform.matrix[0][0], transform.matrix[1][0]);
            const std::int64_t least = std::int64_t{ink.least.at(i)} * pixman_fixed_1;
            const std::int64_t most = std::int64_t{ink.most.at(i)} * pixman_fixed_1;
            if (across == 0) {
                m_levels.at(m_levelCount++) = {at, down, least, most};
            } else {
                const auto scale = static_cast<double>(across);
                m_sides.at(m_sideCount++) = {static_cast<double>(least - at) / scale,
                                             static_cast<double>(most - at) / scale,
                                             -static_cast<double>(down) / scale};
            }
        }
    }

    /// Whether it leaves out any pixel of the picture.
    [[nodiscard]] bool cuts() const { return m_sideCount + m_levelCount > 0; }

    /// From the first to past the last of `count` pixels in the `row`th row of the box that may lie within: taken
    /// widely by a little, more than the rounding of the division can err by, so that none that does is left out.
    [[nodiscard]] std::pair<int, int> within(int row, int count) const {
        for (const Level& level : std::span(m_levels).first(m_levelCount)) {
            const std::int64_t at = level.at + level.down * row;
            if (at < level.least || at > level.most) {
                return {0, 0};
            }
        }
        double from = std::numeric_limits<double>::lowest();
        double to = std::numeric_limits<double>::max();
        for (const Side& side : std::span(m_sides).first(m_sideCount)) {
            const double one = side.least + side.down * row;
            const double other = side.most + side.down * row;
            from = std::max(from, std::min(one, other));
            to = std::min(to, std::max(one, other));
        }
        const auto limited = [count](double x) { return static_cast<int>(std::clamp(x, 0.0, double(count))); };
        return {limited(std::ceil(from - kLeeway)), limited(std::floor(to + kLeeway) + 1)};
    }

private:
    /// Pixels. In a canvas less than 2^15 pixels high, the terms are less than 2^47, where a double errs by 2^-6.
    static constexpr double kLeeway = 1.0 / 16;
    /// An axis across which the row moves: the pixels, counted from the row's first, that reach its least and most.
    struct Side {
        double least;
        double most;
        double down;
    };
    /// An axis along which the row does not move: where the row lies along it.
    struct Level {
        std::int64_t at;
        std::int64_t down;
        std::int64_t least;
        std::int64_t most;
    };
    std::array<Side, InkOutline::kAxes.size()> m_sides{};
    std::array<Level, InkOutline::kAxes.size()> m_levels{};
    std::size_t m_sideCount = 0;
    std::size_t m_levelCount = 0;
};

enum class Modulation {
    None,
    /// Alike in every channel, as a white picture fading has: two channels are scaled at a time.
    Even,
    Coloured,
};

/// The canvas's rows. One in XRGB8888 is blended as if it were ARGB8888: the alpha that it does not use stays unused.
struct Rows {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
};

/// A loop for each kind of fill, so that none asks in each pixel what kind it is.
template <Modulation kModulation, bool kMasked, bool kAdds>
void fillBox(const Rows& rows, const pixman_box32_t& box, const MappedFill& fill) {
    // In locals, which the pixels written cannot change.
    const std::uint32_t* const texels = fill.pixels;
    const auto stride = static_cast<std::size_t>(fill.stride);
    const std::uint32_t modulation = fill.modulation;
    const pixman_fixed_t alongX = fill.transform.matrix[0][0];
    const pixman_fixed_t alongY = fill.transform.matrix[1][0];
    const int count = box.x2 - box.x1;
    // The centre of the box's first pixel, where pixman begins; each row down adds the same, with no rounding.
    pixman_vector_t place{{pixman_int_to_fixed(box.x1) + pixman_fixed_1 / 2,
                           pixman_int_to_fixed(box.y1) + pixman_fixed_1 / 2, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&fill.transform, &place)) {
        return;
    }
    std::optional<InkRows> ink;
    if (fill.ink != nullptr) {
        ink.emplace(*fill.ink, fill.size, place.vector[0] - pixman_fixed_e, place.vector[1] - pixman_fixed_e,
                    fill.transform);
        if (!ink->cuts()) {
            ink.reset();
        }
    }
    for (int y = box.y1; y < box.y2; ++y) {
        // A place on the edge between two texels is counted to the one before it.
        const std::int64_t u =
            place.vector[0] - pixman_fixed_e + std::int64_t{fill.transform.matrix[0][1]} * (y - box.y1);
        const std::int64_t v =
            place.vector[1] - pixman_fixed_e + std::int64_t{fill.transform.matrix[1][1]} * (y - box.y1);
        // Only the pixels whose texels lie in the picture, and in the mask.
        auto [first, end] = stepsWithin(u, alongX, pixman_int_to_fixed(fill.size.x), count);
        const auto [top, bottom] = stepsWithin(v, alongY, pixman_int_to_fixed(fill.size.y), count);
        first = std::max(first, top);
        end = std::min(end, bottom);
        if (ink) {
            const auto [left, right] = ink->within(y - box.y1, count);
            first = std::max(first, left);
            end = std::min(end, right);
        }
        if constexpr (kMasked) {
            // A triangle's mask holds one unbroken run in each row, from its first bit set to its last.
            const std::uint32_t* maskRow = fill.mask + static_cast<std::ptrdiff_t>(y - fill.maskAt.y) * fill.maskStride;
            const int shift = box.x1 - fill.maskAt.x;
            std::tie(first, end) = setBits(maskRow, first + shift, end + shift);
            first -= shift;
            end -= shift;
        }
        std::uint32_t* to = rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.stride + box.x1;
        // Within the picture by the steps above, each place a whole texel's: no texel needs to be kept in it.
        auto along = static_cast<pixman_fixed_t>(u + std::int64_t{alongX} * first);
        auto down = static_cast<pixman_fixed_t>(v + std::int64_t{alongY} * first);
        for (int x = first; x < end; ++x, along += alongX, down += alongY) {
            const auto column = static_cast<unsigned>(pixman_fixed_to_int(along));
            const auto row = static_cast<unsigned>(pixman_fixed_to_int(down));
            std::uint32_t texel = texels[row * stride + column];
            // Clear, it stays clear when modulated and paints nothing. One that a modulation makes clear leaves the
            // canvas as it was too, blended.
            if (texel == 0) {
                continue;
            }
            if constexpr (kModulation == Modulation::Even) {
                texel = scaled(texel, modulation >> 24);
            } else if constexpr (kModulation == Modulation::Coloured) {
                texel = modulated(texel, modulation);
            }
            if constexpr (kAdds) {
                to[x] = added(to[x], texel);
            } else {
                // Premultiplied, no channel of a texel is more than its alpha, so the sum cannot overflow.
                const std::uint32_t alpha = texel >> 24;
                to[x] = alpha == 0xff ? texel : texel + scaled(to[x], 0xff - alpha);
            }
        }
    }
}

using BoxFill = void (*)(const Rows&, const pixman_box32_t&, const MappedFill&);

template <Modulation kModulation>
BoxFill boxFillFor(const MappedFill& fill) {
    if (fill.mask != nullptr) {
        return fill.adds ? fillBox<kModulation, true, true> : fillBox<kModulation, true, false>;
    }
    return fill.adds ? fillBox<kModulation, false, true> : fillBox<kModulation, false, false>;
}

BoxFill boxFillFor(const MappedFill& fill) {
    if (fill.modulation == 0xffffffff) {
        return boxFillFor<Modulation::None>(fill);
    }
    if (fill.modulation == (fill.modulation >> 24) * 0x01010101U) {
        return boxFillFor<Modulation::Even>(fill);
    }
    return boxFillFor<Modulation::Coloured>(fill);
}

} // namespace

InkOutline inkOutline(const std::uint32_t* pixels, int stride, glm::ivec2 size) {
    InkOutline outline;
    outline.least.fill(std::numeric_limits<int>::max());
    outline.most.fill(std::numeric_limits<int>::min());
    const auto shows = [](std::uint32_t texel) { return texel != 0; };
    for (int y = 0; y < size.y; ++y) {
        const std::span row(pixels + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(size.x));
        const auto left = std::ranges::find_if(row, shows);
        if (left == row.end()) {
            continue;
        }
        const auto right = std::ranges::find_if(row.rbegin(), row.rend(), shows);
        outline.empty = false;
        // Along an axis, a row's texels reach farthest at its first and last ink; a texel's square reaches from its
        // corner to one more along each of the axis's parts that is positive.
        for (const auto x : {left - row.begin(), row.rend() - right - 1}) {
            for (std::size_t i = 0; i < InkOutline::kAxes.size(); ++i) {
                const glm::ivec2 axis = InkOutline::kAxes.at(i);
                const int at = axis.x * static_cast<int>(x) + axis.y * y;
                outline.least.at(i) = std::min(outline.least.at(i), at + std::min(axis.x, 0) + std::min(axis.y, 0));
                outline.most.at(i) = std::max(outline.most.at(i), at + std::max(axis.x, 0) + std::max(axis.y, 0));
            }
        }
    }
    return outline;
}

bool canFillMapped(pixman_image_t* picture) {
    const pixman_format_code_t format = pixman_image_get_format(picture);
    return format == PIXMAN_a8r8g8b8 || format == PIXMAN_x8r8g8b8;
}

void fillMapped(pixman_image_t* picture, const pixman_region32_t* region, glm::ivec2 first, glm::ivec2 end,
                const MappedFill& fill) {
    const glm::ivec2 from = glm::max(first, glm::ivec2(0));
    const glm::ivec2 to = glm::min(end, glm::ivec2(pixman_image_get_width(picture), pixman_image_get_height(picture)));
    const pixman_box32_t area{from.x, from.y, to.x, to.y};
    if (area.x1 >= area.x2 || area.y1 >= area.y2 || fill.pixels == nullptr || fill.size.x <= 0 || fill.size.y <= 0) {
        return;
    }
    const Rows rows{pixman_image_get_data(picture), pixman_image_get_stride(picture) / 4};
    const BoxFill fillBox = boxFillFor(fill);
    if (region == nullptr) {
        fillBox(rows, area, fill);
        return;
    }
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(region), &count);
    const std::span all(boxes, static_cast<std::size_t>(count));
    // The boxes go down the picture in bands of rows: those above the area are passed over at once.
    const auto below = std::ranges::partition_point(all, [&](const pixman_box32_t& box) { return box.y2 <= area.y1; });
    for (const pixman_box32_t& box : std::span(below, all.end())) {
        if (box.y1 >= area.y2) {
            break;
        }
        const pixman_box32_t part{std::max(box.x1, area.x1), std::max(box.y1, area.y1), std::min(box.x2, area.x2),
                                  std::min(box.y2, area.y2)};
        if (part.x1 < part.x2 && part.y1 < part.y2) {
            fillBox(rows, part, fill);
        }
    }
}

} // namespace desktop
