#include "engine/ui/image.h"

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/widget_attributes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kIconShare = 0.66f;
/// Between these scales a widget keeps the pixels made for its resting size, so that a pop rasterises nothing.
constexpr float kLeastRestingScale = 0.6f;
constexpr float kMostRestingScale = 1.25f;
constexpr int kSpotlightSegments = 48;
constexpr float kSpotlightSoftness = 28;

/// Draws pieces of one picture in a widget's coordinates.
struct PicturePainter {
    DrawList& list;
    Placement placement;
    AtlasRegion region;
    Color color{1};

    /// `uv` has y down, so its `min` belongs to the top left corner.
    ConvexPolygon piece(const Box& box, const Box& uv) const {
        return ConvexPolygon(std::array<MeshVertex, 4>{{{{box.min.x, box.max.y}, uv.min, color},
                                                        {box.max, {uv.max.x, uv.min.y}, color},
                                                        {{box.max.x, box.min.y}, uv.max, color},
                                                        {box.min, {uv.min.x, uv.max.y}, color}}});
    }

    void draw(ConvexPolygon polygon) const {
        for (MeshVertex& corner : polygon.corners()) {
            corner.position = placement.toScreen(corner.position);
        }
        list.drawPolygon(region, polygon.corners(), Blend::Alpha);
    }

    /// The part of the polygon that a hand sweeps from twelve o'clock; `turn` is 1 for clockwise and -1 against.
    void drawSwept(const ConvexPolygon& polygon, glm::vec2 centre, float share, float turn) const {
        const float angle = share * 2 * kPi;
        const glm::vec2 behindHand(-std::cos(angle) * turn, std::sin(angle));
        const ConvexPolygon firstHalf = polygon.cut(centre, {turn, 0});
        draw(share < 0.5f ? firstHalf.cut(centre, behindHand) : firstHalf);
        if (share > 0.5f) {
            draw(polygon.cut(centre, {-turn, 0}).cut(centre, behindHand));
        }
    }
};

constexpr Box kWholePicture{{0, 0}, {1, 1}};

Box fitInside(const Box& box, glm::vec2 shape) {
    const glm::vec2 room = box.size() / shape;
    const glm::vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {box.centre() - half, box.centre() + half};
}

/// Whole pixels, so that an upright picture is not blurred between them.
Box snapToPixels(const Box& box, const Placement& placement, float pixelsPerPoint) {
    if (!placement.isPlain()) {
        return box;
    }
    const glm::vec2 min = glm::round((placement.origin + box.min) * pixelsPerPoint) / pixelsPerPoint - placement.origin;
    return {min, min + glm::max(glm::round(box.size() * pixelsPerPoint), 1.0f) / pixelsPerPoint};
}

AtlasRegion regionFor(DrawList& list, Sprite sprite, float width, const Placement& placement, bool grey) {
    const SpriteForm form = grey ? SpriteForm::Grey : SpriteForm::Whole;
    const float pixels = width * list.pixelsPerPoint();
    const float scale = placement.scale();
    return scale >= kLeastRestingScale && scale <= kMostRestingScale
               ? list.atlas().exact(sprite, pixels, form)
               : list.atlas().atLeast(sprite, pixels * scale, form);
}

Box filledPart(Box box, Fill from, float fill) {
    const glm::vec2 missing = box.size() * (1 - fill);
    box.max.x -= from == Fill::FromLeft ? missing.x : 0;
    box.min.x += from == Fill::FromRight ? missing.x : 0;
    box.max.y -= from == Fill::FromBottom ? missing.y : 0;
    box.min.y += from == Fill::FromTop ? missing.y : 0;
    return box;
}

/// Calls `visit(box, uv)` for the nine pieces. The borders give way where the box is too small for them.
template <class Visit>
void forEachSlice(Sprite sprite, const Box& box, float borderScale, Visit visit) {
    const Edges& border = sprite.border();
    const glm::vec2 scale = glm::min(glm::vec2(borderScale), box.size() / glm::max(border.total(), 1.0f));
    const glm::vec2 size = sprite.size();
    const std::array x{box.min.x, box.min.x + border.left * scale.x, box.max.x - border.right * scale.x, box.max.x};
    const std::array y{box.max.y, box.max.y - border.top * scale.y, box.min.y + border.bottom * scale.y, box.min.y};
    const std::array u{0.0f, border.left / size.x, 1 - border.right / size.x, 1.0f};
    const std::array v{0.0f, border.top / size.y, 1 - border.bottom / size.y, 1.0f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (const Box piece{{x[column], y[row + 1]}, {x[column + 1], y[row]}}; !piece.empty()) {
                visit(piece, Box{{u[column], v[row]}, {u[column + 1], v[row + 1]}});
            }
        }
    }
}

bool isOffScreen(const Box& box, const WidgetContext& context) {
    return box.empty() || context.placement.toScreen(box).intersection(context.clip).empty();
}

/// Whether the box, in the widget's coordinates, lies over the whole screen, and nothing clips it.
bool coversScreen(const Box& box, const WidgetContext& context) {
    return context.clip.contains(context.screen) && context.placement.toScreen(box).contains(context.screen);
}

/// All that the frame shows, in one colour.
void fillShown(DrawList& list, const WidgetContext& context, Color color) {
    const glm::vec2 from = context.placement.toLocal(list.shown().min);
    const glm::vec2 to = context.placement.toLocal(list.shown().max);
    const PicturePainter painter{list, context.placement, list.atlas().white(), context.shade(color)};
    list.setClip(list.shown());
    painter.draw(painter.piece({glm::min(from, to), glm::max(from, to)}, kWholePicture));
    list.setClip(context.clip);
}

/// What a wider or taller window shows beyond the screen, in one colour.
void dimSides(DrawList& list, const WidgetContext& context, Color color) {
    const Box& shown = list.shown();
    const Box& screen = context.screen;
    if (color.a <= 0 || screen.contains(shown)) {
        return;
    }
    const PicturePainter painter{list, {}, list.atlas().white(), context.shade(color)};
    const float left = screen.min.x;
    const float right = screen.max.x;
    list.setClip(shown);
    // Left and right of it, and below and above it in a taller window.
    for (const Box& side :
         {Box{shown.min, {left, shown.max.y}}, Box{{right, shown.min.y}, shown.max},
          Box{{left, shown.min.y}, {right, screen.min.y}}, Box{{left, screen.max.y}, {right, shown.max.y}}}) {
        if (!side.empty()) {
            painter.draw(painter.piece(side, kWholePicture));
        }
    }
    list.setClip(context.clip);
}

} // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Icon);
REGISTER_COMPONENT(Spotlight);

void Graphic::configure(Attributes& attributes) {
    m_color = attributes.color("color", m_color);
    m_margin = readEdges(attributes, "margin");
    m_blocksTaps = attributes.flag("blocksTaps", m_blocksTaps);
}

void Image::configure(Attributes& attributes) {
    Graphic::configure(attributes);
    m_plain = !attributes.has("sprite");
    m_sprite = readSprite(attributes, "sprite");
    setFill(attributes.number("fill", 1));
    m_fillFrom = attributes.choice("fillFrom",
                                   {{"left", Fill::FromLeft},
                                    {"right", Fill::FromRight},
                                    {"bottom", Fill::FromBottom},
                                    {"top", Fill::FromTop},
                                    {"clockwise", Fill::Clockwise},
                                    {"anticlockwise", Fill::Anticlockwise}},
                                   Fill::FromLeft);
    m_borderScale = attributes.number("borderScale", 1);
    m_stretch = attributes.flag("stretch");
    m_sides = attributes.color("sides", Color(0));
}

void Image::setSprite(Sprite sprite) {
    m_sprite = sprite;
    m_plain = false;
}

void Image::setFill(float fill) {
    m_fill = fill > 0 ? std::min(fill, 1.0f) : 0;
}

void Image::draw(DrawList& list, const WidgetContext& context) {
    Box box = m_margin.inset(context.box);
    if (m_color.a <= 0 || m_fill <= 0 || (!m_sprite && !m_plain) || isOffScreen(box, context)) {
        return;
    }
    // Over the whole screen a colour, such as the dim behind a window, covers a wider window's sides too, in one piece
    // so that no edge shows; a picture, such as a page, gives them its `sides` colour. Either way nothing beside it
    // stays bright.
    if (!m_sprite && m_fill >= 1 && coversScreen(box, context)) {
        fillShown(list, context, m_color);
        return;
    }
    const bool sliced = m_sprite && m_sprite.isSliced();
    if (m_sprite && !sliced && !m_stretch) {
        box = fitInside(box, m_sprite.size());
    }
    if (m_fill >= 1 && coversScreen(box, context)) {
        dimSides(list, context, m_sides);
    }
    box = snapToPixels(box, context.placement, list.pixelsPerPoint());

    PicturePainter painter{list, context.placement, {}, context.shade(m_color)};
    float borderScale = m_borderScale;
    if (m_sprite) {
        const glm::vec2 room = box.size() / glm::max(sliced ? m_sprite.border().total() : m_sprite.size(), 1.0f);
        borderScale = std::min({m_borderScale, room.x, room.y});
        const float scale = sliced ? borderScale : std::sqrt(room.x * room.y);
        const float width = sliced || m_stretch ? m_sprite.size().x * scale : box.size().x;
        painter.region = regionFor(list, m_sprite, width, context.placement, context.grey);
    } else {
        painter.region = list.atlas().white();
    }

    const bool swept = m_fill < 1 && (m_fillFrom == Fill::Clockwise || m_fillFrom == Fill::Anticlockwise);
    const auto drawPiece = [&](const Box& piece, const Box& uv) {
        if (swept) {
            painter.drawSwept(painter.piece(piece, uv), box.centre(), m_fill, m_fillFrom == Fill::Clockwise ? 1 : -1);
        } else {
            painter.draw(painter.piece(piece, uv));
        }
    };
    if (sliced) {
        // A sliced bar is made shorter rather than cut, so that it keeps its round end.
        forEachSlice(m_sprite, filledPart(box, m_fillFrom, m_fill), borderScale, drawPiece);
    } else {
        const Box part = filledPart(kWholePicture, m_fillFrom, m_fill);
        drawPiece({box.at(part.min), box.at(part.max)}, {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}});
    }
}

void Icon::configure(Attributes& attributes) {
    m_sprite = readSprite(attributes, "sprite");
    m_anchor = readPlace(attributes, "anchor", m_anchor);
    m_at = attributes.vec2("at");
    m_size = attributes.vec2("size");
    m_color = attributes.color("color");
}

void Icon::draw(DrawList& list, const WidgetContext& context) {
    const glm::vec2 room = context.box.size();
    const glm::vec2 size = m_size.x > 0 ? m_size : glm::vec2(std::min(room.x, room.y) * kIconShare);
    const glm::vec2 corner = context.box.at(m_anchor) + m_at - size * m_anchor;
    if (!m_sprite || isOffScreen({corner, corner + size}, context)) {
        return;
    }
    const Box box =
        snapToPixels(fitInside({corner, corner + size}, m_sprite.size()), context.placement, list.pixelsPerPoint());
    const AtlasRegion region = regionFor(list, m_sprite, box.size().x, context.placement, context.grey);
    const PicturePainter painter{list, context.placement, region, context.shade(m_color)};
    painter.draw(painter.piece(box, kWholePicture));
}

void Spotlight::configure(Attributes& attributes) {
    Graphic::configure(attributes);
    m_radius = attributes.number("radius");
}

void Spotlight::draw(DrawList& list, const WidgetContext& context) {
    const Color solid = m_color * context.tint;
    const Color clear(glm::vec3(solid), m_radius > 0 ? 0 : solid.a);
    const float inner = std::max(m_radius, 0.0f);
    const float soft = inner + kSpotlightSoftness;
    // Over the whole screen the mask darkens a wider window's sides too, unless the hole holds the whole screen, as
    // when the mask stands wide open: then it hides nothing beside the screen either.
    const bool overScreen = coversScreen(context.box, context);
    const auto inHole = [&](glm::vec2 point) { return glm::distance(point, m_centre) <= inner; };
    const Box& screen = context.screen;
    if (overScreen && inHole(screen.min) && inHole(screen.max) && inHole({screen.min.x, screen.max.y}) &&
        inHole({screen.max.x, screen.min.y})) {
        return;
    }
    const Box reach = overScreen ? list.shown() : context.clip.intersection(context.placement.toScreen(context.box));
    const float outer = soft + glm::distance(m_centre, reach.centre()) + glm::length(reach.size());
    const auto corner = [&](int segment, float radius, Color color) {
        const float angle = 2 * kPi * static_cast<float>(segment % kSpotlightSegments) / kSpotlightSegments;
        return MeshVertex{m_centre + radius * glm::vec2(std::cos(angle), std::sin(angle)), {}, color};
    };
    const AtlasRegion white = list.atlas().white();
    list.setClip(reach);
    for (int i = 0; i < kSpotlightSegments; ++i) {
        const MeshVertex first = corner(i, soft, solid);
        const MeshVertex second = corner(i + 1, soft, solid);
        list.drawPolygon(white, std::array{first, second, corner(i + 1, inner, clear), corner(i, inner, clear)});
        list.drawPolygon(white, std::array{first, second, corner(i + 1, outer, solid), corner(i, outer, solid)});
    }
    list.setClip(context.clip);
}

} // namespace engine
