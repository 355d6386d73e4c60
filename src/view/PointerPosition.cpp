/*
 * Turns the pointer's world millimetres into the status line's text, labelling y as height on page
 * 0.
 */
#include "view/PointerPosition.h"

#include "shell/NumberFormat.h"

namespace tavro {

std::string TextoPosicaoPonteiro(int pagina, double xMm, double yMm) {
    // Millimetres to metres: 12340 mm gives "12.34".
    const std::string x = FormatFixed(xMm / 1000.0, 2);
    const std::string y = FormatFixed(yMm / 1000.0, 2);
    return "x: " + x + " m  " + (pagina == 0 ? "altura: " : "y: ") + y + " m";
}

} // namespace tavro
