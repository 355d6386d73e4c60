#include "drawing/RigPlacement.h"

#include "drawing/DrawingComponents.h"
#include "drawing/RigDrawing.h"
#include "drawing/SideViewObjects.h"
#include "drawing/Turns.h"
#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/ModelosDaJanela.h"
#include "shell/NumberFormat.h"
#include "shell/Redesenho.h"
#include "base/Rounding.h"

#include <algorithm>
#include <charconv>

namespace tavro {

namespace {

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

RigPlacement::RigPlacement(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                           SideViewObjects& obj, Ribbon& ribbon, RigDrawing& rig,
                           Redesenho& redesenho)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), rig_(rig), redesenho_(redesenho) {
    DesignControls& c = ctl;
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
    ribbon.Button(0).OnClick = [this](Control&) { bsRibbon1Buttons0Click(); };
}

std::string RigPlacement::TextoRotuloBumper() const {
    const DesignControls& c = ctl_;
    // The committed height: a number still being typed (or one far beyond
    // the range) is not what the rig hangs at.
    return "bumper   Furo:" + std::to_string(c.edtFuro.Value()) +
           "(altura: " + Format00(c.edtAlturaRig.CommittedValue()) + "m)";
}

void RigPlacement::AtualizaRotuloBumper() {
    TextObject* rotulo = obj_.RotuloBumper.Get();
    if (!rotulo || ctl_.rgFixacao.ItemIndex() != kFixacaoFlown) return;
    rotulo->SetVisible(estado_.LegendasVisiveis);
    rotulo->SetText(TextoRotuloBumper());
}

void RigPlacement::GiraBumper(double graus) {
    DesignState& s = estado_;
    PolygonObject* bumper = obj_.Bumper.Get();
    if (!bumper) return;
    // Undo the turn on the drawing, then apply the new one: the drawing always
    // shows exactly one bumper turn.
    const double anterior = s.AnguloBumperAplicado;
    if (anterior != 0) GiraSobreReferencia(*bumper, -anterior);
    GiraSobreReferencia(*bumper, graus);
    const RPoint p = bumper->ExactReference();
    auto gira = [&](DrawObject& o) {
        if (anterior != 0) GiraSobrePonto(o, p, -anterior);
        GiraSobrePonto(o, p, graus);
    };
    for (int m = 1; m <= s.QtdSubs; ++m)
        if (PolygonObject* sub = obj_.Sub.at(m).Get()) gira(*sub);
    for (int k = 1; k <= s.QtdCaixas; ++k)
        if (PolygonObject* caixa = obj_.Caixa.at(k).Get()) gira(*caixa);
    s.AnguloBumperAplicado = graus;
    AtualizaRotuloBumper();
    redesenho_.RigGirou();
    cd_.cdDrawbox1.Repaint();
}

void RigPlacement::GiraCaixa(int k, double graus) {
    rig_.GiraCaixaDesenhada(k, graus);
    redesenho_.CaixaGirou();
}

void RigPlacement::MostraFiguraCaixa(int aba) {
    DesignControls& c = ctl_;
    c.ImageView1.SetHostTab(aba);
    c.ImageView1.SetImageIndex(c.Angulo(aba + 1).Value() / 2 + 8 * c.rgFixacao.ItemIndex());
}

void RigPlacement::sldAngulo1Change(Control& sender) {
    DesignState& s = estado_;
    if (s.AjusteEmCurso || s.Carregando || s.CriandoRig) return;
    redesenho_.DesenhoVaiMudar();
    const int k = NumeroDaCaixa(sender.Name());
    if (k < 1 || k > s.QtdCaixas) return;
    TrackEdit& controle = ctl_.Angulo(k);
    // Splays come in whole steps of two degrees; writing the even value back
    // runs this handler once more, and that run does the work.
    const int v = controle.Value() - controle.Value() % 2;
    controle.SetValue(v);
    int& aplicado = s.AnguloCaixa[k];
    const bool girou = v != aplicado;
    if (girou) {
        // The design holds the new splay before the drawing turns: the turn
        // reports CaixaGirou, and what follows it (a stack's lines and height
        // dimension) is computed from the design.
        const int antes = aplicado;
        aplicado = v;
        // A larger splay turns the box and those below it clockwise.
        GiraCaixa(k, antes - v);
        if (TextObject* rotulo = obj_.RotuloCaixa[k].Get())
            rotulo->SetText(RigDrawing::TextoRotuloCaixa(k, v));
    }
    ctl_.ImageView1.SetImageIndex(v / 2 + 8 * ctl_.rgFixacao.ItemIndex());
    redesenho_.AberturaMudou(girou);
}

void RigPlacement::PageControlKDX10Change() {
    MostraFiguraCaixa(ctl_.PageControlKDX10.ActiveIndex());
}

void RigPlacement::edtFuroChange() {
    if (estado_.Carregando) return;
    redesenho_.FuroMudou();
}

void RigPlacement::edtAlturaRigExit() {
    ConfirmaAltura();
}

void RigPlacement::sldAlturaRigMouseUp() {
    ConfirmaAltura();
}

int RigPlacement::AlturaMinimaMm() const {
    const DesignControls& c = ctl_;
    const DesignState& s = estado_;
    const int maximo = RoundHalfEven(c.edtAlturaRig.Max() * 1000);
    if (c.rgFixacao.ItemIndex() == kFixacaoStacked) return std::min(0, maximo);
    int minimo = RoundHalfEven(c.edtAlturaRig.Min() * 1000);
    // The rig as drawn: turned by the angle the drawing shows (while the rig
    // swings, the one it last settled at), every box in whole millimetres.
    const ModeloRig rig = ModeloRigDaJanela(c, s);
    const int icamento = PontoDesenhado(rig.pontoDeIcamento).y;
    // Every box, not only the last: splays that add up past a right angle
    // curl the chain's end back up, above a box higher in it.
    for (int k = 1; k <= rig.qtdCaixas; ++k)
        minimo = std::max(minimo, icamento - BaseDesenhadaMm(rig.Caixa(k).contorno) + 100);
    // A short rig never opens the slider below the edit's range, and no rig
    // asks for more than the slider holds.
    return std::min(minimo, maximo);
}

void RigPlacement::ConfirmaAltura() {
    DesignControls& c = ctl_;
    // The lowest a hung rig may go first: every box 100 mm above the floor.
    const int minimo = AlturaMinimaMm();
    const int maximo = RoundHalfEven(c.edtAlturaRig.Max() * 1000);

    // The typed height to one decimal first, then into the allowed range: a
    // limit that is no multiple of 100 mm stays exactly the limit.
    const double digitado = std::clamp(c.edtAlturaRig.Value(), c.edtAlturaRig.Min(),
                                       c.edtAlturaRig.Max());
    const int a = std::clamp(RoundHalfEven(ArredondaDecimais(digitado, 1) * 1000), minimo, maximo);
    AplicaAltura(minimo, a);
    redesenho_.AlturaConfirmada();
}

bool RigPlacement::MantemFolgaDoPiso() {
    if (ctl_.rgFixacao.ItemIndex() != kFixacaoFlown) return false;
    // Another box or subwoofer, a splay closed or opened, or the new angle
    // the rig settles at can bring a box down; the trim goes up by what the
    // floor needs and never down, so a rig that still clears the floor stays
    // where the user put it.
    const int minimo = AlturaMinimaMm();
    if (estado_.AlturaRigMm >= minimo) return false;
    AplicaAltura(minimo, minimo);
    return true;
}

void RigPlacement::AplicaAltura(int minimoMm, int alturaMm) {
    DesignControls& c = ctl_;
    DesignState& s = estado_;
    // Edit, slider, label and drawing take the same value.
    c.sldAlturaRig.SetMin(minimoMm);
    c.sldAlturaRig.SetValue(alturaMm);
    c.edtAlturaRig.SetValue(alturaMm / 1000.0);
    AtualizaRotuloBumper();

    if (alturaMm != s.AlturaRigMm) {
        // A slider let go where it was dragged to moves the rig only now, and
        // says nothing more of it: the map learns it here.
        redesenho_.DesenhoVaiMudar();
        const int d = alturaMm - s.AlturaRigMm;
        s.AlturaRigMm = alturaMm;
        if (PolygonObject* bumper = obj_.Bumper.Get()) bumper->MoveBy(0, d);
        for (int m = 1; m <= s.QtdSubs; ++m)
            if (PolygonObject* sub = obj_.Sub.at(m).Get()) sub->MoveBy(0, d);
        for (int k = 1; k <= s.QtdCaixas; ++k)
            if (PolygonObject* caixa = obj_.Caixa.at(k).Get()) caixa->MoveBy(0, d);
    }
}

void RigPlacement::sldAlturaRigChange() {
    redesenho_.DesenhoVaiMudar();
    // Metres from millimetres as everywhere else the height edit is set, so
    // that a height between centimetres rounds to the same text each way.
    ctl_.edtAlturaRig.SetValue(ctl_.sldAlturaRig.Value() / 1000.0);
    AtualizaRotuloBumper();
}

void RigPlacement::edtAlturaRigChange() {
    redesenho_.AlturaEditada();
}

void RigPlacement::rgFixacaoClick() {
    if (estado_.Carregando) return;
    redesenho_.FixacaoMudou();
}

void RigPlacement::bsRibbon1Buttons0Click() {
    redesenho_.ReinicioPedido();
}

void RigPlacement::AjustaAbas() {
    DesignControls& c = ctl_;
    DesignState& s = estado_;
    // Tabs past the last box disappear and their splay goes back to 0; the
    // splay handler ignores those boxes, they no longer exist.
    for (int i = s.QtdCaixas; i < kMaxCaixas; ++i) {
        c.PageControlKDX10.SetTabVisible(i, false);
        c.Angulo(i + 1).SetValue(0);
    }
}

bool RigPlacement::ComecaMudancaDeContagem() {
    const DesignState& s = estado_;
    if (s.CriandoRig || s.Carregando) return false;
    redesenho_.ContagemVaiMudar();
    return true;
}

void RigPlacement::edtSubsChange() {
    DesignState& s = estado_;
    DesignControls& c = ctl_;
    if (!ComecaMudancaDeContagem()) return;
    const int v = c.edtSubs.Value();
    // Counted, not "until the count matches": a subwoofer whose outline is
    // missing leaves the count alone, and the handler must still finish.
    for (int n = v - s.QtdSubs; n > 0; --n)
        rig_.InsereSub();
    for (int n = s.QtdSubs - v; n > 0; --n)
        rig_.RemoveSub();
    const int limite = kMaxCaixas - 2 * v;
    if (s.QtdCaixas > limite) {
        for (int n = s.QtdCaixas - limite; n > 0; --n)
            rig_.RemoveCaixa();
        AjustaAbas();
    }
    c.edtCaixas.SetMax(limite);
    c.edtCaixas.SetValue(s.QtdCaixas);
    redesenho_.SubsMudaram();
}

void RigPlacement::edtCaixasChange() {
    DesignState& s = estado_;
    DesignControls& c = ctl_;
    if (!ComecaMudancaDeContagem()) return;
    const int v = c.edtCaixas.Value();
    if (v > s.QtdCaixas) {
        for (int n = v - s.QtdCaixas; n > 0; --n)
            rig_.InsereCaixa();
        for (int i = 0; i < s.QtdCaixas; ++i)
            c.PageControlKDX10.SetTabVisible(i, true);
    } else if (v < s.QtdCaixas) {
        for (int n = s.QtdCaixas - v; n > 0; --n)
            rig_.RemoveCaixa();
        AjustaAbas();
    }
    c.PageControlKDX10.SetActiveIndex(s.QtdCaixas - 1);
    MostraFiguraCaixa(s.QtdCaixas - 1);
    redesenho_.CaixasMudaram();
}

} // namespace tavro
