#pragma once
// How the canvases look and how the ribbon's pages behave: background and
// grid switches of the canvas in front, the right-click menu that offers
// them, the ribbon page change and the roll of the settings panels.

namespace tavro {

class PopupMenu;
class Redesenho;
class Ribbon;
class RollPanel;
struct DrawingComponents;

class CanvasAppearance {
public:
    /// The window's view switches whose state the ribbon's button images
    /// show; other parts turn them, this one only reads them.
    struct Chaves {
        const bool& legendasVisiveis;
        const bool& escalaVisivel;
        const bool& coberturaOculta;
        const bool& atualOculta;
        const bool& sugeridaOculta;
    };

    /// Builds the right-click menu and wires ribbon button 4, the page change
    /// and the panels' roll.
    CanvasAppearance(Chaves chaves, DrawingComponents& cd, Ribbon& ribbon, PopupMenu& gridPopupMenu,
                     RollPanel& pnVistaLateral, RollPanel& pnVistaSuperior, Redesenho& redesenho);

    /// Black background with white rulers, or light grey with black rulers.
    void TrocaCorFundo();
    /// Shows a hidden grid; otherwise switches its pen between dotted and solid.
    void TrocaPadraoGrid();
    /// Ribbon button 4: the grid of the canvas in front on or off.
    void bsRibbon1Buttons4Click();

    /// Before a page change: the map goes, the window handles its pending
    /// messages (unless the program itself changes the page, see
    /// MostraPagina), then the plan view is built from the design as it is.
    void bsRibbon1ChangingPage();
    /// False while the program itself changes the page (MostraPagina): the
    /// window's pending input waits for the user's next command.
    bool RecebeEntrada() const { return !semEntrada_; }
    /// Brings a page to the front for the program itself, as an open or a
    /// reset does before it replaces the design: the change does not handle
    /// the window's pending input, which came after the command and would
    /// otherwise be applied to the design about to be replaced and be lost.
    void MostraPagina(int pagina);
    void bsRibbon1ChangePage();
    void pnChangeRollState();

    /// Images of ribbon buttons 1, 2 and 4 to 7 from the switches.
    void RestauraImagensRibbon();

private:
    /// Buttons 5 to 7 show whether the coverage, current and suggested lines
    /// are shown.
    void MostraLinhasOcultas();

    Chaves chaves_;
    DrawingComponents& cd_;
    Ribbon& ribbon_;
    Redesenho& redesenho_;
    bool semEntrada_ = false;
};

} // namespace tavro
