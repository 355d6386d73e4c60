/*
 * Wires the grid popup menu, ribbon button 4, the ribbon's page events and both roll panels to
 * their handlers. The handlers change the active canvas's background and grid, and keep the ribbon
 * images in step with the grid and with the switches in chaves_. Each image index is 8 × flag +
 * base, so base is the "off" image and base + 8 the "on" image. Page changes and panel rolls are
 * passed on to redesenho_, which redraws.
 */
#include "view/CanvasAppearance.h"

#include "drawing/DrawingComponents.h"
#include "shell/Controls.h"
#include "shell/MarcaDeEscopo.h"
#include "shell/Menus.h"
#include "shell/Redesenho.h"
#include "view/Zoom.h"

namespace tavro {

namespace {
constexpr Rgb kFundoClaro{235, 235, 235};
} // namespace

CanvasAppearance::CanvasAppearance(Chaves chaves, DrawingComponents& cd, Ribbon& ribbon,
                                   PopupMenu& gridPopupMenu, RollPanel& pnVistaLateral,
                                   RollPanel& pnVistaSuperior, Redesenho& redesenho)
    : chaves_(chaves), cd_(cd), ribbon_(ribbon), redesenho_(redesenho) {
    MenuItem& cor = gridPopupMenu.Add("miCorFundo", "Trocar a cor do fundo");
    cor.SetImageIndex(0);
    cor.OnClick = [this](Control&) { TrocaCorFundo(); };
    MenuItem& grid = gridPopupMenu.Add("miPadraoGrid", "Mudar o padrão do grid");
    grid.SetImageIndex(1);
    grid.OnClick = [this](Control&) { TrocaPadraoGrid(); };
    ribbon.Button(4).OnClick = [this](Control&) { bsRibbon1Buttons4Click(); };
    ribbon.OnChangingPage = [this](Control&) { bsRibbon1ChangingPage(); };
    ribbon.OnChangePage = [this](Control&) { bsRibbon1ChangePage(); };
    pnVistaLateral.OnChangeRollState = [this](Control&) { pnChangeRollState(); };
    pnVistaSuperior.OnChangeRollState = [this](Control&) { pnChangeRollState(); };
}

void CanvasAppearance::TrocaCorFundo() {
    Drawbox& canvas = CanvasAtivo(ribbon_, cd_);
    // Each canvas has its own rulers: cdScales1 for cdDrawbox1, and cdScales2 for any other active
    // canvas.
    RulerCreator& reguas = &canvas == &cd_.cdDrawbox1 ? *cd_.cdScales1 : *cd_.cdScales2;
    // Any background other than black counts as light, so it switches to black. The ruler ink is
    // always the opposite of the new background: black on light, white on black.
    const bool escuro = canvas.Background() == kBlack;
    canvas.SetBackground(escuro ? kFundoClaro : kBlack);
    const Rgb tinta = escuro ? kBlack : kWhite;
    reguas.Generator().pen.color = tinta;
    reguas.Generator().font.color = tinta;
    reguas.RestyleObjects();
    canvas.Repaint();
}

void CanvasAppearance::TrocaPadraoGrid() {
    Drawbox& canvas = CanvasAtivo(ribbon_, cd_);
    // When the grid is hidden, the menu item only shows it and leaves its style alone. Button 4's
    // image follows, because that image mirrors grid visibility.
    if (!canvas.Grid().visible) {
        canvas.SetGridVisible(true);
        ribbon_.Button(4).SetImageIndex(8 * canvas.Grid().visible + 3);
        return;
    }
    GridSettings g = canvas.Grid();
    // Only dotted and solid alternate. Any other style becomes dotted.
    g.style = g.style == PenStyle::Dot ? PenStyle::Solid : PenStyle::Dot;
    canvas.SetGrid(g);
}

void CanvasAppearance::bsRibbon1Buttons4Click() {
    Drawbox& canvas = CanvasAtivo(ribbon_, cd_);
    // With the grid now visible, 8 × 1 + 3 gives image 11; hidden gives 3.
    canvas.SetGridVisible(!canvas.Grid().visible);
    ribbon_.Button(4).SetImageIndex(8 * canvas.Grid().visible + 3);
}

void CanvasAppearance::bsRibbon1ChangingPage() {
    // Redesenho is told before the ribbon leaves its page, with the current RecebeEntrada()
    // answer.
    redesenho_.PaginaVaiMudar(RecebeEntrada());
}

void CanvasAppearance::MostraPagina(int pagina) {
    // Nothing runs inside this change that could come back here: it handles no input.
    const MarcaDeEscopo semEntrada(semEntrada_);
    ribbon_.SetActivePage(pagina);
}

void CanvasAppearance::bsRibbon1ChangePage() {
    Ribbon& r = ribbon_;
    // On page 0, line-kind buttons 5–8 are enabled and their images are restored from chaves_.
    // Other pages disable them and show the base images 4–6. Button 4 reflects cdDrawbox1's grid
    // on page 0 and cdDrawbox2's elsewhere.
    if (r.ActivePage() == 0) {
        MostraLinhasOcultas();
        for (int b = 5; b <= 8; ++b)
            r.Button(b).SetEnabled(true);
        r.Button(4).SetImageIndex(8 * cd_.cdDrawbox1.Grid().visible + 3);
    } else {
        // The line kinds belong to the side view.
        r.Button(5).SetImageIndex(4);
        r.Button(6).SetImageIndex(5);
        r.Button(7).SetImageIndex(6);
        for (int b = 5; b <= 8; ++b)
            r.Button(b).SetEnabled(false);
        r.Button(4).SetImageIndex(8 * cd_.cdDrawbox2.Grid().visible + 3);
    }
    redesenho_.PaginaMudou();
}

void CanvasAppearance::pnChangeRollState() {
    // Rolling either panel changes the space left to the canvases, so both panels share this
    // handler.
    redesenho_.CanvasRedimensionado();
}

void CanvasAppearance::RestauraImagensRibbon() {
    Ribbon& r = ribbon_;
    const Chaves& s = chaves_;
    // For example, visible legends give 8 × 1 + 1 = 9 and hidden legends give 1.
    r.Button(1).SetImageIndex(8 * s.legendasVisiveis + 1);
    r.Button(2).SetImageIndex(8 * s.escalaVisivel + 2);
    r.Button(4).SetImageIndex(8 * CanvasAtivo(ribbon_, cd_).Grid().visible + 3);
    MostraLinhasOcultas();
}

void CanvasAppearance::MostraLinhasOcultas() {
    Ribbon& r = ribbon_;
    const Chaves& s = chaves_;
    // The switches store "hidden", so they are negated: a hidden coverage line shows base image 4,
    // and a shown one shows 12.
    r.Button(5).SetImageIndex(8 * !s.coberturaOculta + 4);
    r.Button(6).SetImageIndex(8 * !s.atualOculta + 5);
    r.Button(7).SetImageIndex(8 * !s.sugeridaOculta + 6);
}

} // namespace tavro
