#pragma once
// The report's fifth page, printed when the prediction map is the chosen
// map: the third-octave response at the first, middle and last seat as the
// window's panel plots it, and what the prediction assumes.

#include "documents/ReportCanvas.h"
#include "venue/RespostaNosLugares.h"

#include <string>
#include <vector>

namespace tavro::report {

struct PaginaDaPrevisao {
    std::vector<CurvaResposta> curvas;
    /// The assumptions, as the map's note says them.
    std::string nota;
};

/// Begins a landscape page and draws the header, the plot and the note.
void DesenhaPagina5(ReportCanvas& canvas, const PaginaDaPrevisao& pagina);

} // namespace tavro::report
