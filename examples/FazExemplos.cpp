// Makes the sample projects of examples/ as a user makes a project: on the
// program's form, typing each value into its control (so every value goes
// through the same limits and handlers as in the window), letting the rig
// settle, letting the program choose splays and hole ("Automático" for a
// hung array, "Otimizar" for the standing one), and writing the file with
// "Salvar", the name and the file asked for as the window asks. Run it again
// after a change to the program that should change the samples:
//
//   cmake --build build --target faz_exemplos && build/examples/faz_exemplos examples
//
// Prints, per project, what was chosen and the spread of the predicted level
// along the audience before and after.

#include "aiming/AvaliacaoDaPlateia.h"
#include "aiming/EstrategiasDeCobertura.h"
#include "form/FormularioSemJanela.h"
#include "form/PlataformaNula.h"
#include "shell/DesignControls.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using tavro::FormularioSemJanela;
using tavro::MainForm;
using tavro::NumericEdit;

// Answers the name prompt and the save dialog of "Salvar"; everything else
// as nobody at the screen.
class Respostas : public tavro::PlataformaNula {
public:
    std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                          const std::string&) override {
        return nome;
    }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&,
                                            const std::string&, const std::string&) override {
        return arquivo;
    }
    std::string nome;
    std::string arquivo;
};

// A value typed into an edit with the decimal comma, then the edit left.
void Digita(NumericEdit& edit, double valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", valor);
    std::string s = texto;
    for (char& c : s)
        if (c == '.') c = ',';
    edit.UserSetText(s);
    edit.UserExit();
}

/// "Automático" instead of a coverage strategy.
constexpr int kAutomatico = -1;

struct Zona {
    double comp, dist, altIni, altFin;
};

struct Exemplo {
    const char* arquivo;
    const char* nome;
    bool empilhado;
    int subs;
    int caixas;
    double alturaM; ///< trim height (flown) or the height it stands at
    double ouvinteM;
    Zona zona1;
    double largIni, largFin;
    std::vector<Zona> balcoes; ///< zones 2 and 3
    int conjuntos;
    int anguloConjuntos; ///< each set turned inwards by as much, degrees
    int quedaDb;         ///< the fall-off the strategy aims at, or kAutomatico
};

void Monta(MainForm& f, FormularioSemJanela& janela, const Exemplo& e) {
    tavro::DesignControls& c = f.ctl;
    if (e.empilhado) c.rgFixacao.SetItemIndex(tavro::kFixacaoStacked);
    janela.Assenta();
    c.edtSubs.UserSetValue(e.subs);
    c.edtCaixas.UserSetValue(e.caixas);
    Digita(c.edtAlturaRig, e.alturaM);
    Digita(c.edtAlturaOuvinte, e.ouvinteM);

    // Zone 1 first: the others are kept within its length.
    Digita(c.edtCompAmb(1), e.zona1.comp);
    Digita(c.edtDistAmb(1), e.zona1.dist);
    Digita(c.edtAltIniAmb(1), e.zona1.altIni);
    Digita(c.edtAltFinAmb(1), e.zona1.altFin);
    Digita(c.edtLargIniAmb1, e.largIni);
    Digita(c.edtLargFinAmb1, e.largFin);
    for (std::size_t i = 0; i < e.balcoes.size(); ++i) {
        const int k = static_cast<int>(i) + 2;
        const Zona& z = e.balcoes[i];
        c.PageControlAmbiente.UserSelect(k - 1);
        c.gbAmbAtivo(k).SetChecked(true);
        Digita(c.edtCompAmb(k), z.comp);
        Digita(c.edtDistAmb(k), z.dist);
        Digita(c.edtAltIniAmb(k), z.altIni);
        Digita(c.edtAltFinAmb(k), z.altFin);
    }
    c.PageControlAmbiente.UserSelect(0);
    janela.Assenta();

    // The sets, on the plan view's page: each centred in its share of the
    // stage edge and turned towards the middle.
    f.bsRibbon1.SetActivePage(1);
    f.platform.ProcessMessages();
    c.sldQtdTAVRO.UserSetValue(e.conjuntos);
    for (int k = 1; k <= e.conjuntos; ++k) {
        c.Set(k).btnCentralizar->Click();
        if (e.conjuntos == 2)
            Digita(*c.Set(k).edtAngulo, k == 1 ? e.anguloConjuntos : -e.anguloConjuntos);
    }
    f.bsRibbon1.SetActivePage(0);
    f.platform.ProcessMessages();
    janela.Assenta();
}

bool Faz(const Exemplo& e, const std::string& pasta) {
    Respostas respostas;
    respostas.nome = e.nome;
    respostas.arquivo = pasta + "/" + e.arquivo;
    FormularioSemJanela janela(respostas);
    MainForm& f = *janela.form;
    Monta(f, janela, e);

    // "Automático" for a hung array, "Otimizar" (an even level, or the
    // fall-off asked for) for one that stands.
    const double antes =
        tavro::AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0).desvioDb;
    if (e.quedaDb == kAutomatico) {
        f.ctl.btnAutomatico.Click();
    } else {
        for (const auto& item : f.estrategias.popEstrategias.Items())
            if (item->Tag() == e.quedaDb) item->Click();
    }
    if (janela.Assenta() < 0 || !janela.Erros().empty()) {
        std::fprintf(stderr, "%s: %s\n", e.arquivo,
                     janela.Erros().empty() ? "o rig não assentou"
                                            : janela.Erros().front().c_str());
        return false;
    }
    const double depois =
        tavro::AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0).desvioDb;
    if (!f.arquivos.Salva()) {
        std::fprintf(stderr, "%s: não foi gravado: %s\n", e.arquivo,
                     janela.Erros().empty() ? "" : janela.Erros().front().c_str());
        return false;
    }
    const tavro::TProjeto& p = f.ProjetoPadrao;
    std::printf("%-26s furo %d, altura %.2f m, inclinação %.1f graus, aberturas", e.arquivo, p.Furo,
                p.AlturaRigMm / 1000.0, f.estado.AnguloBumper);
    for (int k = 0; k < p.QtdCaixas; ++k)
        std::printf(" %g", p.AngulosCaixas[static_cast<std::size_t>(k)]);
    std::printf("; variação %.1f -> %.1f dB\n", antes, depois);
    return true;
}

// clang-format off
const std::vector<Exemplo> kExemplos = {
    // A club: a flat dance floor in front of a low stage, standing audience.
    {"clube.tvp", "Clube - pista de dança", false, 0, 4, 4.5, 1.6,
     {14, 1, 0, 0}, 10, 12, {}, 2, 10, kAutomatico},
    // A theatre: raked stalls and a balcony over their back half, seated.
    {"teatro-com-balcao.tvp", "Teatro com balcão", false, 0, 8, 8.5, 1.2,
     {26, 2, 0, 1.5}, 14, 20, {{9, 16, 5.5, 8}}, 2, 5, kAutomatico},
    // An arena: a flat floor and two tiers of seats rising at its far end.
    {"arena.tvp", "Arena com arquibancadas", false, 1, 10, 13, 1.2,
     {50, 3, 0, 0}, 30, 40, {{10, 30, 1.5, 7}, {10, 40, 8, 14}}, 2, 5, kAutomatico},
    // A festival field: long, flat and wide, standing audience.
    {"campo-aberto.tvp", "Campo aberto - festival", false, 0, 12, 12, 1.6,
     {60, 5, 0, 0}, 40, 50, {}, 2, 5, kAutomatico},
    // A small hall: the boxes stand on two subwoofers on each side of the stage.
    {"auditorio-empilhado.tvp", "Auditório - sistema empilhado", true, 2, 4, 1.2, 1.2,
     {18, 1, 0, 1}, 12, 16, {}, 2, 5, 0},
};
// clang-format on

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: faz_exemplos <pasta>\n");
        return 2;
    }
    int falhas = 0;
    try {
        for (const Exemplo& e : kExemplos)
            falhas += Faz(e, argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return falhas == 0 ? 0 : 1;
}
