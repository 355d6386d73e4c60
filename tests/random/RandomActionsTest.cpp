// The random-action test: fixed seeds in every run of the suite; any seed and
// count through the environment (scripts/random-actions.sh):
//   TAVRO_SEMENTES="1 2 3"  TAVRO_ACOES=50000  TAVRO_AMOSTRA=0.02
//   TAVRO_REPETE=arquivo     replays a list written by a failing run

#include "RandomActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tavro::test {
namespace {

std::string Env(const char* nome, const char* padrao) {
    const char* v = std::getenv(nome);
    return v && *v ? v : padrao;
}

// Cuts a failing run down, writes it where it can be replayed and says so.
void Relata(unsigned semente, const Resultado& r, double amostra) {
    // Cutting a long run down replays it many times over (minutes with the
    // fit and the strategies in it): what failed is said before that starts.
    std::cerr << "semente " << semente << ", ação " << r.indiceFalha + 1 << ", encurtando:";
    for (const std::string& f : r.falha) std::cerr << "\n  " << f;
    std::cerr << std::endl;
    const std::vector<Acao> curta = Encurta(r.historico, amostra);
    const std::string arquivo = "acoes-aleatorias-" + std::to_string(semente) + ".txt";
    std::ofstream out(arquivo);
    for (const Acao& a : curta) out << Descreve(a) << '\n';
    std::ostringstream msg;
    msg << "semente " << semente << ", ação " << r.indiceFalha + 1 << ": ";
    for (const std::string& f : r.falha) msg << "\n  " << f;
    msg << "\nsequência curta (" << curta.size() << " ações, em " << arquivo << "):";
    for (const Acao& a : curta) msg << "\n  " << Descreve(a);
    ADD_FAILURE() << msg.str();
}

TEST(AcoesAleatorias, DescriptionsReadBack) {
    Acao a;
    a.tipo = TipoAcao::Desliza;
    a.alvo = "sldAlturaRig";
    a.valor = 8000;
    a.solta = false;
    a.texto = "9e99 e mais";
    const auto lida = LeAcao(Descreve(a));
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(Descreve(*lida), Descreve(a));
    EXPECT_FALSE(LeAcao("voa sldAlturaRig 1 1 0 0 |").has_value());
}

// A handful of seeds on every run of the suite, sized to take well under a
// minute in the sanitizer build.
TEST(AcoesAleatorias, FixedSeedsKeepEveryInvariant) {
    const double amostra = 0.05;
    Contagens soma;
    for (unsigned semente : {11u, 23u, 2026u, 4242u}) {
        const Resultado r = Roda(semente, 1500, amostra);
        if (!r.falha.empty()) {
            Relata(semente, r, amostra);
            return;
        }
        EXPECT_EQ(r.acoes, 1500);
        soma += r;
    }
    EXPECT_GT(soma.ajustes, 0) << "the automatic fit never ran";
    EXPECT_GT(soma.ajustesNoTique, 0) << "the fit never ran inside a physics tick";
    EXPECT_GT(soma.timersNoTique, 0) << "no window timer fell due inside a physics tick";
    // The seeds reach the file commands each way.
    EXPECT_GT(soma.salvos, 0);
    EXPECT_GT(soma.abertos, 0);
    EXPECT_GT(soma.recusados, 0);
    // The report's own checks ran among the other actions.
    EXPECT_GT(soma.relatorios, 0);
    EXPECT_GT(soma.desfeitos, 0) << "undo and redo never took a step";
    EXPECT_GT(soma.estrategias, 0) << "no coverage strategy ran to its end";
    EXPECT_GT(soma.estrategiasCanceladas, 0) << "no coverage strategy was cancelled";
    EXPECT_GT(soma.mapasNoBalanco, 0) << "no map was asked for while the rig swung";
    EXPECT_GT(soma.fechadosNaTroca, 0) << "no window was closed during a page change";
    EXPECT_GT(soma.textosNaTroca, 0) << "no keys were typed during a page change";
    EXPECT_GT(soma.mapasComparados, 0) << "no map at rest was compared with one drawn anew";
}

TEST(AcoesAleatorias, FromTheEnvironment) {
    const std::string sementes = Env("TAVRO_SEMENTES", "");
    const std::string repete = Env("TAVRO_REPETE", "");
    if (sementes.empty() && repete.empty()) GTEST_SKIP() << "TAVRO_SEMENTES or TAVRO_REPETE not set";
    const double amostra = std::stod(Env("TAVRO_AMOSTRA", "0.02"));
    if (!repete.empty()) {
        std::ifstream in(repete);
        std::vector<Acao> acoes;
        std::string linha;
        while (std::getline(in, linha))
            if (auto a = LeAcao(linha)) acoes.push_back(*a);
        const Resultado r = Repete(acoes, amostra);
        std::ostringstream msg;
        for (const std::string& f : r.falha) msg << "\n  " << f;
        EXPECT_TRUE(r.falha.empty()) << "ação " << r.indiceFalha + 1 << msg.str();
        return;
    }
    const int n = std::stoi(Env("TAVRO_ACOES", "10000"));
    long total = 0;
    Contagens c;
    const auto inicio = std::chrono::steady_clock::now();
    std::istringstream lista(sementes);
    unsigned semente = 0;
    while (lista >> semente) {
        const Resultado r = Roda(semente, n, amostra);
        total += r.acoes;
        c += r;
        if (!r.falha.empty()) {
            Relata(semente, r, amostra);
            return;
        }
    }
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::cout << total << " ações sem falha em " << s << " s (" << c.emRepouso
              << " verificações em repouso, " << c.janelasNovas
              << " comparações com uma janela nova, " << c.resets << " resets, " << c.ajustes
              << " ajustes automáticos, " << c.salvos << " arquivos salvos, " << c.abertos
              << " abertos, " << c.recusados << " recusados, " << c.relatorios << " relatórios, "
              << c.desfeitos << " passos desfeitos ou refeitos, " << c.ajustesNoTique
              << " ajustes dentro de um tique, " << c.timersNoTique
              << " timers disparados dentro de um tique, " << c.soltosOcupado
              << " arquivos soltos com a janela ocupada, " << c.reabertos
              << " arquivos salvos reabertos numa janela nova, " << c.desfeitosComTexto
              << " desfazer ou refazer com texto digitado, " << c.estrategias
              << " estratégias de cobertura até o fim, " << c.estrategiasCanceladas
              << " canceladas, " << c.mapasNoBalanco << " mapas pedidos com o rig balançando, "
              << c.mapasComparados << " mapas em repouso comparados com um novo, "
              << c.fechadosNaTroca << " janelas fechadas numa troca de página, "
              << c.textosNaTroca << " textos digitados numa troca de página)\n";
}

} // namespace
} // namespace tavro::test
