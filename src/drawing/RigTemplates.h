#pragma once
// The outline templates as the drawing takes them: whole millimetres, and in
// the standing (stacked) mode the side-view parts mirrored upside down. The
// templates themselves live with the models (shell/Contornos.h).

#include "geometry/Point.h"
#include "shell/Contornos.h"

#include <array>

namespace tavro {

using PontosContorno = std::array<IPoint, 13>;

/// Integer outline; `espelhar` negates every y (the stacked mode).
PontosContorno ConverteContorno(const Contorno& c, bool espelhar);

/// Thirteen points at the origin: the invisible anchors.
inline constexpr PontosContorno PontosZero{};

} // namespace tavro
