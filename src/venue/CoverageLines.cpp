/*
 * Computes and keeps the side view's per-box lines: each box's current axis, two coverage edges
 * turned about its apex, and a suggested line to its slice of the audience chord. Free functions
 * derive the geometry in whole millimetres from the rig and audience models. CoverageLines writes
 * that geometry into the shared SideViewObjects lines and repaints the drawbox. Visibility lives
 * in three 16-bit masks of DesignState, bit k-1 for box k, driven by the per-box popup menu and
 * ribbon buttons 5 to 7. Updates chain in a fixed order: suggested first redraws current, and
 * current ends by redrawing coverage, whose edges are copied from the current lines.
 */
#include "venue/CoverageLines.h"

#include "base/Rounding.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SideViewObjects.h"
#include "drawing/Turns.h"
#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Redesenho.h"
#include "venue/Venue.h"

#include <array>
#include <cmath>

namespace tavro {

namespace {

// Rounds each coordinate with RoundHalfEven to the whole millimetres the drawn lines hold.
IPoint Arredonda(const RPoint& p) {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// Collapses a line to zero length at its start; paired with Hide for lines of boxes unticked or
// not drawn.
void Recolhe(LineObject& l) {
    l.SetEnd(l.Start());
}

// Box caixa maps to bit caixa-1, so box 1 is bit 0: with mask 0b0101, boxes 1 and 3 read true and
// box 2 false. caixa must be at least 1.
bool Bit(std::uint16_t mascara, int caixa) {
    return (mascara >> (caixa - 1)) & 1u;
}

} // namespace

CordaPlateia CordaDaPlateia(const ModeloPlateia& plateia) {
    const RSegment c = plateia.Corda();
    // The zone model's ends are whole millimetres.
    return {PontoDesenhado(c.P1), PontoDesenhado(c.P2)};
}

namespace {

// Both vertices named by face go through PontoDesenhado first, so the middle is taken between
// drawn points and can land on a half millimetre.
RPoint MeioDesenhado(const ModeloCaixa& caixa, const std::array<int, 2>& face) {
    const IPoint u = PontoDesenhado(caixa.contorno[static_cast<std::size_t>(face[0])]);
    const IPoint v = PontoDesenhado(caixa.contorno[static_cast<std::size_t>(face[1])]);
    return MidPoint(u.x, u.y, v.x, v.y);
}

} // namespace

RPoint MeioTraseiroDesenhado(const ModeloCaixa& caixa) {
    return MeioDesenhado(caixa, kTraseiraCaixa);
}

RPoint MeioFrontalDesenhado(const ModeloCaixa& caixa) {
    return MeioDesenhado(caixa, kFrenteCaixa);
}

IPoint ApiceDesenhado(const ModeloCaixa& caixa) {
    // Scales the back-to-front segment by kFatorApice and takes its rounded start as the apex, the
    // point both coverage edges turn about.
    RSegment seg{MeioTraseiroDesenhado(caixa), MeioFrontalDesenhado(caixa)};
    ScaleSegment(seg, kFatorApice);
    return Arredonda(seg.P1);
}

QuadroLateral QuadroDaJanela(const DesignControls& c, const ModeloRig& rig) {
    // The height comes from the rig slider's maximum, not its value, so the room does not follow
    // the slider's current position.
    return {c.sldCompAmb(1).Value(), AlturaDoQuadroMm(c.sldAlturaRig.Max(), rig)};
}

double GiroDaCaixa(const DesignState& estado, int caixa) {
    // Bumper 2 with splays 0, 1 and 3 gives box 3 a turn of 6; caixa 0 gives the bumper angle
    // alone.
    double t = estado.AnguloBumperAplicado;
    for (int k = 1; k <= caixa; ++k)
        t += estado.AnguloCaixa[k];
    return t;
}

LinhaDesenhada LinhaAtualDaCaixa(const ModeloCaixa& caixa, double giroGraus, IPoint fimOuvinte1,
                                 const QuadroLateral& quadro) {
    const RPoint r = MeioTraseiroDesenhado(caixa);
    const RPoint fr = MeioFrontalDesenhado(caixa);
    RSegment seg{r, fr};
    // The axis reaches about as far as the audience is from the box.
    const IPoint frente = Arredonda(fr);
    const double d = PointDistance(frente.x, frente.y, fimOuvinte1.x, fimOuvinte1.y);
    // The scale grows with the distance d from the rounded front middle to the end of zone 1's
    // listener line: at d = 20000 the segment is scaled by 20000 / 10 + 170 = 2170.
    ScaleSegment(seg, d / 10 + 170);
    // An untilted box points exactly level, whatever the rounding of its outline.
    if (giroGraus == 0) seg.P2.y = r.y;
    limitaLinha(seg, quadro.comprimentoMm, quadro.alturaMm);
    // The line starts at the rounded front middle, not at the scaled segment's start.
    return {frente, Arredonda(seg.P2)};
}

LinhaDesenhada LinhaSugeridaDaCaixa(const ModeloCaixa& caixa, IPoint alvo) {
    // Unlike the current line, which starts at the front middle, this one starts at the rounded
    // back middle.
    return {Arredonda(MeioTraseiroDesenhado(caixa)), alvo};
}

std::array<IPoint, kMaxCaixas + 1> AlvosSugeridos(const CordaPlateia& corda, int n,
                                                  bool empilhado) {
    const IPoint a0 = corda.inicio;
    const IPoint a1 = corda.fim;
    // Slice length: a chord 12000 mm long cut for 4 boxes gives passo 3000.
    const double passo = PointDistance(a0.x, a0.y, a1.x, a1.y) / n;
    std::array<IPoint, kMaxCaixas + 1> alvo{};
    for (int j = 1; j <= n && j <= kMaxCaixas; ++j) {
        // Slice middles are laid flat along x from the chord start: with passo 3000 they fall at
        // 1500, 4500, 7500 and 10500.
        const int x = a0.x + RoundHalfEven(j * passo - passo / 2);
        // A stack gives slice j to box j, a hung array gives it to box n+1-j, so with 4 boxes box
        // 1 of a hung array aims at 10500.
        alvo[empilhado ? j : n + 1 - j] = {x, a0.y};
    }
    // Lay the flat targets onto the chord.
    const double teta = SegmentAngle(a0.x, a0.y, a1.x, a1.y) * kGrausParaRadianos;
    // Turns each flat target about the chord start by the chord's angle, SegmentAngle's degrees
    // converted to radians; a level chord turns by 0 and keeps the targets as laid.
    const double cs = std::cos(teta), sn = std::sin(teta);
    for (int k = 1; k <= kMaxCaixas; ++k) {
        const double dx = alvo[k].x - a0.x, dy = alvo[k].y - a0.y;
        alvo[k] = {a0.x + RoundHalfEven(dx * cs - dy * sn),
                   a0.y + RoundHalfEven(dx * sn + dy * cs)};
    }
    return alvo;
}

CoverageLines::CoverageLines(const DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                             SideViewObjects& obj, Ribbon& ribbon, PopupMenu& visibilidadePopup,
                             Redesenho& redesenho)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), ribbon_(ribbon), menu_(visibilidadePopup),
      redesenho_(redesenho) {
    ConstroiMenu();
    Ribbon& r = ribbon;
    // Buttons 5, 6 and 7 switch coverage, current and suggested lines, the numbers AlternaTipo
    // uses for their images.
    r.Button(5).OnClick = [this](Control&) { bsRibbon1Buttons5Click(); };
    r.Button(6).OnClick = [this](Control&) { bsRibbon1Buttons6Click(); };
    r.Button(7).OnClick = [this](Control&) { bsRibbon1Buttons7Click(); };
    visibilidadePopup.OnPopup = [this](Control&) { visibilidadePopupPopup(); };
}

// ------------------------------------------------------------------ menus

void CoverageLines::ConstroiMenu() {
    PopupMenu& menu = menu_;
    struct Sub {
        const char* nome;
        const char* titulo;
        Tipo tipo;
        void (CoverageLines::*marcar)();
        void (CoverageLines::*desmarcar)();
        void (CoverageLines::*caixa)(MenuItem&);
    };
    // The order of these rows fixes the popup's item indices 0, 1 and 2, which miAnguloCobertura,
    // miDirectividadeAtual and miDirectividadeSugerida read back.
    const Sub subs[] = {
        {"miAnguloCobertura", "Ângulo de Cobertura", Tipo::Cobertura,
         &CoverageLines::miAnguloCoberturaMarcarTodasClick,
         &CoverageLines::miAnguloCoberturaDesmarcarTodasClick,
         &CoverageLines::miAnguloCoberturaCaixa1Click},
        {"miDirectividadeAtual", "Directividade Atual", Tipo::Atual,
         &CoverageLines::miDirectividadeAtualMarcarTodasClick,
         &CoverageLines::miDirectividadeAtualDesmarcarTodasClick,
         &CoverageLines::miDirectividadeAtualCaixa1Click},
        {"miDirectividadeSugerida", "Directividade Sugerida", Tipo::Sugerida,
         &CoverageLines::miDirectividadeSugeridaMarcarTodasClick,
         &CoverageLines::miDirectividadeSugeridaDesmarcarTodasClick,
         &CoverageLines::miDirectividadeSugeridaCaixa1Click},
    };
    for (const Sub& s : subs) {
        // Each submenu holds Marcar Todas at index 0, Desmarcar Todas at 1 and box k at k+1, the
        // layout MarcaTodas, visibilidadePopupPopup and AtualizaEntradasDosMenus rely on.
        MenuItem& sub = menu.Add(s.nome, s.titulo);
        const std::string base = s.nome;
        // The member-function pointer is captured per row, so one lambda shape serves all three
        // kinds.
        sub.Add(base + "MarcarTodas", "Marcar Todas").OnClick = [this, h = s.marcar](Control&) {
            (this->*h)();
        };
        sub.Add(base + "DesmarcarTodas", "Desmarcar Todas").OnClick =
            [this, h = s.desmarcar](Control&) { (this->*h)(); };
        for (int k = 1; k <= kMaxCaixas; ++k) {
            // The coverage submenu's tenth entry has always read "Caixa10".
            const std::string titulo =
                (s.tipo == Tipo::Cobertura && k == 10) ? "Caixa10" : "Caixa " + std::to_string(k);
            // The box number is the entry's tag, which AlternaCaixa reads to pick the mask bit.
            MenuItem& e = sub.Add(base + "Caixa" + std::to_string(k), titulo, k);
            e.SetCheckable(true);
            // Every entry starts ticked; visibilidadePopupPopup brings it in line with the masks
            // before the menu shows.
            e.SetChecked(true);
            e.OnClick = [this, h = s.caixa](Control& sender) {
                (this->*h)(static_cast<MenuItem&>(sender));
            };
        }
    }
}

void CoverageLines::miAnguloCoberturaMarcarTodasClick() {
    MarcaTodas(Tipo::Cobertura, true);
}
void CoverageLines::miAnguloCoberturaDesmarcarTodasClick() {
    MarcaTodas(Tipo::Cobertura, false);
}
void CoverageLines::miAnguloCoberturaCaixa1Click(MenuItem& entrada) {
    AlternaCaixa(Tipo::Cobertura, entrada);
}
void CoverageLines::miDirectividadeAtualMarcarTodasClick() {
    MarcaTodas(Tipo::Atual, true);
}
void CoverageLines::miDirectividadeAtualDesmarcarTodasClick() {
    MarcaTodas(Tipo::Atual, false);
}
void CoverageLines::miDirectividadeAtualCaixa1Click(MenuItem& entrada) {
    AlternaCaixa(Tipo::Atual, entrada);
}
void CoverageLines::miDirectividadeSugeridaMarcarTodasClick() {
    MarcaTodas(Tipo::Sugerida, true);
}
void CoverageLines::miDirectividadeSugeridaDesmarcarTodasClick() {
    MarcaTodas(Tipo::Sugerida, false);
}
void CoverageLines::miDirectividadeSugeridaCaixa1Click(MenuItem& entrada) {
    AlternaCaixa(Tipo::Sugerida, entrada);
}

MenuItem& CoverageLines::miAnguloCobertura() {
    return menu_.Item(0);
}
MenuItem& CoverageLines::miDirectividadeAtual() {
    return menu_.Item(1);
}
MenuItem& CoverageLines::miDirectividadeSugerida() {
    return menu_.Item(2);
}

MenuItem& CoverageLines::Submenu(Tipo tipo) {
    // Any value past the first two cases falls through to the suggested submenu; Mascara and
    // Escolha map kinds the same way.
    switch (tipo) {
    case Tipo::Cobertura:
        return miAnguloCobertura();
    case Tipo::Atual:
        return miDirectividadeAtual();
    case Tipo::Sugerida:
        break;
    }
    return miDirectividadeSugerida();
}

std::uint16_t& CoverageLines::Mascara(Tipo tipo) {
    DesignState& s = estado_;
    switch (tipo) {
    case Tipo::Cobertura:
        return s.MascaraCobertura;
    case Tipo::Atual:
        return s.MascaraAtual;
    case Tipo::Sugerida:
        break;
    }
    return s.MascaraSugerida;
}

void CoverageLines::AtualizaTipo(Tipo tipo, int caixa) {
    // Coverage always redraws every box, since its edges follow the current lines; the other kinds
    // pass the box on, 0 meaning all.
    switch (tipo) {
    case Tipo::Cobertura:
        AtualizaLinhasAnguloCobertura(0);
        break;
    case Tipo::Atual:
        AtualizaLinhasDirectividadeAtual(caixa);
        break;
    case Tipo::Sugerida:
        AtualizaLinhasDirectividadeSugerida(caixa);
        break;
    }
}

std::uint16_t CoverageLines::Escolha(Tipo tipo) const {
    const DesignState& s = estado_;
    switch (tipo) {
    case Tipo::Cobertura:
        // While a kind is hidden its live mask is 0, so the saved mask is the one that still holds
        // the per-box ticks.
        return s.CoberturaOculta ? s.MascaraCoberturaSalva : s.MascaraCobertura;
    case Tipo::Atual:
        return s.AtualOculta ? s.MascaraAtualSalva : s.MascaraAtual;
    case Tipo::Sugerida:
        break;
    }
    return s.SugeridaOculta ? s.MascaraSugeridaSalva : s.MascaraSugerida;
}

void CoverageLines::visibilidadePopupPopup() {
    const DesignState& s = estado_;
    // A kind hidden from the ribbon gets its submenu greyed, so its boxes cannot be ticked while
    // its live mask is held at zero.
    miAnguloCobertura().SetEnabled(!s.CoberturaOculta);
    miDirectividadeAtual().SetEnabled(!s.AtualOculta);
    miDirectividadeSugerida().SetEnabled(!s.SugeridaOculta);
    // A rig reset shows every line again without touching the check marks;
    // left alone, an entry unticked before the reset would read "hidden" over
    // a shown line, and its next click would hide the line and tick it.
    for (Tipo t : {Tipo::Cobertura, Tipo::Atual, Tipo::Sugerida}) {
        MenuItem& sub = Submenu(t);
        const std::uint16_t escolha = Escolha(t);
        for (int k = 1; k <= kMaxCaixas; ++k)
            sub.Item(k + 1).SetChecked(Bit(escolha, k));
    }
    // A design loaded by a reset or at start-up never passes through the box
    // count handler; without this the menu would offer boxes that are not drawn.
    AtualizaEntradasDosMenus();
}

void CoverageLines::AtualizaEntradasDosMenus() {
    for (Tipo t : {Tipo::Cobertura, Tipo::Atual, Tipo::Sugerida}) {
        MenuItem& sub = Submenu(t);
        for (int k = 1; k <= kMaxCaixas; ++k)
            sub.Item(k + 1).SetVisible(k <= estado_.QtdCaixas);
    }
}

void CoverageLines::MarcaTodas(Tipo tipo, bool marcar) {
    // 0xFFFF sets all sixteen bits, those of boxes not yet drawn included, so boxes added later
    // start shown.
    Mascara(tipo) = marcar ? 0xFFFF : 0;
    MenuItem& sub = Submenu(tipo);
    // Starts at index 2 to skip the two commands, and ticks every box entry, visible or not.
    for (int i = 2; i < static_cast<int>(sub.Items().size()); ++i)
        sub.Item(i).SetChecked(marcar);
    AtualizaTipo(tipo, 0);
}

void CoverageLines::AlternaCaixa(Tipo tipo, MenuItem& entrada) {
    const int k = entrada.Tag();
    // Flips only box k's bit: k = 3 XORs 0b100, so mask 0b111 becomes 0b011 and the entry is
    // unticked.
    Mascara(tipo) ^= static_cast<std::uint16_t>(1u << (k - 1));
    entrada.SetChecked(Bit(Mascara(tipo), k));
    // Current and suggested redraw just box k; coverage redraws every box.
    AtualizaTipo(tipo, tipo == Tipo::Cobertura ? 0 : k);
}

// ----------------------------------------------------------- ribbon switches

void CoverageLines::AlternaTipo(Tipo tipo) {
    DesignState& s = estado_;
    // The redraw tracker is told before any flag or mask changes.
    redesenho_.DesenhoVaiMudar();
    bool* oculta = nullptr;
    std::uint16_t* salva = nullptr;
    int botao = 0;
    switch (tipo) {
    case Tipo::Cobertura:
        oculta = &s.CoberturaOculta, salva = &s.MascaraCoberturaSalva, botao = 5;
        break;
    case Tipo::Atual:
        oculta = &s.AtualOculta, salva = &s.MascaraAtualSalva, botao = 6;
        break;
    case Tipo::Sugerida:
        oculta = &s.SugeridaOculta, salva = &s.MascaraSugeridaSalva, botao = 7;
        break;
    }
    // Hiding a kind keeps the per-box choice; showing it restores that choice.
    std::uint16_t& mascara = Mascara(tipo);
    // Showing restores the saved mask; hiding saves the live mask and zeroes it, so the update
    // below draws no line of that kind.
    if (*oculta) {
        mascara = *salva;
        *oculta = false;
    } else {
        *salva = mascara;
        mascara = 0;
        *oculta = true;
    }
    // Image botao-1 while hidden and botao+7 while shown: button 6 reads 5 hidden, 13 shown.
    ribbon_.Button(botao).SetImageIndex(botao - 1 + (*oculta ? 0 : 8));
    AtualizaTipo(tipo, 0);
}

void CoverageLines::bsRibbon1Buttons5Click() {
    AlternaTipo(Tipo::Cobertura);
}
void CoverageLines::bsRibbon1Buttons6Click() {
    AlternaTipo(Tipo::Atual);
}
void CoverageLines::bsRibbon1Buttons7Click() {
    AlternaTipo(Tipo::Sugerida);
}

// ------------------------------------------------------------- line updates

void CoverageLines::AtualizaLinhasDirectividadeAtual(int caixa) {
    DesignState& s = estado_;
    // The same loading guard opens all three line updates, so none moves a line while Carregando
    // is set.
    if (s.Carregando) return;
    SideViewObjects& o = obj_;
    const ModeloRig rig = ModeloRigDaJanela(ctl_, s);
    const IPoint fimOuvinte1 = PontoDesenhado(ModeloPlateiaDaJanela(ctl_, s).Zona(1).ouvinte.P2);
    const QuadroLateral quadro = QuadroDaJanela(ctl_, rig);
    // Box 0 means every drawn box, 1 to QtdCaixas; any other value updates only that box.
    const int primeira = caixa == 0 ? 1 : caixa;
    const int ultima = caixa == 0 ? s.QtdCaixas : caixa;
    for (int i = primeira; i <= ultima; ++i) {
        LineObject* linha = o.LinhaAtual.at(i).Get();
        // Only the boxes drawn have lines.
        if (!obj_.Caixa.at(i) || !linha || i > rig.qtdCaixas) continue;
        const LinhaDesenhada l =
            LinhaAtualDaCaixa(rig.Caixa(i), GiroDaCaixa(s, i), fimOuvinte1, quadro);
        linha->SetStart(l.inicio);
        linha->SetEnd(l.fim);
        // A box unticked in the mask keeps its ends and is only hidden, so the coverage edges
        // copied from it still have an axis.
        linha->SetVisible(Bit(s.MascaraAtual, i));
    }
    // Lines of boxes past the count are collapsed as well as hidden.
    for (int i = s.QtdCaixas + 1; i <= kMaxCaixas; ++i) {
        if (LineObject* l = o.LinhaAtual[i].Get()) {
            Recolhe(*l);
            l->Hide();
        }
    }
    // Work copies of the outermost axes for the sound-pressure map.
    const LineObject* topo = o.LinhaAtual[1].Get();
    // With no box drawn there is no bottom line, and the lower limit keeps its old ends.
    const LineObject* base = s.QtdCaixas >= 1 ? o.LinhaAtual.at(s.QtdCaixas).Get() : nullptr;
    if (LineObject* sup = o.LinhaLimiteSuperior.Get(); sup && topo) {
        sup->SetStart(topo->Start());
        sup->SetEnd(topo->End());
    }
    if (LineObject* inf = o.LinhaLimiteInferior.Get(); inf && base) {
        inf->SetStart(base->Start());
        inf->SetEnd(base->End());
    }
    // Coverage edges copy the current lines, so they are redrawn after every current update,
    // whatever box was asked for.
    AtualizaLinhasAnguloCobertura(0);
}

void CoverageLines::AtualizaLinhasAnguloCobertura(int) {
    DesignState& s = estado_;
    if (s.Carregando) return;
    SideViewObjects& o = obj_;
    const ModeloRig rig = ModeloRigDaJanela(ctl_, s);
    const QuadroLateral quadro = QuadroDaJanela(ctl_, rig);
    for (int i = 1; i <= s.QtdCaixas; ++i) {
        const LineObject* atual = o.LinhaAtual[i].Get();
        // Box i's upper edge sits at 2i-1 and its lower at 2i, so box 3 uses 5 and 6.
        LineObject* superior = o.LinhaCobertura[2 * i - 1].Get();
        LineObject* inferior = o.LinhaCobertura[2 * i].Get();
        if (!obj_.Caixa.at(i) || !atual || !superior || !inferior || i > rig.qtdCaixas) continue;
        const IPoint apice = ApiceDesenhado(rig.Caixa(i));
        // The upper edge turns by plus the half-angle and the lower by minus it, about the same
        // apex.
        const double giros[2] = {kMeioAnguloCobertura, -kMeioAnguloCobertura};
        LineObject* par[2] = {superior, inferior};
        for (int j = 0; j < 2; ++j) {
            // Each edge is the box's current line as drawn, turned about the
            // apex: while a current line still waits to be redrawn (a rig
            // moved while it swings is redrawn once it settles), its edges
            // stay with it.
            LineObject& l = *par[j];
            l.SetStart(atual->Start());
            l.SetEnd(atual->End());
            GiraSobrePonto(l, apice, giros[j]);
            RSegment borda{ParaReal(l.Start()), ParaReal(l.End())};
            // Clipped again after turning, since the turn moves the ends the current line was
            // clipped at.
            limitaLinha(borda, quadro.comprimentoMm, quadro.alturaMm);
            l.SetStart(Arredonda(borda.P1));
            l.SetEnd(Arredonda(borda.P2));
            if (Bit(s.MascaraCobertura, i)) {
                l.Show();
            } else {
                // Unlike current lines, unticked coverage edges are collapsed as well as hidden.
                Recolhe(l);
                l.Hide();
            }
        }
    }
    for (int i = s.QtdCaixas + 1; i <= kMaxCaixas; ++i) {
        for (int j : {2 * i - 1, 2 * i}) {
            if (LineObject* l = o.LinhaCobertura[j].Get()) {
                Recolhe(*l);
                l->Hide();
            }
        }
    }
    // One repaint of cdDrawbox1 once every edge is set.
    cd_.cdDrawbox1.Repaint();
}

void CoverageLines::AtualizaLinhasDirectividadeSugerida(int caixa) {
    DesignState& s = estado_;
    if (s.Carregando) return;
    // Every current line, and through it every coverage line, is redrawn before the targets are
    // taken.
    AtualizaLinhasDirectividadeAtual(0);
    SideViewObjects& o = obj_;
    const ModeloRig rig = ModeloRigDaJanela(ctl_, s);
    // The audience chord cut in N equal slices; each box aims at the middle
    // of its slice. The chord is cut by the count in the box control while
    // the loops below run over the boxes drawn. The count handlers add or
    // remove the boxes before anything redraws the lines, so the two agree
    // whenever this runs.
    const std::array<IPoint, kMaxCaixas + 1> alvo = AlvosSugeridos(
        CordaDaPlateia(ModeloPlateiaDaJanela(ctl_, s)), rig.qtdCaixas, rig.empilhado);

    const int primeira = caixa == 0 ? 1 : caixa;
    const int ultima = caixa == 0 ? s.QtdCaixas : caixa;
    for (int i = primeira; i <= ultima; ++i) {
        LineObject* linha = o.LinhaSugerida.at(i).Get();
        if (!obj_.Caixa.at(i) || !linha || i > rig.qtdCaixas) continue;
        const LinhaDesenhada l = LinhaSugeridaDaCaixa(rig.Caixa(i), alvo[i]);
        linha->SetStart(l.inicio);
        linha->SetEnd(l.fim);
        if (Bit(s.MascaraSugerida, i)) {
            linha->Show();
        } else {
            linha->Hide();
            // Hidden first, then collapsed: the reverse of the coverage lines' order, with the
            // same end state.
            Recolhe(*linha);
        }
    }
    // Suggested lines past the count are hidden and collapsed even when their bit is set.
    for (int i = s.QtdCaixas + 1; i <= kMaxCaixas; ++i) {
        if (LineObject* l = o.LinhaSugerida[i].Get()) {
            l->Hide();
            Recolhe(*l);
        }
    }
    cd_.cdDrawbox1.Repaint();
}

} // namespace tavro
