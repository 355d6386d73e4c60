#pragma once
// The prediction at a list of points, for scripts: the points are read from
// a small text file ("x;y" or "x,y" per line, metres in the side view's
// coordinates, as the status line shows the pointer) and every band's level
// at each is written as CSV that a spreadsheet or a script reads (decimal
// point, one decimal).

#include "acoustics/Previsao.h"
#include "geometry/Point.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct LeituraDePontos {
    /// The points in metres, in the order of the file.
    std::vector<RPoint> pontosM;
    /// 0 when every line was read; else the number (from 1) of the first
    /// line that is not a point, and what is wrong with it.
    int linhaComErro = 0;
    std::string erro;
};

/// Reads one point per line: two numbers separated by ";" (each with a
/// decimal point or a decimal comma) or by "," (then with a decimal point),
/// blanks around them allowed. Blank lines are skipped; anything else that
/// is not two finite numbers stops the reading at that line.
LeituraDePontos LePontos(std::string_view texto);

/// The header of the CSV.
inline constexpr std::string_view kCabecalhoCsvPrevisao =
    "x_m;y_m;63;125;250;500;1000;2000;4000;8000;16000;banda_larga;banda_larga_A";

/// The header and one row per point: the point as read and the level in
/// every band (Banda's order), dB with one decimal and a decimal point.
/// The levels come from the maps' float path on every core, which agrees
/// with a point's Niveis to a few thousandths of a dB: a figure may differ
/// by its last digit where it lies that near the middle between two.
std::string CsvDaPrevisao(const Previsao& previsao, std::span<const RPoint> pontosM);

} // namespace tavro
