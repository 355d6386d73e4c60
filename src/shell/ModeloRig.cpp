#include "shell/ModeloRig.h"

#include "geometry/UTrig.h"
#include "shell/DesignControls.h"
#include "base/Errors.h"
#include "shell/Projeto.h"
#include "base/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tavro {

static_assert(std::tuple_size_v<decltype(ModeloRig::caixas)> == kMaxCaixas);

namespace {

constexpr double kRadianosPorGrau = std::numbers::pi / 180.0;

// A turn by an angle given as its cosine and sine, counter-clockwise.
struct Giro {
    double c = 1.0;
    double s = 0.0;

    static Giro DeGraus(double graus) {
        const double r = graus * kRadianosPorGrau;
        return {std::cos(r), std::sin(r)};
    }
    RPoint operator()(RPoint v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
};

RPoint Soma(RPoint a, RPoint b) {
    return {a.x + b.x, a.y + b.y};
}

RPoint Diferenca(RPoint a, RPoint b) {
    return {a.x - b.x, a.y - b.y};
}

RPoint Meio(RPoint a, RPoint b) {
    const RPoint m = MidPoint(a.x, a.y, b.x, b.y);
    return {m.x, m.y};
}

// Vertex i of a template as seen from its reference point; a stack stands
// mirrored upside down.
RPoint DaReferencia(const Contorno& t, int i, bool espelhar) {
    const double dy = t[i].y - t[0].y;
    return {t[i].x - t[0].x, espelhar ? -dy : dy};
}

// The template's outline with its reference point on `referencia`, turned
// by `giro` about that point.
Contorno Coloca(const Contorno& t, RPoint referencia, const Giro& giro, bool espelhar) {
    Contorno c{};
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        c[i] = Soma(referencia, giro(DaReferencia(t, i, espelhar)));
    return c;
}

void CompletaCaixa(ModeloCaixa& cx, double anguloGraus) {
    const Contorno& v = cx.contorno;
    cx.dobradica = v[0];
    cx.frente = {v[kFrenteCaixa[0]], v[kFrenteCaixa[1]]};
    cx.traseira = {v[kTraseiraCaixa[0]], v[kTraseiraCaixa[1]]};
    cx.meioFrente = Meio(cx.frente.P1, cx.frente.P2);
    cx.meioTraseira = Meio(cx.traseira.P1, cx.traseira.P2);
    const RPoint r = cx.meioTraseira;
    const RPoint f = cx.meioFrente;
    // The coverage lines find the apex by stretching the axis backwards.
    RSegment s{{r.x, r.y}, {f.x, f.y}};
    ScaleSegment(s, kFatorApice);
    cx.apice = {s.P1.x, s.P1.y};
    const RPoint d = Diferenca(f, r);
    const double comprimento = std::hypot(d.x, d.y);
    cx.eixo = {d.x / comprimento, d.y / comprimento};
    cx.anguloEixoGraus = anguloGraus;
}

} // namespace

const Contorno& ModeloRig::Sub(int m) const {
    if (m < 1 || m > qtdSubs) throw RangeError("Subwoofer fora da faixa: " + std::to_string(m));
    return subs[static_cast<std::size_t>(m - 1)];
}

const ModeloCaixa& ModeloRig::Caixa(int k) const {
    if (k < 1 || k > qtdCaixas) throw RangeError("Caixa fora da faixa: " + std::to_string(k));
    return caixas[static_cast<std::size_t>(k - 1)];
}

int AlturaRigAplicadaMm(const TProjeto& p) {
    return p.Fixacao == kFixacaoStacked ? std::clamp<int32_t>(p.AlturaRigMm, 0, 5000)
                                        : std::clamp<int32_t>(p.AlturaRigMm, 2500, 15000);
}

IPoint PontoDesenhado(RPoint p) {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

int BaseDesenhadaMm(const Contorno& contorno) {
    int y = PontoDesenhado(contorno[0]).y;
    for (const RPoint& v : contorno)
        y = std::min(y, PontoDesenhado(v).y);
    return y;
}

int TopoDesenhadoMm(const Contorno& contorno) {
    int y = PontoDesenhado(contorno[0]).y;
    for (const RPoint& v : contorno)
        y = std::max(y, PontoDesenhado(v).y);
    return y;
}

ModeloRig CalculaModeloRig(const TProjeto& p, double anguloBumperAplicado) {
    ModeloRig m;
    const bool empilhado = p.Fixacao == kFixacaoStacked;
    m.empilhado = empilhado;
    m.qtdSubs = std::clamp<int32_t>(p.QtdSubs, 0, 2);
    m.qtdCaixas = std::clamp<int32_t>(p.QtdCaixas, 1, kMaxCaixas);
    // A stack stands on the floor; nothing turns it.
    m.anguloBumperAplicado = empilhado ? 0.0 : anguloBumperAplicado;

    // Each part is placed on the untilted rig, then the whole rig turns about
    // the bumper's reference point. A stack grows upwards from it.
    const double x = p.PosicaoXRigMm;
    const double h = AlturaRigAplicadaMm(p);
    const double sentido = empilhado ? 1.0 : -1.0;
    const RPoint icamento{x + 17.0, h};
    m.pontoDeIcamento = icamento;
    const Giro bumper = Giro::DeGraus(m.anguloBumperAplicado);
    auto comORig = [&](RPoint q) { return Soma(icamento, bumper(Diferenca(q, icamento))); };

    m.bumper = Coloca(ContornoBumper, icamento, bumper, empilhado);
    for (int s = 1; s <= m.qtdSubs; ++s) {
        const RPoint lugar{x + 5.0, h + sentido * (kAlturaSubMm * (s - 1) + 80.0)};
        m.subs[s - 1] = Coloca(ContornoSub, comORig(lugar), bumper, empilhado);
    }

    // The boxes hang one below the other from box 1, each kAlturaCaixaMm below the
    // previous one's hinge along that box's turned axis. A larger splay
    // turns a box and those below it clockwise when hung; a stack is
    // mirrored, so there it turns them counter-clockwise.
    const auto splays = AngulosArredondados(p);
    RPoint dobradica{x + 270.0, h + sentido * (kAlturaSubMm * m.qtdSubs + 93.0)};
    const RPoint passo{0.0, sentido * kAlturaCaixaMm};
    double abertura = 0.0; // the turn of box k relative to the bumper, degrees
    for (int k = 1; k <= m.qtdCaixas; ++k) {
        if (k > 1) dobradica = Soma(dobradica, Giro::DeGraus(abertura)(passo));
        abertura += sentido * splays[k - 1];
        const double angulo = m.anguloBumperAplicado + abertura;
        ModeloCaixa& cx = m.caixas[k - 1];
        cx.contorno = Coloca(ContornoCaixa, comORig(dobradica), Giro::DeGraus(angulo), empilhado);
        CompletaCaixa(cx, angulo);
    }
    return m;
}

} // namespace tavro
