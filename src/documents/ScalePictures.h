#pragma once
// The colour scale of the sound-pressure map as the report places it: the bar
// as an image (it is a picture of colours), the level labels as vector text.

#include "documents/DrawCommands.h"
#include "levels/LevelScale.h"

#include <memory>

namespace tavro::report {

/// The label texts of the scale, each at its place, in the scale's font.
std::shared_ptr<const VectorPicture> FiguraDosRotulos(const tavro::VectorPicture& rotulos);

/// The scale panel's picture without its labels: the bar and the background.
std::shared_ptr<const RasterImage> ImagemDaBarra(const ScalePicture& escala);

} // namespace tavro::report
