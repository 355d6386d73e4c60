#pragma once
// How the canvases look and how the ribbon's pages behave: background and
// grid switches of the canvas in front, the right-click menu that offers
// them, the ribbon page change and the roll of the settings panels.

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

private:
    MainForm& f_;
};

} // namespace tavro
