#include "engine/ui/Image.h"

#include "base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/CanvasPainter.h"
#include "engine/ui/draw/UiAtlas.h"

namespace tw {
namespace {

/// From this many pixels on, filling without a texture saves more than the draw of its own costs.
constexpr float kLeastFlatPixels = 300 * 300;

Vec2 wholePixels(Vec2 pixels) {
    return Vec2::max(Vec2::one(), {std::round(pixels.x), std::round(pixels.y)});
}

Rect centered(const Rect& area, Vec2 size) {
    return {area.center() - size / 2, size};
}

Vec2 fitted(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

/// A sweep wider than a half turn is not convex, so it is taken as two.
std::vector<std::vector<HalfPlane>> sweptAreas(const Rect& area, float amount, float side) {
    const float angle = amount * 2 * math::kPi;
    const Vec2 edge = Vec2(side * std::sin(angle), std::cos(angle)) * area.size();
    const HalfPlane firstHalf{area.center(), {side, 0}};
    const HalfPlane secondHalf{area.center(), {-side, 0}};
    const HalfPlane beforeEdge{area.center(), Vec2(-edge.y, edge.x) * side};
    if (amount <= 0.5f) {
        return {{firstHalf, beforeEdge}};
    }
    return {{firstHalf}, {secondHalf, beforeEdge}};
}

std::vector<std::vector<HalfPlane>> filledAreas(const Rect& area, FillMethod method, float amount) {
    switch (method) {
    case FillMethod::FromLeft:
        return {{HalfPlane{area.pointAt({amount, 0}), {-1, 0}}}};
    case FillMethod::FromRight:
        return {{HalfPlane{area.pointAt({1 - amount, 0}), {1, 0}}}};
    case FillMethod::FromBottom:
        return {{HalfPlane{area.pointAt({0, amount}), {0, -1}}}};
    case FillMethod::FromTop:
        return {{HalfPlane{area.pointAt({0, 1 - amount}), {0, 1}}}};
    default:
        return sweptAreas(area, amount, method == FillMethod::Clockwise ? 1 : -1);
    }
}

/// The ellipse inscribed in the area, as a polygon fine enough that its corners do not show at a portrait's size.
std::vector<HalfPlane> inscribedEllipse(const Rect& area) {
    static constexpr int kSides = 48;
    std::vector<HalfPlane> planes;
    planes.reserve(kSides);
    const Vec2 radii = area.size() / 2;
    for (int side = 0; side < kSides; ++side) {
        const float angle = float(side) * 2 * math::kPi / kSides;
        const Vec2 outward(std::cos(angle), std::sin(angle));
        // The tangent of the ellipse at that point: its normal is the circle's, squeezed by the other radius.
        planes.push_back({area.center() + outward * radii, -Vec2(outward.x * radii.y, outward.y * radii.x)});
    }
    return planes;
}

/// Where the three slices along one axis begin and end, on the screen and in the picture.
struct Slices {
    std::array<float, 4> positions;
    std::array<float, 4> uvs;
};

Slices slicesOf(float start, float length, Vec2 borderPixels, float pixels, float pixelsPerUnit) {
    const Vec2 borders = borderPixels / pixelsPerUnit;
    const float squeeze = std::min(1.0f, length / std::max(borders.x + borders.y, 1e-3f));
    return {{start, start + borders.x * squeeze, start + length - borders.y * squeeze, start + length},
            {0, borderPixels.x / pixels, 1 - borderPixels.y / pixels, 1}};
}

} // namespace

TW_ENUM_VALUES(FillMethod, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);
TW_FIELDS(Image, _sprite, _preserveAspect, _sliced, _borderScale, _fillMethod, _fillAmount, _round);

void Image::setSprite(Ptr<Sprite> sprite) {
    if (std::exchange(_sprite, sprite) != sprite) {
        markMeshAndLayoutDirty();
    }
}

void Image::setPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    markMeshDirty();
}

void Image::setFillMethod(FillMethod method) {
    _fillMethod = method;
    markMeshDirty();
}

void Image::setFillAmount(float amount) {
    const float clamped = std::isnan(amount) ? 0 : math::clamp01(amount);
    if (std::exchange(_fillAmount, clamped) != clamped) {
        markMeshDirty();
    }
}

void Image::setRound(bool round) {
    if (std::exchange(_round, round) != round) {
        markMeshDirty();
    }
}

void Image::setNativeSize() {
    if (_sprite) {
        rectTransform()->setSize(_sprite->size());
    }
}

LayoutSizes Image::layoutSizes(int axis) const {
    if (!_sprite) {
        return {};
    }
    const bool stretches = _sliced && _sprite->border() != Insets();
    return {.preferred = stretches ? _sprite->border().total()[axis] * _borderScale : _sprite->size()[axis]};
}

bool Image::prepareScaled(float scale) {
    const Ref<Canvas> canvas = this->canvas();
    const Rect area = rectTransform()->rect();
    if (area.empty() || !canvas || canvas->rootCanvas()->mode() == CanvasMode::World) {
        return false;
    }
    // As the painter reckons it; the pictures stay in the sprite's and the atlas's keeping, the mesh is thrown away.
    UiMesh scratch;
    scratch.begin(area);
    buildMesh(scratch, {area.size(), canvas->rootCanvas()->scaleFactor() * CanvasPainter::steppedScale(scale)});
    return true;
}

TextureRegion Image::picture(Vec2 pixels) const {
    const Vec2 size = Vec2::min(pixels, _sprite->largestRaster());
    // A material of its own expects straight alpha and, unless its shader says otherwise, texture coordinates from 0 to
    // 1, as for a mask laid over the sprite.
    if (material()) {
        if (material()->shader()->takesPagedPictures()) {
            return UiAtlas::instance().straightSprite(*_sprite, int(size.x), int(size.y));
        }
        return {_sprite->texture(int(size.x), int(size.y))};
    }
    return UiAtlas::instance().sprite(*_sprite, int(size.x), int(size.y));
}

void Image::buildMesh(UiMesh& mesh, const RasterScale& scale) {
    Rect area = rectTransform()->rect();
    if (area.empty() || (_fillMethod != FillMethod::None && _fillAmount <= 0)) {
        return;
    }
    if (!_sprite) {
        addPlain(mesh, area, scale);
    } else if (_sliced && _sprite->border() != Insets()) {
        addSliced(mesh, area, scale);
    } else if (_preserveAspect) {
        area = centered(area, fitted(_sprite->size(), area.size()));
        addSimple(mesh, area, {fitted(_sprite->size(), scale.size), scale.pixelsPerUnit});
    } else {
        addSimple(mesh, area, scale);
    }
    if (_fillMethod != FillMethod::None && _fillAmount < 1) {
        mesh.keepInside(filledAreas(area, _fillMethod, _fillAmount));
    }
    if (_round) {
        mesh.keepInside({inscribedEllipse(area)});
    }
}

void Image::addStretched(UiMesh& mesh, const Rect& area, const TextureRegion& region, const RasterScale& scale) const {
    const Vec2 pixels = area.size() * scale.pixelsPerUnit;
    const bool mayBeFlat = !material() && pixels.x * pixels.y >= kLeastFlatPixels;
    const std::optional<Color32> texel = mayBeFlat ? region.uniformTexel() : std::nullopt;
    if (!texel) {
        mesh.add(area, region, color());
    } else if (const Color premultiplied = *texel; premultiplied.a > 0) {
        mesh.add(area, {}, (premultiplied * (1 / premultiplied.a)).withAlpha(premultiplied.a) * color());
    }
}

void Image::addPlain(UiMesh& mesh, const Rect& area, const RasterScale& scale) const {
    // A hairline keeps one pixel, or snapping would make it come and go.
    const Vec2 size = Vec2::max(area.size(), Vec2::one() / scale.pixelsPerUnit);
    const TextureRegion white = material() ? TextureRegion{Texture::white()} : UiAtlas::instance().white();
    addStretched(mesh, centered(area, size), white, scale);
}

void Image::addSimple(UiMesh& mesh, const Rect& area, const RasterScale& scale) const {
    const Vec2 pixels = wholePixels(scale.size * scale.pixelsPerUnit);
    const bool texelForPixel = area.size() == scale.size;
    mesh.add(texelForPixel ? centered(area, pixels / scale.pixelsPerUnit) : area, picture(pixels), color());
}

void Image::addSliced(UiMesh& mesh, const Rect& area, const RasterScale& scale) const {
    const Insets border = _sprite->border();
    // In a rectangle too small for the borders, the whole sprite shrinks so that round corners stay round.
    const Vec2 roomForBorders = scale.size / Vec2::max(border.total(), Vec2::one());
    const float zoom = std::min({_borderScale, roomForBorders.x, roomForBorders.y});
    const Vec2 pixels = wholePixels(_sprite->size() * (zoom * scale.pixelsPerUnit));
    const TextureRegion region = picture(pixels);

    const auto slices = [&](int axis, float before, float after) {
        const float toPixels = pixels[axis] / _sprite->size()[axis];
        const Vec2 borderPixels(std::round(before * toPixels), std::round(after * toPixels));
        return slicesOf(area.min()[axis], area.size()[axis], borderPixels, pixels[axis], scale.pixelsPerUnit);
    };
    const Slices x = slices(0, border.left, border.right);
    const Slices y = slices(1, border.bottom, border.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect uv = Rect::fromMinMax(region.uv.pointAt({x.uvs[column], y.uvs[row]}),
                                             region.uv.pointAt({x.uvs[column + 1], y.uvs[row + 1]}));
            const Rect piece = Rect::fromMinMax({x.positions[column], y.positions[row]},
                                                {x.positions[column + 1], y.positions[row + 1]});
            addStretched(mesh, piece, {region.texture, uv}, scale);
        }
    }
}

} // namespace tw
