#include "desktop/mapped_fill.h"

#include <algorithm>
#include <bit>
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
    const auto lastColumn = static_cast<unsigned>(fill.size.x - 1);
    const auto lastRow = static_cast<unsigned>(fill.size.y - 1);
    const int count = box.x2 - box.x1;
    // The centre of the box's first pixel, where pixman begins; each row down adds the same, with no rounding.
    pixman_vector_t place{{pixman_int_to_fixed(box.x1) + pixman_fixed_1 / 2,
                           pixman_int_to_fixed(box.y1) + pixman_fixed_1 / 2, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&fill.transform, &place)) {
        return;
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
        const std::uint32_t* maskRow = nullptr;
        if constexpr (kMasked) {
            maskRow = fill.mask + static_cast<std::ptrdiff_t>(y - fill.maskAt.y) * fill.maskStride;
            const int shift = box.x1 - fill.maskAt.x;
            std::tie(first, end) = setBits(maskRow, first + shift, end + shift);
            first -= shift;
            end -= shift;
        }
        std::uint32_t* to = rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.stride + box.x1;
        // Within the picture by the steps above: taking the least of the place and the edge only keeps a transform
        // too large for whole numbers from reading beside it.
        auto along = static_cast<pixman_fixed_t>(u + std::int64_t{alongX} * first);
        auto down = static_cast<pixman_fixed_t>(v + std::int64_t{alongY} * first);
        for (int x = first; x < end; ++x, along += alongX, down += alongY) {
            if constexpr (kMasked) {
                const int bit = x + box.x1 - fill.maskAt.x;
                if (((maskRow[bit >> 5] >> (bit & 31)) & 1) == 0) {
                    continue;
                }
            }
            const unsigned column = std::min(static_cast<unsigned>(pixman_fixed_to_int(along)), lastColumn);
            const unsigned row = std::min(static_cast<unsigned>(pixman_fixed_to_int(down)), lastRow);
            std::uint32_t texel = texels[row * stride + column];
            if constexpr (kModulation == Modulation::Even) {
                texel = scaled(texel, modulation >> 24);
            } else if constexpr (kModulation == Modulation::Coloured) {
                texel = modulated(texel, modulation);
            }
            if (texel == 0) {
                continue;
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
