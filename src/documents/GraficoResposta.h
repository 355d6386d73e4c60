#pragma once
// The third-octave response at a few seats as a plot: level in dB against
// frequency on a log axis, 63 Hz to 16 kHz, one coloured curve per seat
// with its name in a legend. Composed as drawing commands, so the window's
// panel and the report draw the very same plot.

#include "documents/DrawCommands.h"
#include "venue/RespostaNosLugares.h"

#include <span>

namespace tavro {

/// The plot of `curvas` in a picture of `largura` x `altura` units (page
/// pixels when printed, screen pixels in the window). The dB axis spans
/// 60 dB under the next multiple of 10 dB above the loudest band; quieter
/// bands sit on its floor. Without curves: the axes alone.
report::VectorPicture GraficoDaResposta(std::span<const CurvaResposta> curvas, int largura,
                                        int altura);

} // namespace tavro
