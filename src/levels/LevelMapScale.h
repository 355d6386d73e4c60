#pragma once
// The colour bar of the estimated-level map: its 3 dB bands from the loudest
// at the top, a level label on every band edge, and under the bar a note of
// what the estimate assumes. Drawn into the same scale image and report
// picture as the distance map's bar, so the panel, the window and the report
// show it the same way.

#include "levels/LevelGrid.h"
#include "levels/LevelScale.h"

#include <string>
#include <vector>

namespace tavro {

/// What the estimate assumes, as the note under the bar says it: for the
/// side view (`planta` false) or the plan view, with one or two sets.
std::string NotaNivelEstimado(bool planta, bool doisConjuntos);

/// Splits `texto` at its spaces into lines no wider than `largura` pixels; a
/// word wider than that stands on a line of its own.
std::vector<std::string> QuebraLinhas(const std::string& texto, const TextMeasure& medida,
                                      int largura);

/// The label of a band edge: "105,0dB".
std::string TextoFaixa(double nivelDb);

inline constexpr Rgb kCorNota{210, 210, 210};

/// Draws the bar of `escala` over a fresh `img` of width x height with the
/// note under it, and the same labels and note into `metafile` (cleared and
/// sized first). The bands share the height the note leaves; when they are
/// too thin for a label each, every second (third...) edge is labelled.
/// Without a scale (nothing was estimated) the bands carry no labels.
void DesenhaEscalaNivel(const EscalaNivel* escala, const std::string& nota,
                        const TextMeasure& medida, int width, int height, ScalePicture& img,
                        VectorPicture& metafile);

} // namespace tavro
