/*
 * Registers with its store as an observer so that store changes reach Repaint, which calls every
 * repaint listener unless BeginUpdate holds the request back. Zooming passes each factor through
 * Limited and recentres the scroll origin with CentreOn. World and pixel coordinates convert
 * through Scale, factor times pixels per millimetre, with y flipped against the viewport height.
 */
#include "drawing/Drawbox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {

Drawbox::Drawbox(ObjectStore* store) {
    SetDataModule(store);
}

Drawbox::~Drawbox() {
    // Unregisters so the store no longer calls back into a destroyed canvas.
    if (store_) store_->RemoveObserver(this);
}

void Drawbox::SetDataModule(ObjectStore* store) {
    if (store == store_) return;
    if (store_) store_->RemoveObserver(this);
    store_ = store;
    if (store_) store_->AddObserver(this);
    Repaint();
}

void Drawbox::SetBackground(Rgb c) {
    background_ = c;
    Repaint();
}

void Drawbox::SetGrid(const GridSettings& g) {
    grid_ = g;
    Repaint();
}

void Drawbox::SetGridVisible(bool v) {
    grid_.visible = v;
    Repaint();
}

void Drawbox::SetShadows(const ShadowSettings& s) {
    shadows_ = s;
    Repaint();
}

double Drawbox::Limited(double factor) const {
    // Written as a negated comparison so that NaN, zero and negative factors all fall back to 1.
    if (!(factor > 0.0)) factor = 1.0;
    if (scaleLimit_ > 0) factor = std::min(factor, 1.0 / scaleLimit_);
    // The minimum factor is applied last, so it wins over the scale limit when the two conflict.
    // Example: factor 0.5 with scale limit 10 becomes 0.1.
    if (minFactor_ > 0.0) factor = std::max(factor, minFactor_);
    return factor;
}

void Drawbox::SetZoomFactor(double factor) {
    if (factor == 0.0) {
        FitToAll();
        return;
    }
    // The centre is taken under the old factor, before factor_ changes, so the same world point
    // stays in the middle.
    const auto [lo, hi] = VisibleWorld();
    const WorldPoint centre{(lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0};
    factor_ = Limited(factor);
    CentreOn(centre);
    Repaint();
}

int Drawbox::ReciprocalScale() const {
    const double r = std::nearbyint(1.0 / factor_);
    // Clamped to the largest int, since a very small factor makes 1 / factor exceed it. A factor
    // of 0.01 gives 100.
    return static_cast<int>(std::min(r, static_cast<double>(std::numeric_limits<int>::max())));
}

void Drawbox::SetScaleLimit(int reciprocal) {
    scaleLimit_ = std::max(reciprocal, 0);
    const double limited = Limited(factor_);
    // Re-zooms only when the new bound changes the current factor; the limited factor is positive,
    // so this never fits.
    if (limited != factor_) SetZoomFactor(limited);
}

void Drawbox::SetMinimumZoomFactor(double factor) {
    minFactor_ = factor > 0.0 ? factor : 0.0;
    const double limited = Limited(factor_);
    if (limited != factor_) SetZoomFactor(limited);
}

void Drawbox::SetViewportSize(int width, int height) {
    // The world point at the middle stays put when the window is resized.
    const auto [lo, hi] = VisibleWorld();
    const WorldPoint centre{(lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0};
    const bool hadViewport = viewW_ > 0 && viewH_ > 0;
    viewW_ = std::max(width, 0);
    viewH_ = std::max(height, 0);
    // On the first size report there was no viewport to keep centred, so the scroll origin stays
    // as set.
    if (hadViewport) CentreOn(centre);
    Repaint();
}

void Drawbox::SetScrollOrigin(WorldPoint p) {
    origin_ = p;
    Repaint();
}

std::optional<IRect> Drawbox::Extent() const {
    std::optional<IRect> extent;
    if (!store_) return extent;
    store_->ForEach([&](const DrawObject& o) {
        // Rulers and objects that are not shown are left out of the union.
        if (o.Kind() == ObjectKind::Ruler || !o.IsShown()) return;
        if (const auto b = o.Bounds()) extent = extent ? extent->United(*b) : *b;
    });
    return extent;
}

void Drawbox::FitToAll() {
    if (const auto e = Extent()) ZoomToRect(*e);
}

void Drawbox::ZoomToRect(const IRect& area) {
    if (viewW_ <= 0 || viewH_ <= 0) return;
    // A flat or single-point extent still gets a finite factor.
    const double w = std::max(area.Width(), 1);
    const double h = std::max(area.Height(), 1);
    const double fx = viewW_ / (w * kPixelsPerMm);
    const double fy = viewH_ / (h * kPixelsPerMm);
    // Example: an area 1000 by 500 mm in an 800 by 600 pixel viewport gives fx about 0.212 and fy
    // about 0.317; the smaller, 0.212, fits both.
    factor_ = Limited(std::min(fx, fy));
    CentreOn({(area.minX + static_cast<double>(area.maxX)) / 2.0,
              (area.minY + static_cast<double>(area.maxY)) / 2.0});
    Repaint();
}

void Drawbox::CentreOn(WorldPoint centre) {
    const double s = Scale();
    // The origin is the bottom-left world point, so the centre minus half the viewport in world
    // units.
    origin_ = {centre.x - viewW_ / 2.0 / s, centre.y - viewH_ / 2.0 / s};
}

PixelPoint Drawbox::WorldToPixel(double x, double y) const {
    const double s = Scale();
    // World y at the origin maps to pixel y equal to the viewport height, the bottom edge.
    return {(x - origin_.x) * s, viewH_ - (y - origin_.y) * s};
}

WorldPoint Drawbox::PixelToWorld(double px, double py) const {
    const double s = Scale();
    return {origin_.x + px / s, origin_.y + (viewH_ - py) / s};
}

std::pair<WorldPoint, WorldPoint> Drawbox::VisibleWorld() const {
    const double s = Scale();
    return {origin_, {origin_.x + viewW_ / s, origin_.y + viewH_ / s}};
}

void Drawbox::Repaint() {
    if (updateDepth_ > 0) {
        heldRepaint_ = true;
        return;
    }
    // Runs on every store change, so no copy of the list; listeners must not
    // add or remove listeners from inside the call.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i].second();
}

void Drawbox::BeginUpdate() {
    ++updateDepth_;
}

void Drawbox::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0 && heldRepaint_) {
        heldRepaint_ = false;
        Repaint();
    }
}

void Drawbox::EndPendingUpdates() {
    if (updateDepth_ == 0) return;
    // Collapsing the depth to 1 lets a single EndUpdate release every level and send the held
    // repaint.
    updateDepth_ = 1;
    EndUpdate();
}

int Drawbox::AddRepaintListener(std::function<void()> listener) {
    // Tokens count up from 1, so a removed listener's token is not handed out again.
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void Drawbox::RemoveRepaintListener(int token) {
    // A token that is unknown or already removed removes nothing.
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

} // namespace tavro
