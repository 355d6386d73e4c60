#pragma once
// The model of a drawing canvas: which store it shows, background, grid and
// shadow settings, zoom factor and scroll origin, and the world-to-pixel
// transform. The ui only paints what this says and reports its size.

#include "base/DrawStyle.h"
#include "drawing/ObjectStore.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavro {

/// Screen pixels per millimetre of a 96 dpi screen.
inline constexpr double kPixelsPerMm = 96.0 / 25.4;

struct GridSettings {
    bool visible = true;
    Rgb color = kGrey;
    PenStyle style = PenStyle::Dot;
    int incHorz = 1000;
    int incVert = 1000;
    /// Every n-th grid line is drawn.
    int showEvery = 1;
    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

struct ShadowSettings {
    int offsetX = 10;
    int offsetY = 7;
    Rgb color = kGrey;
    friend bool operator==(const ShadowSettings&, const ShadowSettings&) = default;
};

/// A point in world units (doubles, y up) or in pixels (y down).
struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};
struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

/// One canvas. World units are millimetres with y up; pixels have their
/// origin at the top left of the viewport with y down. The scroll origin is
/// the world point shown at the bottom-left corner of the viewport.
class Drawbox : private StoreObserver {
public:
    explicit Drawbox(ObjectStore* store = nullptr);
    Drawbox(const Drawbox&) = delete;
    Drawbox& operator=(const Drawbox&) = delete;
    ~Drawbox() override;

    /// The store the canvas shows (null for none).
    ObjectStore* DataModule() const { return store_; }
    void SetDataModule(ObjectStore* store);

    Rgb Background() const { return background_; }
    void SetBackground(Rgb c);
    const GridSettings& Grid() const { return grid_; }
    void SetGrid(const GridSettings& g);
    void SetGridVisible(bool v);
    const ShadowSettings& Shadows() const { return shadows_; }
    void SetShadows(const ShadowSettings& s);

    /// Zoom factor: world millimetres shown per screen millimetre, inverted
    /// (0.01 is 1:100). Always positive.
    double ZoomFactor() const { return factor_; }
    /// Sets the factor keeping the middle of the viewport where it is. 0 fits
    /// the canvas to all its objects (FitToAll); a negative factor counts as
    /// 1. The scale limit and the minimum factor bound the result.
    void SetZoomFactor(double factor);
    /// Rounded 1 / factor (100 for 1:100).
    int ReciprocalScale() const;
    /// Smallest reciprocal scale allowed: with 10 the factor never exceeds
    /// 0.1. 0 means no limit.
    int ScaleLimit() const { return scaleLimit_; }
    void SetScaleLimit(int reciprocal);
    /// Smallest factor allowed, the farthest view (0: no limit). Every way of
    /// zooming, fits included, keeps to it.
    double MinimumZoomFactor() const { return minFactor_; }
    void SetMinimumZoomFactor(double factor);

    /// Viewport size in pixels, reported by the ui.
    int ViewportWidth() const { return viewW_; }
    int ViewportHeight() const { return viewH_; }
    void SetViewportSize(int width, int height);

    WorldPoint ScrollOrigin() const { return origin_; }
    void SetScrollOrigin(WorldPoint p);

    /// Extent of every shown object except rulers, or nothing when no shown
    /// object has one.
    std::optional<IRect> Extent() const;
    /// The largest factor (within the limit) that shows the whole extent,
    /// centred in the viewport. Does nothing without a viewport or extent.
    void FitToAll();
    /// The largest factor (within the limit) that shows `area`, centred.
    void ZoomToRect(const IRect& area);

    /// Pixels per world unit at the current factor.
    double Scale() const { return factor_ * kPixelsPerMm; }
    PixelPoint WorldToPixel(double x, double y) const;
    PixelPoint WorldToPixel(IPoint p) const { return WorldToPixel(p.x, p.y); }
    WorldPoint PixelToWorld(double px, double py) const;
    /// A world length (pen width, font height) in pixels.
    double LengthToPixels(double worldLength) const { return worldLength * Scale(); }
    /// The world rectangle the viewport shows, as (min x, min y, max x, max y).
    std::pair<WorldPoint, WorldPoint> VisibleWorld() const;

    /// Asks for a repaint of the whole canvas.
    void Repaint();
    /// Holds repaint requests back until the matching EndUpdate, which sends
    /// one if any was held.
    void BeginUpdate();
    void EndUpdate();
    /// Ends every update still open, however deeply nested, and sends the
    /// repaint they held back.
    void EndPendingUpdates();

    /// Called whenever the canvas should be painted again (a listener must not
    /// add or remove listeners while called). Returns a token for
    /// RemoveRepaintListener.
    int AddRepaintListener(std::function<void()> listener);
    void RemoveRepaintListener(int token);

private:
    void StoreChanged() override { Repaint(); }
    void StoreDestroyed() override { store_ = nullptr; }

    double Limited(double factor) const;
    void CentreOn(WorldPoint centre);

    ObjectStore* store_ = nullptr;
    Rgb background_ = kBlack;
    GridSettings grid_;
    ShadowSettings shadows_;
    double factor_ = 0.01;
    int scaleLimit_ = 0;
    double minFactor_ = 0.0;
    int viewW_ = 0;
    int viewH_ = 0;
    WorldPoint origin_;
    int updateDepth_ = 0;
    bool heldRepaint_ = false;
    int nextToken_ = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
};

} // namespace tavro
