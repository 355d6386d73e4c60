#include "drawing/LeituraRig.h"

#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/ModelosDaJanela.h"
#include "shell/NumberFormat.h"

#include <cmath>

namespace tavro {

namespace {

constexpr const char* kSeparador = "  ·  ";

// Below half the last shown decimal an angle reads as zero, and says so.
bool Nulo(double graus) {
    return std::fabs(graus) < 0.005;
}

std::string Graus(double graus) {
    return FormatFixed(graus, 2) + "°";
}

std::string Mira(int caixa, double abaixo) {
    std::string t = "Caixa " + std::to_string(caixa) + ": ";
    if (Nulo(abaixo)) return t + Graus(0.0) + " na horizontal";
    return t + Graus(std::fabs(abaixo)) + (abaixo > 0 ? " abaixo" : " acima") + " da horizontal";
}

// Short forms: an arrow says up or down, the full text says which way what
// points.
std::string Seta(double acima) {
    if (Nulo(acima)) return Graus(0.0);
    return Graus(std::fabs(acima)) + (acima > 0 ? " ↑" : " ↓");
}

} // namespace

LeituraRig LeRig(const ObjectStore& lateral, const DesignControls& controles,
                 const DesignState& estado) {
    LeituraRig l;
    const int n = estado.QtdCaixas;
    if (n < 1 || n > kMaxCaixas) return l;
    // Nothing to read until the last box is drawn.
    if (!FindPolygon(lateral, nomes::Caixa(n))) return l;
    const ModeloRig rig = ModeloRigDaJanela(controles, estado);
    if (n > rig.qtdCaixas) return l;
    l.valida = true;
    l.suspenso = controles.rgFixacao.ItemIndex() == kFixacaoFlown;
    l.furo = controles.edtFuro.Value();
    // The drawing turns the whole rig by the bumper's angle and each box,
    // with those below it, by its splay: clockwise (downwards) when hung,
    // counter-clockwise on a stack, which stands mirrored.
    l.inclinacaoBumper = l.suspenso ? estado.AnguloBumperAplicado : 0.0;
    l.calculando = l.suspenso && estado.SimulacaoAtiva;
    auto abaixo = [&](int k) {
        double aberturas = 0.0;
        for (int j = 1; j <= k; ++j) aberturas += estado.AnguloCaixa[j];
        return l.suspenso ? aberturas - l.inclinacaoBumper : -aberturas;
    };
    l.caixaTopo = l.suspenso ? 1 : n;
    l.caixaBase = l.suspenso ? n : 1;
    l.miraTopo = abaixo(l.caixaTopo);
    l.miraBase = abaixo(l.caixaBase);
    // The lowest box hangs at the end of the chain; the highest one tops the
    // stack. The height is read where the box is drawn: in whole millimetres.
    const Contorno& contorno = rig.Caixa(n).contorno;
    l.alturaM = (l.suspenso ? BaseDesenhadaMm(contorno) : TopoDesenhadoMm(contorno)) / 1000.0;
    return l;
}

std::string TextoLeituraRig(const LeituraRig& l) {
    if (!l.valida) return {};
    std::string t;
    if (l.suspenso) {
        t = "Inclinação do bumper: ";
        if (l.calculando)
            return t + "calculando…" + kSeparador + "Furo: " + std::to_string(l.furo);
        t += Graus(l.inclinacaoBumper);
        if (Nulo(l.inclinacaoBumper))
            t += " (nivelado)";
        else
            t += l.inclinacaoBumper > 0 ? " (frente para cima)" : " (frente para baixo)";
        t += kSeparador + std::string("Furo: ") + std::to_string(l.furo) + kSeparador;
    }
    t += Mira(l.caixaTopo, l.miraTopo);
    if (l.caixaBase != l.caixaTopo) t += kSeparador + Mira(l.caixaBase, l.miraBase);
    // Under the lowest box of a hung rig, to the top of a stack.
    t += kSeparador;
    t += l.suspenso ? "Altura livre: " : "Altura do topo: ";
    return t + FormatFixed(l.alturaM, 2) + " m";
}

std::string TextoCurtoLeituraRig(const LeituraRig& l) {
    if (!l.valida) return {};
    constexpr const char* kPonto = " · ";
    std::string t;
    if (l.suspenso) {
        if (l.calculando) return "Bumper: calculando…" + std::string(kPonto) + "Furo " +
                                 std::to_string(l.furo);
        t = "Bumper: " + Seta(l.inclinacaoBumper) + kPonto + "Furo " + std::to_string(l.furo) +
            kPonto;
    }
    auto caixa = [](int k, double abaixo) { return "Cx " + std::to_string(k) + ": " + Seta(-abaixo); };
    t += caixa(l.caixaTopo, l.miraTopo);
    if (l.caixaBase != l.caixaTopo) t += kPonto + caixa(l.caixaBase, l.miraBase);
    t += kPonto;
    t += l.suspenso ? "Livre: " : "Topo: ";
    return t + FormatFixed(l.alturaM, 2) + " m";
}

} // namespace tavro
