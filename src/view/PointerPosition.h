#pragma once
// The pointer's position over the canvas in front, as the status line shows
// it: metres with two decimals, along the venue and up in the side view,
// along and across it in the plan view.

#include <string>

namespace tavro {

/// `pagina` 0 is the side view, 1 the plan view; x and y are world millimetres.
std::string TextoPosicaoPonteiro(int pagina, double xMm, double yMm);

} // namespace tavro
