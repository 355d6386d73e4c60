#pragma once
// How the canvases look and how the ribbon's pages behave: background and
// grid switches of the canvas in front, the right-click menu that offers
// them, the ribbon page change and the roll of the settings panels.

#include <functional>

namespace tavro {

class MainForm;

class CanvasAppearance {
public:
    explicit CanvasAppearance(MainForm& form);

    /// Black background with white rulers, or light grey with black rulers.
    void TrocaCorFundo();
    /// Shows a hidden grid; otherwise switches its pen between dotted and solid.
    void TrocaPadraoGrid();

    void bsRibbon1ChangingPage();
    void bsRibbon1ChangePage();
    void pnChangeRollState();

    /// Images of ribbon buttons 1, 2 and 4 to 7 from the switches.
    void RestauraImagensRibbon();

    /// Rebuilds the plan view; run before every page change, so that the
    /// plan page always shows the controls' current design.
    std::function<void()> AtualizaVistaSuperior;

private:
    MainForm& f_;
};

} // namespace tavro
