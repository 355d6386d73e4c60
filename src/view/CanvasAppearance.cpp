#include "view/CanvasAppearance.h"

#include "shell/UMain.h"

namespace tavro {

namespace {
constexpr Rgb kFundoClaro{235, 235, 235};
} // namespace

CanvasAppearance::CanvasAppearance(MainForm& form) : f_(form) {
    MenuItem& cor = form.gridPopupMenu.Add("miCorFundo", "Trocar a cor do fundo");
    cor.SetImageIndex(0);
    cor.OnClick = [this](Control&) { TrocaCorFundo(); };
    MenuItem& grid = form.gridPopupMenu.Add("miPadraoGrid", "Mudar o padrão do grid");
    grid.SetImageIndex(1);
    grid.OnClick = [this](Control&) { TrocaPadraoGrid(); };
    form.bsRibbon1.OnChangingPage = [this](Control&) { bsRibbon1ChangingPage(); };
    form.bsRibbon1.OnChangePage = [this](Control&) { bsRibbon1ChangePage(); };
    form.pnVistaLateral.OnChangeRollState = [this](Control&) { pnChangeRollState(); };
    form.pnVistaSuperior.OnChangeRollState = [this](Control&) { pnChangeRollState(); };
}

void CanvasAppearance::TrocaCorFundo() {
    Drawbox& canvas = f_.zoom.CanvasAtivo();
    RulerCreator& reguas = &canvas == &f_.cd.cdDrawbox1 ? *f_.cd.cdScales1 : *f_.cd.cdScales2;
    const bool escuro = canvas.Background() == kBlack;
    canvas.SetBackground(escuro ? kFundoClaro : kBlack);
    const Rgb tinta = escuro ? kBlack : kWhite;
    reguas.Generator().pen.color = tinta;
    reguas.Generator().font.color = tinta;
    reguas.RestyleObjects();
    canvas.Repaint();
}

void CanvasAppearance::TrocaPadraoGrid() {
    Drawbox& canvas = f_.zoom.CanvasAtivo();
    if (!canvas.Grid().visible) {
        canvas.SetGridVisible(true);
        f_.bsRibbon1.Button(4).SetImageIndex(8 * canvas.Grid().visible + 3);
        return;
    }
    GridSettings g = canvas.Grid();
    g.style = g.style == PenStyle::Dot ? PenStyle::Solid : PenStyle::Dot;
    canvas.SetGrid(g);
}

void CanvasAppearance::bsRibbon1ChangingPage() {
    f_.platform.SaveCursorPos();
    // The map goes from the page still in front, before the plan view is
    // cleared under it.
    f_.ApagaMapa();
    if (AtualizaVistaSuperior) AtualizaVistaSuperior();
    f_.platform.RestoreCursorPos();
    f_.platform.ProcessMessages();
}

void CanvasAppearance::bsRibbon1ChangePage() {
    Ribbon& r = f_.bsRibbon1;
    const DesignState& s = f_.estado;
    if (r.ActivePage() == 0) {
        r.Button(5).SetImageIndex(8 * !s.CoberturaOculta + 4);
        r.Button(6).SetImageIndex(8 * !s.AtualOculta + 5);
        r.Button(7).SetImageIndex(8 * !s.SugeridaOculta + 6);
        for (int b = 5; b <= 8; ++b) r.Button(b).SetEnabled(true);
        r.Button(4).SetImageIndex(8 * f_.cd.cdDrawbox1.Grid().visible + 3);
    } else {
        // The line kinds belong to the side view.
        r.Button(5).SetImageIndex(4);
        r.Button(6).SetImageIndex(5);
        r.Button(7).SetImageIndex(6);
        for (int b = 5; b <= 8; ++b) r.Button(b).SetEnabled(false);
        r.Button(4).SetImageIndex(8 * f_.cd.cdDrawbox2.Grid().visible + 3);
    }
    f_.zoom.ZoomAuto();
}

void CanvasAppearance::pnChangeRollState() {
    // The canvas above the panel changed size.
    f_.ApagaMapa();
    f_.zoom.ZoomAuto();
}

void CanvasAppearance::RestauraImagensRibbon() {
    Ribbon& r = f_.bsRibbon1;
    const DesignState& s = f_.estado;
    r.Button(1).SetImageIndex(8 * s.LegendasVisiveis + 1);
    r.Button(2).SetImageIndex(8 * s.EscalaVisivel + 2);
    r.Button(4).SetImageIndex(8 * f_.zoom.CanvasAtivo().Grid().visible + 3);
    r.Button(5).SetImageIndex(8 * !s.CoberturaOculta + 4);
    r.Button(6).SetImageIndex(8 * !s.AtualOculta + 5);
    r.Button(7).SetImageIndex(8 * !s.SugeridaOculta + 6);
}

} // namespace tavro
