#include "drawing/RigPlacement.h"

#include "drawing/OutlineReference.h"
#include "drawing/SceneLookup.h"
#include "drawing/Turns.h"
#include "shell/NumberFormat.h"
#include "shell/Rounding.h"
#include "shell/UMain.h"

#include <charconv>

namespace tavro {

namespace {

std::string NomeSub(int m) { return "sub_" + std::to_string(m); }
std::string NomeCaixa(int k) { return "caixa_" + std::to_string(k); }

// The box number at the end of a splay control's name ("sldAngulo12" -> 12),
// 0 when there is none.
int NumeroDaCaixa(const std::string& nome) {
    constexpr std::size_t kPrefixo = 9; // "sldAngulo"
    if (nome.size() <= kPrefixo) return 0;
    const std::string digitos = nome.substr(kPrefixo, 2);
    int k = 0;
    const auto r = std::from_chars(digitos.data(), digitos.data() + digitos.size(), k);
    if (r.ec != std::errc() || r.ptr != digitos.data() + digitos.size()) return 0;
    return k;
}

} // namespace

RigPlacement::RigPlacement(MainForm& form) : f_(form) {
    DesignControls& c = form.ctl;
    for (int k = 1; k <= kMaxCaixas; ++k)
        c.Angulo(k).OnChange = [this](Control& s) { sldAngulo1Change(s); };
    c.PageControlKDX10.OnChange = [this](Control&) { PageControlKDX10Change(); };
    c.edtFuro.OnChange = [this](Control&) { edtFuroChange(); };
    c.edtAlturaRig.OnExit = [this](Control&) { edtAlturaRigExit(); };
    c.edtAlturaRig.OnChange = [this](Control&) { edtAlturaRigChange(); };
    c.sldAlturaRig.OnMouseUp = [this](Control&) { sldAlturaRigMouseUp(); };
    c.sldAlturaRig.OnChange = [this](Control&) { sldAlturaRigChange(); };
    c.rgFixacao.OnClick = [this](Control&) { rgFixacaoClick(); };
    c.edtSubs.OnChange = [this](Control&) { edtSubsChange(); };
    c.edtCaixas.OnChange = [this](Control&) { edtCaixasChange(); };
    form.bsRibbon1.Button(0).OnClick = [this](Control&) { bsRibbon1Buttons0Click(); };
}

std::string RigPlacement::TextoRotuloBumper() const {
    const DesignControls& c = f_.ctl;
    return "bumper   Furo:" + std::to_string(c.edtFuro.Value()) + "(altura: " +
           Format00(c.edtAlturaRig.Value()) + "m)";
}

void RigPlacement::AtualizaRotuloBumper() {
    TextObject* rotulo = f_.obj.RotuloBumper.Get();
    if (!rotulo || f_.ctl.rgFixacao.ItemIndex() != kFixacaoFlown) return;
    rotulo->SetVisible(f_.estado.LegendasVisiveis);
    rotulo->SetText(TextoRotuloBumper());
}

void RigPlacement::GiraBumper(double graus) {
    DesignState& s = f_.estado;
    ObjectStore& side = f_.cd.cdDataModule1;
    PolygonObject* bumper = FindPolygon(side, "bumper_1");
    if (!bumper) return;
    // Undo the turn on the drawing, then apply the new one: the drawing always
    // shows exactly one bumper turn.
    const double anterior = s.AnguloBumperAplicado;
    if (anterior != 0) GiraSobreReferencia(*bumper, -anterior);
    GiraSobreReferencia(*bumper, graus);
    const IPoint p = bumper->Reference();
    auto gira = [&](DrawObject& o) {
        if (anterior != 0) GiraSobrePonto(o, p, -anterior);
        GiraSobrePonto(o, p, graus);
    };
    for (int m = 1; m <= s.QtdSubs; ++m)
        if (PolygonObject* sub = FindPolygon(side, NomeSub(m))) gira(*sub);
    for (int k = 1; k <= s.QtdCaixas; ++k)
        if (PolygonObject* caixa = FindPolygon(side, NomeCaixa(k))) gira(*caixa);
    s.AnguloBumperAplicado = graus;
    AtualizaRotuloBumper();
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.lines.AtualizaLinhasDirectividadeAtual(0);
    f_.cd.cdDrawbox1.Repaint();
}

void RigPlacement::GiraCaixa(int k, double graus) {
    DesignState& s = f_.estado;
    if (f_.ctl.rgFixacao.ItemIndex() == kFixacaoStacked) graus = -graus; // the stack is mirrored
    ObjectStore& side = f_.cd.cdDataModule1;
    if (PolygonObject* caixa = FindPolygon(side, NomeCaixa(k))) {
        GiraSobreReferencia(*caixa, graus);
        const IPoint p = caixa->Reference();
        for (int j = k + 1; j <= s.QtdCaixas; ++j)
            if (PolygonObject* abaixo = FindPolygon(side, NomeCaixa(j)))
                GiraSobrePonto(*abaixo, p, graus);
        f_.cd.cdDrawbox1.Repaint();
    }
    if (!s.Carregando) f_.physics.ResetBumper();
}

void RigPlacement::MostraFiguraCaixa(int aba) {
    DesignControls& c = f_.ctl;
    c.ImageView1.SetHostTab(aba);
    c.ImageView1.SetImageIndex(c.Angulo(aba + 1).Value() / 2 + 8 * c.rgFixacao.ItemIndex());
}

void RigPlacement::sldAngulo1Change(Control& sender) {
    DesignState& s = f_.estado;
    if (s.AjusteEmCurso || s.Carregando || s.CriandoRig) return;
    f_.ApagaMapa();
    const int k = NumeroDaCaixa(sender.Name());
    if (k < 1 || k > s.QtdCaixas) return;
    TrackEdit& controle = f_.ctl.Angulo(k);
    // Splays come in whole steps of two degrees; writing the even value back
    // runs this handler once more, and that run does the work.
    const int v = controle.Value() - controle.Value() % 2;
    controle.SetValue(v);
    int& aplicado = s.AnguloCaixa[k];
    if (v != aplicado) {
        // A larger splay turns the box and those below it clockwise.
        GiraCaixa(k, aplicado - v);
        aplicado = v;
        if (TextObject* rotulo = f_.obj.RotuloCaixa[k].Get())
            rotulo->SetText(RigDrawing::TextoRotuloCaixa(k, v));
    }
    f_.ctl.ImageView1.SetImageIndex(v / 2 + 8 * f_.ctl.rgFixacao.ItemIndex());
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.lines.AtualizaLinhasDirectividadeAtual(0);
    f_.cd.cdDrawbox1.Repaint();
}

void RigPlacement::PageControlKDX10Change() {
    MostraFiguraCaixa(f_.ctl.PageControlKDX10.ActiveIndex());
}

void RigPlacement::edtFuroChange() {
    if (f_.estado.Carregando) return;
    f_.ApagaMapa();
    f_.physics.ResetBumper();
}

void RigPlacement::edtAlturaRigExit() { ConfirmaAltura(); }

void RigPlacement::sldAlturaRigMouseUp() { ConfirmaAltura(); }

void RigPlacement::ConfirmaAltura() {
    DesignControls& c = f_.ctl;
    DesignState& s = f_.estado;
    ObjectStore& side = f_.cd.cdDataModule1;
    c.edtAlturaRig.SetValue(ArredondaDecimais(c.edtAlturaRig.Value(), 1));
    // The slider keeps to its range and writes a clamped value back.
    c.sldAlturaRig.SetValue(RoundHalfEven(c.edtAlturaRig.Value() * 1000));

    // Later commits keep the lowest point at least 100 mm above the floor.
    if (c.rgFixacao.ItemIndex() == kFixacaoStacked) {
        c.sldAlturaRig.SetMin(0);
    } else {
        PolygonObject* bumper = FindPolygon(side, "bumper_1");
        PolygonObject* ultima = FindPolygon(side, NomeCaixa(c.edtCaixas.Value()));
        if (bumper && ultima)
            c.sldAlturaRig.SetMin(bumper->ReferenceY() - OutlineBottomY(*ultima) + 100);
    }

    const int a = RoundHalfEven(c.edtAlturaRig.Value() * 1000);
    if (a == s.AlturaRigMm) {
        f_.lines.AtualizaLinhasDirectividadeSugerida(0);
        c.sldAlturaRig.SetValue(a);
    } else {
        const int d = a - s.AlturaRigMm;
        s.AlturaRigMm = a;
        if (PolygonObject* bumper = FindPolygon(side, "bumper_1")) bumper->MoveBy(0, d);
        for (int m = 1; m <= s.QtdSubs; ++m)
            if (PolygonObject* sub = FindPolygon(side, NomeSub(m))) sub->MoveBy(0, d);
        for (int k = 1; k <= s.QtdCaixas; ++k)
            if (PolygonObject* caixa = FindPolygon(side, NomeCaixa(k))) caixa->MoveBy(0, d);
        f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    }
    f_.venue.AtualizaCotas();
    f_.zoom.ZoomAuto();
}

void RigPlacement::sldAlturaRigChange() {
    f_.ApagaMapa();
    f_.ctl.edtAlturaRig.SetValue(f_.ctl.sldAlturaRig.Value() / 100.0 / 10.0);
    AtualizaRotuloBumper();
}

void RigPlacement::edtAlturaRigChange() { f_.venue.AtualizaCotas(); }

void RigPlacement::Reinicia(bool reset) {
    f_.ApagaMapa();
    f_.platform.SaveCursorPos();
    if (reset) {
        f_.bsRibbon1.SetActivePage(0);
        f_.ctl.PageControlAmbiente.SetActiveIndex(0);
    }
    // A new mode or a reset discards every other setting of the design.
    PreenchePadrao(f_.ProjetoPadrao, f_.ctl.rgFixacao.ItemIndex(), f_.estado);
    f_.rig.ResetRig();
    f_.physics.ResetBumper();
    f_.platform.RestoreCursorPos();
}

void RigPlacement::rgFixacaoClick() {
    if (f_.estado.Carregando) return;
    Reinicia(false);
}

void RigPlacement::bsRibbon1Buttons0Click() { Reinicia(true); }

void RigPlacement::AjustaAbas() {
    DesignControls& c = f_.ctl;
    DesignState& s = f_.estado;
    // Tabs past the last box disappear and their splay goes back to 0; the
    // splay handler ignores those boxes, they no longer exist.
    for (int i = s.QtdCaixas; i < kMaxCaixas; ++i) {
        c.PageControlKDX10.SetTabVisible(i, false);
        c.Angulo(i + 1).SetValue(0);
    }
}

bool RigPlacement::ComecaMudancaDeContagem() {
    const DesignState& s = f_.estado;
    if (s.CriandoRig || s.Carregando) return false;
    f_.ApagaMapa();
    // The running scene is of the old rig; it is abandoned without a result.
    f_.physics.TimerFisica().SetEnabled(false);
    return true;
}

void RigPlacement::edtSubsChange() {
    DesignState& s = f_.estado;
    DesignControls& c = f_.ctl;
    if (!ComecaMudancaDeContagem()) return;
    const int v = c.edtSubs.Value();
    // Counted, not "until the count matches": a subwoofer whose outline is
    // missing leaves the count alone, and the handler must still finish.
    for (int n = v - s.QtdSubs; n > 0; --n) f_.rig.InsereSub();
    for (int n = s.QtdSubs - v; n > 0; --n) f_.rig.RemoveSub();
    const int limite = kMaxCaixas - 2 * v;
    if (s.QtdCaixas > limite) {
        for (int n = s.QtdCaixas - limite; n > 0; --n) f_.rig.RemoveCaixa();
        AjustaAbas();
    }
    c.edtCaixas.SetMax(limite);
    c.edtCaixas.SetValue(s.QtdCaixas);
    f_.physics.ResetBumper();
    f_.cd.cdDrawbox1.Repaint();
}

void RigPlacement::edtCaixasChange() {
    DesignState& s = f_.estado;
    DesignControls& c = f_.ctl;
    if (!ComecaMudancaDeContagem()) return;
    const int v = c.edtCaixas.Value();
    if (v > s.QtdCaixas) {
        for (int n = v - s.QtdCaixas; n > 0; --n) f_.rig.InsereCaixa();
        for (int i = 0; i < s.QtdCaixas; ++i) c.PageControlKDX10.SetTabVisible(i, true);
    } else if (v < s.QtdCaixas) {
        for (int n = s.QtdCaixas - v; n > 0; --n) f_.rig.RemoveCaixa();
        AjustaAbas();
    }
    c.PageControlKDX10.SetActiveIndex(s.QtdCaixas - 1);
    MostraFiguraCaixa(s.QtdCaixas - 1);
    f_.lines.AtualizaEntradasDosMenus();
    f_.physics.ResetBumper();
    f_.cd.cdDrawbox1.Repaint();
}

} // namespace tavro
