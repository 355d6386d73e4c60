#pragma once
// A picture of chosen objects of a canvas, as they are drawn at the moment it
// is taken: its own copy of the objects, the canvas's scale, and a frame
// around them whose size in pixels is the picture's natural size. What
// happens to the canvas afterwards (objects deleted, restyled, the view
// zoomed) does not reach the picture. The ui paints it with the same painter
// as the canvas, as vector drawing or as an image.

#include "drawing/Drawbox.h"
#include "drawing/ObjectStore.h"

#include <memory>

namespace tavro {

class ScenePicture {
public:
    /// The marked objects of the canvas's store that are shown now, or null
    /// when none is. Rulers are left out: they belong to the canvas's edges,
    /// not to the drawing, and would span whatever frame the picture has.
    /// The marks stay as they are.
    static std::shared_ptr<ScenePicture> CopyMarked(const Drawbox& canvas);

    ScenePicture(const ScenePicture&) = delete;
    ScenePicture& operator=(const ScenePicture&) = delete;

    /// Natural size in pixels at the canvas's scale when the picture was taken.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The world rectangle the picture shows (the objects' extent and a
    /// margin for the pens).
    const IRect& Frame() const { return frame_; }

    /// The copied objects, in the order of the canvas's store.
    const ObjectStore& Store() const { return store_; }
    /// A canvas that shows the frame in a Width() x Height() viewport, without
    /// grid; what the painter is given.
    const Drawbox& Box() const { return box_; }

    /// Shows this picture's objects in the frame of `other`, so that two
    /// pictures of one canvas (the map and the drawing over it) lie exactly
    /// on top of each other when drawn into the same rectangle.
    void UseFrameOf(const ScenePicture& other);

private:
    struct Token {};

public:
    explicit ScenePicture(Token) {}

private:
    void Place(const IRect& frame, double zoomFactor, int width, int height);

    // The store first: the canvas below observes it.
    ObjectStore store_;
    Drawbox box_{&store_};
    IRect frame_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace tavro
