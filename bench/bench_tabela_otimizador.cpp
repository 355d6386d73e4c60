// The evaluation table of the optimiser: venue designs from one box in a
// 5 m room to twelve over 65 m, with subwoofers, raised zones, low and high
// trims and listener heights. Each design is put on a windowless form and
// hung by the real physics; its spread along the audience (predicted
// broadband A-weighted level at seats every 0,5 m) is read as given, after
// the automatic fit ("Automático", run from its button, settling real
// physics for every hole it tries) and after the optimiser, whose design is
// applied the way the window applies one and settled again before it is
// read. The optimiser is timed per design, with the fit's result among its
// suggestions and without it.
//
// Goals: on every design the optimiser's spread is at most the fit's; the
// median at most half the fit's median; at most 1 s per design (wall).
// The program prints the table and exits 1 when a goal is missed.
//
// TAVRO_QUEDA=3 or 6 evaluates a fall-off instead of even coverage (the
// score is then the spread about the wanted line); TAVRO_ALTURA=1 lets the
// optimiser move the trim height too.

#include "aiming/DesenhoNaJanela.h"
#include "aiming/Otimizador.h"
#include "physics/EquilibrioDoRig.h"
#include "support/HeadlessForm.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tavro;

struct Zona {
    double comp = 0, dist = 0, altIni = 0, altFin = 0;
};

enum class Aberturas { Zeros, Dois, Jota };

struct Linha {
    int caixas;
    int subs;
    Zona z1;
    double alturaRigM;
    double ouvinteM;
    int furo;
    Aberturas aberturas;
    Zona z2{}; ///< comp 0: off
    Zona z3{};
};

// clang-format off
const std::vector<Linha> kDesenhos = {
    // boxes subs {zone 1: length, distance, start h, end h} trim listener hole splays {zone 2} {zone 3}
    {1, 0, {5, 0, 0, 0}, 2.5, 1.2, 3, Aberturas::Zeros},
    {1, 2, {8, 1, 0, 0.5}, 4.0, 1.2, 3, Aberturas::Zeros},
    {2, 0, {6, 0, 0, 0}, 3.0, 1.2, 4, Aberturas::Dois},
    {2, 1, {10, 2, 0, 1}, 4.5, 1.0, 2, Aberturas::Zeros},
    {3, 0, {12, 0, 0, 0}, 3.5, 1.2, 3, Aberturas::Zeros},
    {3, 2, {9, 0, 0, 0}, 5.0, 1.7, 5, Aberturas::Zeros},
    {4, 0, {15, 1, 0, 2}, 4.0, 1.2, 3, Aberturas::Jota},
    {4, 1, {14, 0, 0, 0}, 6.0, 0.8, 3, Aberturas::Zeros, {6, 8, 2.5, 3.5}},
    {5, 0, {18, 0, 0, 0}, 5.0, 1.2, 6, Aberturas::Zeros},
    {5, 2, {20, 3, 0.5, 3}, 7.0, 1.5, 3, Aberturas::Dois},
    {6, 0, {20, 0, 0, 0}, 4.0, 1.2, 3, Aberturas::Zeros},
    {6, 1, {22, 2, 0, 0}, 8.0, 1.2, 1, Aberturas::Zeros, {8, 14, 4, 5}},
    {6, 2, {16, 0, 0, 3}, 6.0, 1.2, 7, Aberturas::Jota},
    {7, 0, {25, 0, 0, 0}, 6.0, 1.2, 3, Aberturas::Zeros},
    {7, 1, {28, 4, 0, 4}, 9.0, 1.2, 4, Aberturas::Dois},
    {7, 2, {12, 0, 0, 0}, 4.5, 1.2, 3, Aberturas::Zeros},
    {8, 0, {30, 0, 0, 0}, 7.0, 1.2, 3, Aberturas::Zeros},
    {8, 1, {24, 1, 0, 2}, 6.0, 1.7, 2, Aberturas::Jota, {10, 12, 5, 7}},
    {8, 2, {35, 0, 0, 0}, 10.0, 1.2, 3, Aberturas::Zeros},
    {9, 0, {32, 2, 0, 0}, 8.0, 1.2, 5, Aberturas::Zeros, {10, 16, 3, 3}, {8, 22, 6, 6}},
    {9, 1, {40, 0, 0, 5}, 10.0, 1.2, 3, Aberturas::Dois},
    {10, 0, {36, 0, 0, 0}, 8.0, 1.2, 3, Aberturas::Zeros},
    {10, 1, {15, 0, 0, 0}, 5.0, 1.2, 3, Aberturas::Zeros},
    {10, 1, {30, 5, 1, 4}, 9.0, 1.2, 6, Aberturas::Jota},
    {10, 1, {45, 0, 0, 0}, 12.0, 1.2, 3, Aberturas::Zeros, {15, 25, 6, 9}},
    {11, 0, {40, 0, 0, 0}, 9.0, 1.2, 3, Aberturas::Zeros},
    {11, 0, {50, 3, 0, 6}, 12.0, 1.5, 2, Aberturas::Dois, {20, 25, 5, 8}, {12, 38, 9, 12}},
    {12, 0, {65, 0, 0, 0}, 12.0, 1.2, 3, Aberturas::Zeros},
    {12, 0, {65, 0, 0, 0}, 15.0, 1.2, 3, Aberturas::Jota},
    {12, 0, {60, 10, 2, 10}, 14.0, 1.2, 4, Aberturas::Zeros, {20, 30, 8, 11}},
    {12, 0, {55, 0, 0, 0}, 6.0, 1.2, 3, Aberturas::Zeros},
    {12, 0, {45, 0, 0, 0}, 10.0, 0.0, 5, Aberturas::Dois, {15, 20, 4, 6}, {10, 35, 8, 10}},
    {12, 0, {50, 0, 0, 2}, 11.0, 1.7, 3, Aberturas::Zeros},
    {8, 2, {60, 0, 0, 0}, 13.0, 1.2, 3, Aberturas::Zeros},
    {10, 1, {65, 5, 0, 8}, 15.0, 1.2, 3, Aberturas::Dois},
    {6, 0, {35, 0, 0, 0}, 3.0, 1.2, 3, Aberturas::Zeros},
    {4, 0, {25, 0, 0, 0}, 2.5, 1.2, 3, Aberturas::Zeros},
    {9, 0, {20, 0, 0, 0}, 12.0, 1.2, 3, Aberturas::Zeros},
    {5, 1, {10, 0, 0, 0}, 9.0, 1.2, 7, Aberturas::Jota},
    {3, 0, {30, 0, 0, 0}, 5.0, 1.2, 1, Aberturas::Zeros},
    {7, 0, {40, 8, 1, 3}, 8.0, 1.2, 3, Aberturas::Zeros, {12, 28, 5, 6}},
    {11, 0, {28, 0, 0, 0}, 7.5, 2.0, 3, Aberturas::Jota, {6, 5, 3, 3}},
    {2, 0, {20, 0, 0, 0}, 6.0, 1.2, 3, Aberturas::Zeros},
    {12, 0, {30, 0, 0, 0}, 9.0, 1.2, 3, Aberturas::Zeros, {10, 10, 4, 6}, {8, 20, 8, 10}},
};
// clang-format on

TProjeto ProjetoDa(const TProjeto& padrao, const Linha& l) {
    TProjeto p = padrao;
    p.QtdCaixas = l.caixas;
    p.QtdSubs = l.subs;
    p.CompAmb1 = l.z1.comp;
    p.DistAmb1 = l.z1.dist;
    p.AltIniAmb1 = l.z1.altIni;
    p.AltFinAmb1 = l.z1.altFin;
    p.Amb2Ativo = l.z2.comp > 0;
    if (p.Amb2Ativo) {
        p.CompAmb2 = l.z2.comp;
        p.DistAmb2 = l.z2.dist;
        p.AltIniAmb2 = l.z2.altIni;
        p.AltFinAmb2 = l.z2.altFin;
    }
    p.Amb3Ativo = l.z3.comp > 0;
    if (p.Amb3Ativo) {
        p.CompAmb3 = l.z3.comp;
        p.DistAmb3 = l.z3.dist;
        p.AltIniAmb3 = l.z3.altIni;
        p.AltFinAmb3 = l.z3.altFin;
    }
    p.AlturaRigMm = static_cast<int32_t>(std::lround(l.alturaRigM * 1000));
    p.AlturaOuvinte = l.ouvinteM;
    p.Furo = static_cast<int16_t>(l.furo);
    p.AngulosCaixas.fill(0.0);
    for (int k = 1; k <= l.caixas; ++k) {
        double a = 0;
        if (l.aberturas == Aberturas::Dois) a = 2;
        // A hand-made J: the top boxes almost straight, the bottom ones opened.
        if (l.aberturas == Aberturas::Jota)
            a = std::min(k == 1 ? 0.0 : 2.0 * (k / 2), k == 1 ? 6.0 : 14.0);
        p.AngulosCaixas[static_cast<std::size_t>(k - 1)] = a;
    }
    return p;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Inteiro(const char* nome, int padrao) {
    const char* v = std::getenv(nome);
    return v && *v ? std::atoi(v) : padrao;
}

double Segundos(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string Zonas(const Linha& l) {
    std::string t = "1";
    if (l.z2.comp > 0) t += "+2";
    if (l.z3.comp > 0) t += "+3";
    return t;
}

} // namespace

int main() {
    OpcoesOtimizador opcoes;
    opcoes.quedaDb = Inteiro("TAVRO_QUEDA", 0);
    opcoes.altura = Inteiro("TAVRO_ALTURA", 0) != 0;
    const double queda = opcoes.quedaDb;

    test::HeadlessForm janela;
    const TProjeto padrao = janela.form->ProjetoPadrao;

    std::printf(
        "Optimiser evaluation: %s%s; score = spread (max - min, dB) of the broadband "
        "A-weighted level%s at seats every 0,5 m\n",
        opcoes.quedaDb == 0 ? "even coverage"
                            : ("fall-off " + std::to_string(opcoes.quedaDb) + " dB").c_str(),
        opcoes.altura ? ", trim height free" : "", opcoes.quedaDb ? " about the wanted line" : "");
    std::printf("%3s %3s %3s %5s %5s %5s %5s | %7s %7s %7s %7s | %7s %7s | %7s %5s %4s\n", "#",
                "box", "sub", "m", "zones", "trim", "ouv", "given", "fit", "optim", "search",
                "t_opt", "t_srch", "d_eq", "hole", "from");
    std::vector<double> dado, ajuste, otimo, busca, tempos, temposBusca, desvioEquilibrio;
    int i = 0;
    for (const Linha& l : kDesenhos) {
        ++i;
        const DesenhoAssentado dadoA = test::Aplica(janela, ProjetoDa(padrao, l));
        const double sDado = AvaliaPlateia(dadoA.projeto, dadoA.anguloBumperGraus, queda).desvioDb;
        const DesenhoAssentado ajusteA = test::AjusteAutomatico(janela);
        const double sAjuste =
            AvaliaPlateia(ajusteA.projeto, ajusteA.anguloBumperGraus, queda).desvioDb;

        OpcoesOtimizador comAjuste = opcoes;
        comAjuste.sugestoes = {ajusteA};
        auto t0 = std::chrono::steady_clock::now();
        const ResultadoOtimizacao r = Otimiza(dadoA.projeto, dadoA.anguloBumperGraus, comAjuste);
        const double t = Segundos(std::chrono::steady_clock::now() - t0);
        t0 = std::chrono::steady_clock::now();
        const ResultadoOtimizacao rb = Otimiza(dadoA.projeto, dadoA.anguloBumperGraus, opcoes);
        const double tb = Segundos(std::chrono::steady_clock::now() - t0);

        // The chosen design as the window would apply it, settled for real.
        const DesenhoAssentado final = test::Aplica(janela, r.projeto);
        const double sOtimo = AvaliaPlateia(final.projeto, final.anguloBumperGraus, queda).desvioDb;
        const DesenhoAssentado finalB = test::Aplica(janela, rb.projeto);
        const double sBusca =
            AvaliaPlateia(finalB.projeto, finalB.anguloBumperGraus, queda).desvioDb;
        const double dEq = std::fabs(AnguloDeEquilibrio(final.projeto) - final.anguloBumperGraus);

        const char* origem = r.origem == OrigemOtimizada::Busca      ? "srch"
                             : r.origem == OrigemOtimizada::Sugestao ? "fit"
                                                                     : "start";
        std::printf("%3d %3d %3d %5.0f %5s %5.1f %5.1f | %7.2f %7.2f %7.2f %7.2f | %7.3f %7.3f | "
                    "%7.3f %5d %4s%s\n",
                    i, l.caixas, l.subs, l.z1.comp, Zonas(l).c_str(),
                    final.projeto.AlturaRigMm / 1000.0, l.ouvinteM, sDado, sAjuste, sOtimo, sBusca,
                    t, tb, dEq, final.projeto.Furo, origem,
                    sOtimo > sAjuste + 1e-9 ? "  <-- worse than the fit" : "");
        std::fflush(stdout);
        dado.push_back(sDado);
        ajuste.push_back(sAjuste);
        otimo.push_back(sOtimo);
        busca.push_back(sBusca);
        tempos.push_back(t);
        temposBusca.push_back(tb);
        desvioEquilibrio.push_back(dEq);
    }
    const double mAjuste = Mediana(ajuste), mOtimo = Mediana(otimo);
    std::printf("%-35s | %7.2f %7.2f %7.2f %7.2f | %7.3f %7.3f | %7.3f\n", "median", Mediana(dado),
                mAjuste, mOtimo, Mediana(busca), Mediana(tempos), Mediana(temposBusca),
                Mediana(desvioEquilibrio));
    std::printf("%-35s | %7s %7s %7s %7s | %7.3f %7.3f | %7.3f\n", "max", "", "", "", "",
                *std::max_element(tempos.begin(), tempos.end()),
                *std::max_element(temposBusca.begin(), temposBusca.end()),
                *std::max_element(desvioEquilibrio.begin(), desvioEquilibrio.end()));
    const bool metade = mOtimo <= mAjuste / 2;
    bool nenhumPior = true;
    for (std::size_t k = 0; k < otimo.size(); ++k)
        nenhumPior = nenhumPior && otimo[k] <= ajuste[k] + 1e-9;
    const double tempoMaximo = *std::max_element(tempos.begin(), tempos.end());
    std::printf("goals: optimiser <= fit on every design: %s; median %.2f <= half the fit's "
                "median %.2f: %s; <= 1 s per design: %s\n",
                nenhumPior ? "yes" : "NO", mOtimo, mAjuste / 2, metade ? "yes" : "NO",
                tempoMaximo <= 1.0 ? "yes" : "NO");
    return nenhumPior && metade && tempoMaximo <= 1.0 ? 0 : 1;
}
