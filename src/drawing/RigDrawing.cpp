#include "drawing/RigDrawing.h"

#include "drawing/SceneLookup.h"
#include "drawing/Turns.h"
#include "shell/NumberFormat.h"
#include "shell/Rounding.h"
#include "shell/UMain.h"

namespace tavro {

PontosContorno ConverteContorno(const Contorno& c, bool espelhar) {
    PontosContorno p{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const int y = RoundHalfEven(c[i].y);
        p[i] = {RoundHalfEven(c[i].x), espelhar ? -y : y};
    }
    return p;
}

namespace {

const std::string kBumper = "bumper_1";

std::string NomeSub(int m) { return "sub_" + std::to_string(m); }
std::string NomeCaixa(int k) { return "caixa_" + std::to_string(k); }

// Removes one object (and whatever hangs from it) from its store.
void Apaga(ObjectStore& store, DrawObject& o) {
    store.ClearMarks();
    o.Mark();
    store.DeleteMarked();
}

} // namespace

bool RigDrawing::Empilhado() const { return f_.ctl.rgFixacao.ItemIndex() == kFixacaoStacked; }

std::string RigDrawing::TextoRotuloCaixa(int k, double graus) {
    return "caixa " + std::to_string(k) + "(" + FormatGeneral(graus) + "º)___";
}

IPoint RigDrawing::PosicaoBumper() const {
    return {f_.estado.PosicaoXRigMm + 17, f_.estado.AlturaRigMm};
}

IPoint RigDrawing::PosicaoSub(int m) const {
    const int x = f_.estado.PosicaoXRigMm + 5;
    const int d = 540 * (m - 1) + 80;
    return {x, Empilhado() ? f_.estado.AlturaRigMm + d : f_.estado.AlturaRigMm - d};
}

IPoint RigDrawing::PosicaoCaixa(int k, int qtdSubs) const {
    const int x = f_.estado.PosicaoXRigMm + 270;
    const int d = 540 * qtdSubs + 213 * (k - 1) + 93;
    return {x, Empilhado() ? f_.estado.AlturaRigMm + d : f_.estado.AlturaRigMm - d};
}

void RigDrawing::ResetRig() {
    DesignState& s = f_.estado;
    // A record the controls cannot take (a fixing mode other than 0 or 1, a
    // number too large for the drawing) stops the load; the handlers must
    // not stay switched off behind it.
    try {
        CarregaProjeto();
    } catch (...) {
        s.Carregando = false;
        s.CriandoRig = false;
        throw;
    }
}

void RigDrawing::CarregaProjeto() {
    DesignState& s = f_.estado;
    DesignControls& c = f_.ctl;
    const TProjeto& p = f_.ProjetoPadrao;
    if (p.Fixacao != kFixacaoFlown && p.Fixacao != kFixacaoStacked)
        throw RangeError("Fixação fora da faixa: " + std::to_string(p.Fixacao));

    s.Carregando = true;
    CarregaAmbienteEConjuntos(p, c);
    s.AjusteEmCurso = false;
    s.CriandoRig = false;
    s.SimulacaoAtiva = false;
    s.SugeridaOculta = false;
    s.AtualOculta = false;
    s.CoberturaOculta = false;
    s.EscalaVisivel = false;
    s.LegendasVisiveis = false;
    f_.cd.cdDrawbox1.EndUpdate();
    f_.cd.cdDrawbox2.EndUpdate();
    f_.physics.ClearStepFlags();
    s.AnguloBumperAplicado = 0;
    s.QtdCaixas = kMaxCaixas;
    s.QtdSubs = 2;
    CarregaFixacao(p, c, s);

    s.AlterandoAmb1 = false;
    s.MascaraSugerida = s.MascaraAtual = s.MascaraCobertura = 0xFFFF;
    s.MascaraSugeridaSalva = s.MascaraAtualSalva = s.MascaraCoberturaSalva = 0xFFFF;
    f_.cd.cdDrawbox1.SetGridVisible(true);
    f_.cd.cdDrawbox2.SetGridVisible(true);
    f_.appearance.RestauraImagensRibbon();

    CriaRig();

    for (int i = 0; i < 2 - p.QtdSubs; ++i) RemoveSub();
    for (int i = 0; i < kMaxCaixas - p.QtdCaixas; ++i) RemoveCaixa();

    c.edtCaixas.SetMax(kMaxCaixas - 2 * s.QtdSubs);
    c.edtCaixas.SetValue(s.QtdCaixas);
    c.edtSubs.SetValue(s.QtdSubs);
    c.edtFuro.SetValue(p.Furo);

    const auto angulos = AngulosArredondados(p);
    for (int i = 0; i < kMaxCaixas; ++i) {
        c.PageControlKDX10.SetTabVisible(i, i < s.QtdCaixas);
        s.AnguloCaixa[i + 1] = angulos[i];
        c.Angulo(i + 1).SetValue(angulos[i]);
    }
    for (int k = 1; k <= s.QtdCaixas; ++k) f_.placement.GiraCaixa(k, -s.AnguloCaixa[k]);

    c.PageControlKDX10.SetActiveIndex(0);
    c.ImageView1.SetHostTab(0);
    c.ImageView1.SetImageIndex(c.Angulo(1).Value() / 2 + 8 * c.rgFixacao.ItemIndex());

    for (int z = 2; z <= 3; ++z) {
        const bool on = c.gbAmbAtivo(z).Checked();
        if (auto* l = f_.obj.LinhaPiso[z].Get()) l->SetVisible(on);
        if (auto* l = f_.obj.LinhaOuvinte[z].Get()) l->SetVisible(on);
    }

    s.Carregando = false;
    f_.cd.cdDrawbox1.Repaint();
    f_.cd.cdDrawbox2.Repaint();

    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.lines.AtualizaLinhasDirectividadeAtual(0);
    f_.zoom.ZoomAuto();
}

void RigDrawing::CriaRig() {
    DesignState& s = f_.estado;
    DrawingComponents& cd = f_.cd;
    SideViewObjects& obj = f_.obj;
    const bool empilhado = Empilhado();
    s.CriandoRig = true;

    // Working points of the venue lines.
    IPoint ouvinteIni{0, 1200}, ouvinteFim{15000, 1200};
    const IPoint pisoIni{0, 0}, pisoFim{15000, 0};

    s.AnguloCaixa.fill(0);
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
    pol.Generator().width = 1;
    pol.Generator().height = 1;
    for (int i = 1; i <= 3; ++i)
        pol.MakePolygon(PontosZero)->SetName("singlepoint_" + std::to_string(i));

    // Bumper with its label.
    pol.Generator().width = 550;
    pol.Generator().height = 80;
    PolygonObject* bumper = pol.MakePolygon(pontosBumper_);
    obj.RotuloBumper = cd.cdText1->MakeAttached(*bumper, -200, 60);
    obj.RotuloBumper->SetVisible(s.LegendasVisiveis);
    obj.RotuloBumper->SetText(empilhado ? "" : "bumper  Furo:3(altura: 5,00m)");
    bumper->SetName(kBumper);

    // Height dimension between two anchor points.
    const int xCota = empilhado ? -2000 : -800;
    PointObject* a = cd.cdPointsCota->MakePoint({xCota, 3000});
    PointObject* b = cd.cdPointsCota->MakePoint({xCota, 0});
    DimensionLineObject* cota = cd.cdCotas->MakeDimension(*a);
    if (cota) {
        cota->Connect(*b);
        cota->SetVisible(s.LegendasVisiveis);
    }
    obj.LinhaCotaRig = cota;

    f_.legends.EscondeLegendasEm(cd.cdDataModule1);

    const int dyRotulo = empilhado ? 80 : -100;

    pol.Generator().width = 560;
    pol.Generator().height = 540;
    for (int m = 1; m <= 2; ++m) pol.MakePolygon(pontosSub_)->SetName(NomeSub(m));

    pol.Generator().width = 370;
    pol.Generator().height = 213;
    for (int k = 1; k <= kMaxCaixas; ++k) {
        PolygonObject* caixa = pol.MakePolygon(pontosCaixa_);
        obj.RotuloCaixa[k] = cd.cdText1->MakeAttached(*caixa, -1350, dyRotulo);
        obj.RotuloCaixa[k]->SetVisible(s.LegendasVisiveis);
        obj.RotuloCaixa[k]->SetText(TextoRotuloCaixa(k, 0));
        caixa->SetName(NomeCaixa(k));
    }

    // Everything to its place, for the two subwoofers just made.
    ObjectStore& side = cd.cdDataModule1;
    if (auto* o = FindPolygon(side, kBumper)) o->MoveTo(PosicaoBumper());
    for (int m = 1; m <= 2; ++m)
        if (auto* o = FindPolygon(side, NomeSub(m))) o->MoveTo(PosicaoSub(m));
    for (int k = 1; k <= kMaxCaixas; ++k)
        if (auto* o = FindPolygon(side, NomeCaixa(k))) o->MoveTo(PosicaoCaixa(k, s.QtdSubs));
    if (!empilhado) {
        if (auto* o = FindPolygon(side, "singlepoint_2"))
            o->MoveTo({-1000, s.AlturaRigMm - 1000});
        if (auto* o = FindPolygon(side, "singlepoint_3")) o->MoveTo({16000, -1000});
    }

    // Listener lines: zone 1 with its label, zones 2 and 3 hidden, each
    // further one 3000 above the previous and starting at x = 10000.
    LineCreator& ouv = *cd.cdLinhaOuvinte;
    obj.LinhaOuvinte[1] = ouv.MakeLine(ouvinteIni, ouvinteFim);
    TextObject* rotulo = cd.cdText1->MakeAttached(*obj.LinhaOuvinte[1], 200, -250);
    rotulo->SetVisible(s.LegendasVisiveis);
    rotulo->SetText("altura do ouvinte");
    for (int z = 2; z <= 3; ++z) {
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
    const double angulo = f_.estado.AnguloBumperAplicado;
    if (angulo == 0) return;
    if (PolygonObject* bumper = FindPolygon(f_.cd.cdDataModule1, kBumper))
        GiraSobrePonto(o, bumper->Reference(), sinal * angulo);
}

void RigDrawing::RemoveCaixa() {
    DesignState& s = f_.estado;
    if (s.QtdCaixas <= 1) return;
    ObjectStore& side = f_.cd.cdDataModule1;
    PolygonObject* caixa = FindPolygon(side, NomeCaixa(s.QtdCaixas));
    if (!caixa) return;
    s.AnguloCaixa[s.QtdCaixas] = 0;
    Apaga(side, *caixa); // its label goes with it
    --s.QtdCaixas;
    f_.cd.cdDrawbox1.Repaint();
}

PolygonObject* RigDrawing::NovaCaixa(int k) {
    DrawingComponents& cd = f_.cd;
    PolygonCreator& pol = *cd.cdPolygons1;
    pol.Generator().width = 370;
    pol.Generator().height = 213;
    PolygonObject* caixa = pol.MakePolygon(pontosCaixa_);
    TextObject* rotulo = cd.cdText1->MakeAttached(*caixa, -1350, Empilhado() ? 80 : -100);
    rotulo->SetVisible(f_.estado.LegendasVisiveis);
    rotulo->SetText(TextoRotuloCaixa(k, 0));
    f_.obj.RotuloCaixa[k] = rotulo;
    caixa->SetName(NomeCaixa(k));
    return caixa;
}

void RigDrawing::InsereCaixa() {
    DesignState& s = f_.estado;
    if (s.QtdCaixas >= kMaxCaixas) return;
    f_.platform.SaveCursorPos();
    const int m = ++s.QtdCaixas;
    NovaCaixa(m);
    ObjectStore& side = f_.cd.cdDataModule1;
    if (PolygonObject* caixa = FindPolygon(side, NomeCaixa(m))) {
        caixa->MoveTo(PosicaoCaixa(m, s.QtdSubs));
        // Bring it into the turned chain: the bumper's turn first, then the
        // splays of the boxes above it about their current hinges.
        const double sinal = Empilhado() ? -1.0 : 1.0;
        GiraComOBumper(*caixa, sinal);
        for (int i = 1; i < m; ++i) {
            if (s.AnguloCaixa[i] == 0) continue;
            if (PolygonObject* acima = FindPolygon(side, NomeCaixa(i)))
                GiraSobrePonto(*caixa, acima->Reference(), -sinal * s.AnguloCaixa[i]);
        }
    }
    f_.cd.cdDrawbox1.Repaint();
    f_.platform.RestoreCursorPos();
}

void RigDrawing::RemoveSub() {
    DesignState& s = f_.estado;
    if (s.QtdSubs <= 0) return;
    ObjectStore& side = f_.cd.cdDataModule1;
    PolygonObject* sub = FindPolygon(side, NomeSub(s.QtdSubs));
    if (!sub) return;
    Apaga(side, *sub);
    --s.QtdSubs;
    AlinhaCaixasAosSubs();
    f_.cd.cdDrawbox1.Repaint();
}

void RigDrawing::InsereSub() {
    DesignState& s = f_.estado;
    if (s.QtdSubs >= 2) return;
    f_.platform.SaveCursorPos();
    const int m = ++s.QtdSubs;
    PolygonCreator& pol = *f_.cd.cdPolygons1;
    pol.Generator().width = 560;
    pol.Generator().height = 540;
    PolygonObject* sub = pol.MakePolygon(pontosSub_);
    sub->SetName(NomeSub(m));
    sub->MoveTo(PosicaoSub(m));
    GiraComOBumper(*sub, 1.0);
    AlinhaCaixasAosSubs();
    f_.cd.cdDrawbox1.Repaint();
    f_.platform.RestoreCursorPos();
}

void RigDrawing::AlinhaCaixasAosSubs() {
    DesignState& s = f_.estado;
    ObjectStore& side = f_.cd.cdDataModule1;
    // singlepoint_1 serves as a scratch point: where box 1's hinge must go for
    // the current number of subwoofers, in the turned rig.
    PolygonObject* marca = FindPolygon(side, "singlepoint_1");
    PolygonObject* primeira = FindPolygon(side, NomeCaixa(1));
    if (!marca || !primeira) return;
    marca->MoveTo(PosicaoCaixa(1, s.QtdSubs));
    GiraComOBumper(*marca, 1.0);
    const IPoint alvo = marca->Reference();
    const IPoint atual = primeira->Reference();
    const int dx = alvo.x - atual.x;
    const int dy = alvo.y - atual.y;
    for (int k = 1; k <= s.QtdCaixas; ++k)
        if (PolygonObject* caixa = FindPolygon(side, NomeCaixa(k))) caixa->MoveBy(dx, dy);
}

} // namespace tavro
