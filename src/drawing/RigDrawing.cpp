/*
 * Builds and edits the side view of the rig. CriaRig clears both stores and makes every part
 * through the creators, recording them in SideViewObjects as references that read null once
 * deleted. Loading a record builds the full rig of two subwoofers and kMaxCaixas boxes, then
 * removes parts from the end until the counts match, then applies each box's splay. Positions come
 * from the Posicao functions for the untilted rig; inserted parts are then turned by the bumper
 * angle and by the splays above them. DesignState flags such as Carregando and CriandoRig mark the
 * loading and building phases.
 */
#include "drawing/RigDrawing.h"

#include "drawing/DrawingComponents.h"
#include "drawing/Rotulos.h"
#include "drawing/SceneNames.h"
#include "drawing/SideViewObjects.h"
#include "drawing/Turns.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "base/Errors.h"
#include "shell/NumberFormat.h"
#include "shell/Platform.h"
#include "shell/Projeto.h"
#include "shell/Redesenho.h"
#include "base/Rounding.h"

namespace tavro {

// Each coordinate is rounded half to even, and y is negated for the mirrored stack: (2.5, 1.5)
// mirrored gives (2, -2). Entries past c.size() stay zero, and c must not be longer than the point
// array.
PontosContorno ConverteContorno(const Contorno& c, bool espelhar) {
    PontosContorno p{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const int y = RoundHalfEven(c[i].y);
        p[i] = {RoundHalfEven(c[i].x), espelhar ? -y : y};
    }
    return p;
}

namespace {

// Removes one object (and whatever hangs from it) from its store.
void Apaga(ObjectStore& store, DrawObject& o) {
    store.ClearMarks();
    o.Mark();
    store.DeleteMarked();
}

} // namespace

bool RigDrawing::Empilhado() const {
    return ctl_.rgFixacao.ItemIndex() == kFixacaoStacked;
}

std::string RigDrawing::TextoRotuloCaixa(int k, double graus) {
    return "caixa " + std::to_string(k) + "(" + FormatGeneral(graus) + "º)___";
}

IPoint RigDrawing::PosicaoBumper() const {
    return {estado_.PosicaoXRigMm + 17, estado_.AlturaRigMm};
}

// Each further subwoofer lies kAlturaSubMm further from the rig height: m 1 gives 80, m 2 gives
// kAlturaSubMm + 80. Stacked adds the distance, flown subtracts it.
IPoint RigDrawing::PosicaoSub(int m) const {
    const int x = estado_.PosicaoXRigMm + 5;
    const int d = kAlturaSubMm * (m - 1) + 80;
    return {x, Empilhado() ? estado_.AlturaRigMm + d : estado_.AlturaRigMm - d};
}

// Boxes start past all subwoofers. With qtdSubs 0, box 1 lies 93 from the rig height. The count is
// a parameter so callers can ask for a count other than the current one.
IPoint RigDrawing::PosicaoCaixa(int k, int qtdSubs) const {
    const int x = estado_.PosicaoXRigMm + 270;
    const int d = kAlturaSubMm * qtdSubs + kAlturaCaixaMm * (k - 1) + 93;
    return {x, Empilhado() ? estado_.AlturaRigMm + d : estado_.AlturaRigMm - d};
}

void RigDrawing::AplicaProjeto(const TProjeto& p) {
    DesignState& s = estado_;
    // A record the controls cannot take (a fixing mode other than 0 or 1, a
    // number too large for the drawing) stops the load; the handlers must
    // not stay switched off behind it.
    try {
        CarregaProjeto(p);
    } catch (...) {
        s.Carregando = false;
        s.CriandoRig = false;
        throw;
    }
}

void RigDrawing::CarregaProjeto(const TProjeto& p) {
    DesignState& s = estado_;
    DesignControls& c = ctl_;
    // Checked before any state changes, so a bad fixing throws with nothing touched.
    if (p.Fixacao != kFixacaoFlown && p.Fixacao != kFixacaoStacked)
        throw RangeError("Fixação fora da faixa: " + std::to_string(p.Fixacao));

    s.Carregando = true;
    CarregaAmbienteEConjuntos(p, c);
    s.AjusteEmCurso = false;
    s.CriandoRig = false;
    s.SimulacaoAtiva = false;
    // Whatever update a canvas still holds back ends here: the rebuild below
    // must reach the screen.
    cd_.cdDrawbox1.EndPendingUpdates();
    cd_.cdDrawbox2.EndPendingUpdates();
    // Counts are set to the full rig CriaRig builds, so the removal loops below count down from
    // it.
    s.AnguloBumperAplicado = 0;
    s.QtdCaixas = kMaxCaixas;
    s.QtdSubs = 2;
    CarregaFixacao(p, c, s);
    s.AlterandoAmb1 = false;

    CriaRig();

    // Removes from the end: a record with QtdSubs 1 runs RemoveSub once, and with 0 twice; each
    // call realigns the boxes. A count above 2 runs no removal.
    for (int i = 0; i < 2 - p.QtdSubs; ++i)
        RemoveSub();
    // RemoveCaixa stops at one box, so a record asking for fewer leaves one.
    for (int i = 0; i < kMaxCaixas - p.QtdCaixas; ++i)
        RemoveCaixa();

    // Uses the counts after removal: two subwoofers lower the box limit by four.
    c.edtCaixas.SetMax(kMaxCaixas - 2 * s.QtdSubs);
    c.edtCaixas.SetValue(s.QtdCaixas);
    c.edtSubs.SetValue(s.QtdSubs);
    c.edtFuro.SetValue(p.Furo);

    const auto angulos = AngulosArredondados(p);
    for (int i = 0; i < kMaxCaixas; ++i) {
        c.PageControlKDX10.SetTabVisible(i, i < s.QtdCaixas);
        // A box the record does not hang has no splay, whatever a file holds
        // for it: one added later starts straight, as its control says.
        const int angulo = i < s.QtdCaixas ? angulos[i] : 0;
        s.AnguloCaixa[i + 1] = angulo;
        c.Angulo(i + 1).SetValue(angulo);
    }
    // Each label names the splay its box is turned by; the splay handler
    // that keeps them so does not run while the design loads.
    for (int k = 1; k <= s.QtdCaixas; ++k) {
        // Boxes are turned from k 1 down, and each turn carries the boxes below, so splays add up
        // along the chain.
        GiraCaixaDesenhada(k, -s.AnguloCaixa[k]);
        if (TextObject* rotulo = obj_.RotuloCaixa[k].Get())
            rotulo->SetText(TextoRotuloCaixa(k, s.AnguloCaixa[k]));
    }

    c.PageControlKDX10.SetActiveIndex(0);
    c.ImageView1.SetHostTab(0);
    // Integer division: box-1 angle 5 with item index 1 gives 2 + 8 = 10.
    c.ImageView1.SetImageIndex(c.Angulo(1).Value() / 2 + 8 * c.rgFixacao.ItemIndex());

    // Only zones 2 and 3 follow their checkboxes; zone 1 lines keep what CriaRig gave them.
    for (int z = 2; z <= 3; ++z) {
        const bool on = c.gbAmbAtivo(z).Checked();
        if (auto* l = obj_.LinhaPiso[z].Get()) l->SetVisible(on);
        if (auto* l = obj_.LinhaOuvinte[z].Get()) l->SetVisible(on);
    }

    // Cleared before the repaints and the rebuild notice, so they run with loading off.
    s.Carregando = false;
    cd_.cdDrawbox1.Repaint();
    cd_.cdDrawbox2.Repaint();

    redesenho_.RigReconstruido();
}

void RigDrawing::CriaRig() {
    DesignState& s = estado_;
    DrawingComponents& cd = cd_;
    SideViewObjects& obj = obj_;
    const bool empilhado = Empilhado();
    s.CriandoRig = true;

    // Working points of the venue lines.
    IPoint ouvinteIni{0, 1200}, ouvinteFim{15000, 1200};
    const IPoint pisoIni{0, 0}, pisoFim{15000, 0};

    // Every box is built straight, so the stored splays start at zero.
    s.AnguloCaixa.fill(0);
    // Stacked contours are mirrored; the set symbol never is.
    pontosCaixa_ = ConverteContorno(ContornoCaixa, empilhado);
    pontosSub_ = ConverteContorno(ContornoSub, empilhado);
    pontosBumper_ = ConverteContorno(ContornoBumper, empilhado);
    pontosTAVRO_ = ConverteContorno(ContornoTAVRO, false);

    // Rulers of both views.
    cd.cdDataModule1.Clear();
    cd.cdScales1->SetDirection(RulerDirection::Vertical);
    cd.cdScales1->MakeRuler({0, 0});
    cd.cdScales1->SetDirection(RulerDirection::Horizontal);
    cd.cdScales1->MakeRuler({0, 0});
    cd.cdDataModule2.Clear();
    cd.cdScales2->SetDirection(RulerDirection::Vertical);
    cd.cdScales2->MakeRuler({0, 0});
    cd.cdScales2->SetDirection(RulerDirection::Horizontal);
    cd.cdScales2->MakeRuler({0, 0});

    // Invisible anchors that widen the extent the view fit sees.
    PolygonCreator& pol = *cd.cdPolygons1;
    // Generator width and height apply to the polygons made after them, so each part sets them
    // first.
    pol.Generator().width = 1;
    pol.Generator().height = 1;
    for (int i = 1; i <= 3; ++i) {
        obj.SinglePoint[i] = pol.MakePolygon(PontosZero);
        obj.SinglePoint[i]->SetName(nomes::SinglePoint(i));
    }

    // Bumper with its label.
    pol.Generator().width = 550;
    pol.Generator().height = 80;
    PolygonObject* bumper = pol.MakePolygon(pontosBumper_);
    // The label is attached to the bumper, so deleting the bumper through DeleteMarked removes it
    // too.
    obj.RotuloBumper = cd.cdText1->MakeAttached(*bumper, -200, 60);
    obj.RotuloBumper->SetVisible(s.LegendasVisiveis);
    obj.RotuloBumper->SetText(empilhado ? "" : "bumper  Furo:3(altura: 5,00m)");
    bumper->SetName(nomes::kBumper);
    obj.Bumper = bumper;

    // Height dimension between two anchor points.
    const int xCota = empilhado ? -2000 : -800;
    PointObject* a = cd.cdPointsCota->MakePoint({xCota, 3000});
    PointObject* b = cd.cdPointsCota->MakePoint({xCota, 0});
    // A null result leaves the two points unconnected and LinhaCotaRig null.
    DimensionLineObject* cota = cd.cdCotas->MakeDimension(*a);
    if (cota) {
        cota->Connect(*b);
        cota->SetVisible(s.LegendasVisiveis);
    }
    obj.LinhaCotaRig = cota;

    // Applied to what store 1 holds now; box labels made later set their visibility themselves.
    AplicaVisibilidadeDeRotulos(cd.cdDataModule1, s.LegendasVisiveis);

    const int dyRotulo = empilhado ? 80 : -100;

    pol.Generator().width = 560;
    pol.Generator().height = kAlturaSubMm;
    for (int m = 1; m <= 2; ++m) {
        obj.Sub[m] = pol.MakePolygon(pontosSub_);
        obj.Sub[m]->SetName(nomes::Sub(m));
    }

    pol.Generator().width = 370;
    pol.Generator().height = kAlturaCaixaMm;
    for (int k = 1; k <= kMaxCaixas; ++k) {
        PolygonObject* caixa = pol.MakePolygon(pontosCaixa_);
        obj.RotuloCaixa[k] = cd.cdText1->MakeAttached(*caixa, -1350, dyRotulo);
        obj.RotuloCaixa[k]->SetVisible(s.LegendasVisiveis);
        obj.RotuloCaixa[k]->SetText(TextoRotuloCaixa(k, 0));
        caixa->SetName(nomes::Caixa(k));
        obj.Caixa[k] = caixa;
    }

    // Everything to its place, for the two subwoofers just made.
    if (auto* o = obj.Bumper.Get()) o->MoveTo(PosicaoBumper());
    for (int m = 1; m <= 2; ++m)
        if (auto* o = obj.Sub[m].Get()) o->MoveTo(PosicaoSub(m));
    for (int k = 1; k <= kMaxCaixas; ++k)
        if (auto* o = obj.Caixa[k].Get()) o->MoveTo(PosicaoCaixa(k, s.QtdSubs));
    // Flown only: anchors 2 and 3 move out so the view fit covers the space around the rig;
    // stacked leaves them where they were made.
    if (!empilhado) {
        if (auto* o = obj.SinglePoint[2].Get()) o->MoveTo({-1000, s.AlturaRigMm - 1000});
        if (auto* o = obj.SinglePoint[3].Get()) o->MoveTo({16000, -1000});
    }

    // Listener lines: zone 1 with its label, zones 2 and 3 hidden, each
    // further one 3000 above the previous and starting at x = 10000.
    LineCreator& ouv = *cd.cdLinhaOuvinte;
    obj.LinhaOuvinte[1] = ouv.MakeLine(ouvinteIni, ouvinteFim);
    TextObject* rotulo = cd.cdText1->MakeAttached(*obj.LinhaOuvinte[1], 200, -250);
    rotulo->SetVisible(s.LegendasVisiveis);
    rotulo->SetText("altura do ouvinte");
    for (int z = 2; z <= 3; ++z) {
        // After the loop the working points sit at zone 3, y 1200 + 3000 + 3000 = 7200, which the
        // per-box lines start from.
        ouvinteIni = {10000, ouvinteIni.y + 3000};
        ouvinteFim = {15000, ouvinteFim.y + 3000};
        obj.LinhaOuvinte[z] = ouv.MakeLine(ouvinteIni, ouvinteFim);
        obj.LinhaOuvinte[z]->SetVisible(false);
    }

    LineCreator& amb = *cd.cdLinhaAmbiente;
    obj.LinhaPiso[1] = amb.MakeLine(pisoIni, pisoFim);
    rotulo = cd.cdText1->MakeAttached(*obj.LinhaPiso[1], 200, 50);
    rotulo->SetVisible(s.LegendasVisiveis);
    rotulo->SetText("piso");
    obj.LinhaPiso[2] = amb.MakeLine({10000, 3000}, {15000, 3000});
    obj.LinhaPiso[2]->SetVisible(false);
    obj.LinhaPiso[3] = amb.MakeLine({10000, 6000}, {15000, 6000});
    obj.LinhaPiso[3]->SetVisible(false);

    // Per-box lines, all at the last listener working points; their first
    // update gives them their geometry.
    for (int k = 1; k <= kMaxCaixas; ++k)
        obj.LinhaSugerida[k] = cd.cdLinhasDirectividadeSugerida->MakeLine(ouvinteIni, ouvinteFim);
    for (int k = 1; k <= kMaxCaixas; ++k)
        obj.LinhaAtual[k] = cd.cdLinhasDirectividadeAtual->MakeLine(ouvinteIni, ouvinteFim);
    cd.cdLinhasAnguloCobertura->Generator().pen.color = Rgb{100, 100, 100};
    // Two coverage lines per box.
    for (int k = 1; k <= 2 * kMaxCaixas; ++k)
        obj.LinhaCobertura[k] = cd.cdLinhasAnguloCobertura->MakeLine(ouvinteIni, ouvinteFim);
    obj.LinhaLimiteSuperior = cd.cdLinhasDirectividadeAtual->MakeLine(ouvinteIni, ouvinteFim);
    obj.LinhaLimiteSuperior->SetVisible(false);
    obj.LinhaLimiteInferior = cd.cdLinhasDirectividadeAtual->MakeLine(ouvinteIni, ouvinteFim);
    obj.LinhaLimiteInferior->SetVisible(false);
    obj.LinhaEixo = amb.MakeLine({5000, 5000}, {6000, 5000});
    obj.LinhaEixo->SetVisible(false);

    s.CriandoRig = false;
}

void RigDrawing::GiraComOBumper(DrawObject& o, double sinal) {
    const double angulo = estado_.AnguloBumperAplicado;
    // A zero bumper angle or a deleted bumper leaves the part as it is.
    if (angulo == 0) return;
    if (PolygonObject* bumper = obj_.Bumper.Get())
        GiraSobrePonto(o, bumper->ExactReference(), sinal * angulo);
}

void RigDrawing::GiraCaixaDesenhada(int k, double graus) {
    if (Empilhado()) graus = -graus; // the stack is mirrored
    // at() throws for a k outside the array; a deleted box is skipped.
    PolygonObject* caixa = obj_.Caixa.at(k).Get();
    if (!caixa) return;
    GiraSobreReferencia(*caixa, graus);
    // Read after the turn; the pivot point does not move, so the boxes below turn about the same
    // hinge.
    const RPoint p = caixa->ExactReference();
    for (int j = k + 1; j <= estado_.QtdCaixas; ++j)
        if (PolygonObject* abaixo = obj_.Caixa.at(j).Get()) GiraSobrePonto(*abaixo, p, graus);
    cd_.cdDrawbox1.Repaint();
}

void RigDrawing::RemoveCaixa() {
    DesignState& s = estado_;
    if (s.QtdCaixas <= 1) return;
    PolygonObject* caixa = obj_.Caixa.at(s.QtdCaixas).Get();
    if (!caixa) return;
    // The splay is reset so a box added later in this slot starts straight; Apaga also removes its
    // attached label.
    s.AnguloCaixa[s.QtdCaixas] = 0;
    Apaga(cd_.cdDataModule1, *caixa); // its label goes with it
    --s.QtdCaixas;
    cd_.cdDrawbox1.Repaint();
}

PolygonObject* RigDrawing::NovaCaixa(int k) {
    PolygonCreator& pol = *cd_.cdPolygons1;
    pol.Generator().width = 370;
    pol.Generator().height = kAlturaCaixaMm;
    PolygonObject* caixa = pol.MakePolygon(pontosCaixa_);
    // Same sizes and label offsets as CriaRig, so a re-added box matches the original one.
    TextObject* rotulo = cd_.cdText1->MakeAttached(*caixa, -1350, Empilhado() ? 80 : -100);
    rotulo->SetVisible(estado_.LegendasVisiveis);
    rotulo->SetText(TextoRotuloCaixa(k, 0));
    obj_.RotuloCaixa[k] = rotulo;
    caixa->SetName(nomes::Caixa(k));
    obj_.Caixa[k] = caixa;
    return caixa;
}

void RigDrawing::InsereCaixa() {
    DesignState& s = estado_;
    if (s.QtdCaixas >= kMaxCaixas) return;
    platform_.SaveCursorPos();
    // The count is raised first, so m is the new last slot.
    const int m = ++s.QtdCaixas;
    if (PolygonObject* caixa = NovaCaixa(m)) {
        caixa->MoveTo(PosicaoCaixa(m, s.QtdSubs));
        // Bring it into the turned chain: the bumper's turn first, then the
        // splays of the boxes above it about their current hinges.
        const double sinal = Empilhado() ? -1.0 : 1.0;
        GiraComOBumper(*caixa, sinal);
        // Each upper splay is applied in order about that box's current hinge, as
        // GiraCaixaDesenhada would have carried this box; zero splays are skipped.
        for (int i = 1; i < m; ++i) {
            if (s.AnguloCaixa[i] == 0) continue;
            if (PolygonObject* acima = obj_.Caixa[i].Get())
                GiraSobrePonto(*caixa, acima->ExactReference(), -sinal * s.AnguloCaixa[i]);
        }
    }
    cd_.cdDrawbox1.Repaint();
    platform_.RestoreCursorPos();
}

void RigDrawing::RemoveSub() {
    DesignState& s = estado_;
    // Unlike boxes, the subwoofers can go down to none.
    if (s.QtdSubs <= 0) return;
    PolygonObject* sub = obj_.Sub.at(s.QtdSubs).Get();
    if (!sub) return;
    Apaga(cd_.cdDataModule1, *sub);
    --s.QtdSubs;
    // Realigned after the count drops, so the boxes move up to close the gap.
    AlinhaCaixasAosSubs();
    cd_.cdDrawbox1.Repaint();
}

void RigDrawing::InsereSub() {
    DesignState& s = estado_;
    if (s.QtdSubs >= 2) return;
    platform_.SaveCursorPos();
    const int m = ++s.QtdSubs;
    PolygonCreator& pol = *cd_.cdPolygons1;
    pol.Generator().width = 560;
    pol.Generator().height = kAlturaSubMm;
    PolygonObject* sub = pol.MakePolygon(pontosSub_);
    sub->SetName(nomes::Sub(m));
    obj_.Sub[m] = sub;
    sub->MoveTo(PosicaoSub(m));
    GiraComOBumper(*sub, 1.0);
    AlinhaCaixasAosSubs();
    cd_.cdDrawbox1.Repaint();
    platform_.RestoreCursorPos();
}

void RigDrawing::AlinhaCaixasAosSubs() {
    DesignState& s = estado_;
    // singlepoint_1 serves as a scratch point: where box 1's hinge must go for
    // the current number of subwoofers, in the turned rig.
    PolygonObject* marca = obj_.SinglePoint[1].Get();
    PolygonObject* primeira = obj_.Caixa[1].Get();
    if (!marca || !primeira) return;
    // The scratch polygon is left at box 1's target hinge afterwards.
    marca->MoveTo(PosicaoCaixa(1, s.QtdSubs));
    GiraComOBumper(*marca, 1.0);
    const RPoint alvo = marca->ExactReference();
    const RPoint atual = primeira->ExactReference();
    // One translation for every box keeps their relative turns: target (1270, 2000) and current
    // (1270, 2560) give d (0, -560).
    const RPoint d{alvo.x - atual.x, alvo.y - atual.y};
    for (int k = 1; k <= s.QtdCaixas; ++k)
        if (PolygonObject* caixa = obj_.Caixa[k].Get()) caixa->MoveBy(d);
}

} // namespace tavro
