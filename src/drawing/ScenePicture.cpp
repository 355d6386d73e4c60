#include "drawing/ScenePicture.h"

#include "drawing/ObjectKinds.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// Room left around the objects for half the widest pen and the pixel that
// thin lines are snapped into.
double MarginPixels(const ObjectStore& store, double scale) {
    double widest = 1.0;
    store.ForEach([&](const DrawObject& o) {
        const Pen& pen = o.Style().pen;
        if (pen.style != PenStyle::Clear) widest = std::max(widest, pen.width * scale);
    });
    return std::ceil(widest / 2.0) + 1.0;
}

// What an object covers in the world, its printed label included: a
// dimension line writes its distance beside the measuring line, outside the
// two points that make its extent.
std::optional<IRect> Covers(const DrawObject& o, double scale) {
    std::optional<IRect> b = o.Bounds();
    if (!b || o.Kind() != ObjectKind::DimensionLine) return b;
    const auto& d = static_cast<const DimensionLineObject&>(o);
    const std::string text = d.Text();
    if (text.empty()) return b;
    const int h = d.Style().font.height;
    const int w = static_cast<int>(
        std::lround(0.6 * h * static_cast<double>(text.size()) + 8.0 / std::max(scale, 1e-9)));
    if (d.Orientation() == DimensionOrientation::Horizontal)
        b->maxY += h;
    else
        b->maxX += w;
    return b;
}

} // namespace

std::shared_ptr<ScenePicture> ScenePicture::CopyMarked(const Drawbox& canvas) {
    const ObjectStore* source = canvas.DataModule();
    if (!source) return nullptr;
    auto picture = std::make_shared<ScenePicture>(Token{});
    picture->store_.CopyFrom(*source, [](const DrawObject& o) {
        return o.Marked() && o.IsShown() && o.Kind() != ObjectKind::Ruler;
    });
    const double scale = canvas.Scale();
    std::optional<IRect> extent;
    picture->store_.ForEach([&](const DrawObject& o) {
        if (const auto b = Covers(o, scale)) extent = extent ? extent->United(*b) : *b;
    });
    if (!extent) return nullptr;

    const int margin = static_cast<int>(std::ceil(MarginPixels(picture->store_, scale) / scale));
    const IRect frame{extent->minX - margin, extent->minY - margin, extent->maxX + margin,
                      extent->maxY + margin};
    const int width = static_cast<int>(std::ceil(frame.Width() * scale));
    const int height = static_cast<int>(std::ceil(frame.Height() * scale));
    picture->Place(frame, canvas.ZoomFactor(), width, height);
    return picture;
}

void ScenePicture::UseFrameOf(const ScenePicture& other) {
    Place(other.frame_, other.box_.ZoomFactor(), other.width_, other.height_);
}

void ScenePicture::Place(const IRect& frame, double zoomFactor, int width, int height) {
    frame_ = frame;
    width_ = width;
    height_ = height;
    box_.SetGridVisible(false);
    box_.SetViewportSize(width, height);
    box_.SetZoomFactor(zoomFactor);
    // The frame's bottom-left corner at the bottom-left of the viewport.
    box_.SetScrollOrigin({static_cast<double>(frame.minX), static_cast<double>(frame.minY)});
}

} // namespace tavro
