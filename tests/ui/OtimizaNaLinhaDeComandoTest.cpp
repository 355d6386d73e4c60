// The batch runs of the splay choice on the command line: `--otimiza` (the
// coverage strategies) and `--automatico` (the automatic fit). Their options
// read by the program's parser, each mistake refused with exit status 2
// before anything needs a display, and the program itself run as a script
// would run it: one line on standard output with the spread before and after,
// and a project file that opens to the design chosen.

#include "aiming/AvaliacaoDaPlateia.h"
#include "documents/ProjectFile.h"
#include "physics/EquilibrioDoRig.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/NumberFormat.h"
#include "shell/Projeto.h"
#include "support/ExecucaoDoPrograma.h"
#include "support/HeadlessForm.h"
#include "support/RegistroPadrao.h"
#include "support/PastaTemporaria.h"
#include "ui/LinhaDeComando.h"
#include "ui/OtimizaNaLinhaDeComando.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::ui {
namespace {

using Acao = LinhaDeComando::Acao;
using test::PastaTemporaria;

QStringList Argumentos(const std::vector<const char*>& a) {
    QStringList r{QStringLiteral("tavro12")};
    for (const char* s : a)
        r << QString::fromUtf8(s);
    return r;
}

struct Caso {
    const char* nome;
    std::vector<const char*> argumentos;
    Acao acao;
    int queda = 0;
    bool altura = false;
};

TEST(OtimizaNaLinhaDeComando, CommandsAreReadWithTheirOptions) {
    const Caso casos[] = {
        {"otimiza", {"--otimiza", "--salva", "s.tvp", "p.tvp"}, Acao::Otimiza},
        {"queda 3", {"--otimiza", "--queda", "3", "--salva", "s.tvp", "p.tvp"}, Acao::Otimiza, 3},
        {"queda 6 e altura, projeto antes",
         {"p.tvp", "--altura", "--queda=6", "--otimiza", "--salva=s.tvp"},
         Acao::Otimiza,
         6,
         true},
        {"queda 0", {"--otimiza", "--queda", "0", "--salva", "s.tvp", "p.tvp"}, Acao::Otimiza, 0},
        {"automatico", {"--automatico", "--salva", "s.tvp", "p.tvp"}, Acao::Automatico},
    };
    for (const Caso& c : casos) {
        const LinhaDeComando r = InterpretaLinhaDeComando(Argumentos(c.argumentos));
        EXPECT_EQ(r.acao, c.acao) << c.nome << ": " << r.texto.toStdString();
        EXPECT_EQ(r.projeto, QStringLiteral("p.tvp")) << c.nome;
        EXPECT_EQ(r.saida, QStringLiteral("s.tvp")) << c.nome;
        EXPECT_EQ(r.quedaDb, c.queda) << c.nome;
        EXPECT_EQ(r.altura, c.altura) << c.nome;
    }
}

TEST(OtimizaNaLinhaDeComando, MistakesAreRefusedWithOneLine) {
    struct Recusa {
        std::vector<const char*> argumentos;
        const char* trecho;
    };
    const Recusa recusas[] = {
        {{"--otimiza", "p.tvp"}, "--otimiza precisa de --salva"},
        {{"--automatico", "p.tvp"}, "--automatico precisa de --salva"},
        {{"--otimiza", "--salva", "s.tvp"}, "--otimiza precisa do projeto"},
        {{"--otimiza", "--queda", "4", "--salva", "s.tvp", "p.tvp"}, "queda desconhecida \"4\""},
        {{"--otimiza", "--queda", "-3", "--salva", "s.tvp", "p.tvp"}, "queda desconhecida \"-3\""},
        {{"--queda", "3", "p.tvp"}, "--queda só vale com --otimiza"},
        {{"--altura", "p.tvp"}, "--altura só vale com --otimiza"},
        {{"--automatico", "--altura", "--salva", "s.tvp", "p.tvp"}, "--altura só vale com --otimiza"},
        {{"--salva", "s.tvp", "p.tvp"}, "--salva só vale com --otimiza ou --automatico"},
        {{"--otimiza", "--automatico", "--salva", "s.tvp", "p.tvp"}, "não vão juntas"},
        {{"--otimiza", "--pdf", "r.pdf", "--salva", "s.tvp", "p.tvp"}, "não vai junto com --pdf"},
        {{"--otimiza", "--salva", "p.tvp", "p.tvp"}, "por cima do próprio projeto"},
        {{"--otimiza", "--salva", "a.tvp", "--salva", "b.tvp", "p.tvp"}, "mais de uma vez"},
        {{"--otimiza", "--salva", "s.tvp", "p.tvp", "q.tvp"}, "mais de um projeto"},
    };
    for (const Recusa& c : recusas) {
        const LinhaDeComando r = InterpretaLinhaDeComando(Argumentos(c.argumentos));
        EXPECT_EQ(r.acao, Acao::Erro) << c.trecho;
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.trecho)))
            << c.trecho << " <- " << r.texto.toStdString();
        EXPECT_FALSE(r.texto.contains(QLatin1Char('\n'))) << c.trecho;
    }
}

TEST(OtimizaNaLinhaDeComando, TheHelpNamesBothCommands) {
    const LinhaDeComando r = InterpretaLinhaDeComando(Argumentos({"--help"}));
    ASSERT_EQ(r.acao, Acao::Ajuda);
    for (const char* t : {"--otimiza [--queda 0|3|6] [--altura] --salva saida.tvp",
                          "--automatico --salva saida.tvp", "--queda", "--altura"})
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(t))) << t;
}

// ------------------------------------------------------ the program itself

using Execucao = test::ExecucaoDoPrograma;

class ProgramaOtimiza : public ::testing::Test {
protected:
    /// Runs the program in the test's folder with no display to talk to.
    Execucao Roda(const QStringList& argumentos) {
        return test::RodaPrograma(argumentos, pasta.Caminho().string(), 300000);
    }

    /// A small hung design (four boxes over 14 m), changed by `muda`.
    void EscreveProjeto(const std::string& caminho, const std::function<void(TProjeto&)>& muda = {}) {
        TProjeto p = test::ProjetoPequeno();
        p.NomeProjeto = "Teatro";
        if (muda) muda(p);
        RegistroProjeto r{};
        GravaCampos(p, r);
        test::EscreveBytes(caminho, std::vector<std::uint8_t>(r.begin(), r.end()));
        escrito = p;
    }

    std::string Arquivo(const char* nome) const { return pasta.Arquivo(nome); }

    PastaTemporaria pasta;
    TProjeto escrito;
};

// The two numbers of the line, in the program's decimal comma.
std::vector<double> Numeros(const QString& linha) {
    std::vector<double> v;
    const QRegularExpression re(QStringLiteral("(\\d+,\\d) dB"));
    for (auto it = re.globalMatch(linha); it.hasNext();) {
        QString n = it.next().captured(1);
        v.push_back(n.replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }
    return v;
}

TEST_F(ProgramaOtimiza, EachRunWritesAProjectOfTheChosenDesignAndPrintsOneLine) {
    struct Corrida {
        const char* nome;
        QStringList argumentos;
        int queda;
        const char* comeco;
        bool empilhado = false;
    };
    const Corrida corridas[] = {
        {"uniforme", {"--otimiza"}, 0, "Variação do nível ao longo da plateia: "},
        {"queda 6 com altura",
         {"--otimiza", "--queda", "6", "--altura"},
         6,
         "Desvio da queda de 6 dB ao longo da plateia: "},
        {"empilhado", {"--otimiza", "--queda", "3"}, 3, "Desvio da queda de 3 dB", true},
        {"automatico", {"--automatico"}, 0, "Variação do nível ao longo da plateia: "},
    };
    for (const Corrida& c : corridas) {
        EscreveProjeto(Arquivo("palco.tvp"), [&](TProjeto& p) {
            if (c.empilhado) {
                p.Fixacao = kFixacaoStacked;
                p.AlturaRigMm = 800;
            }
        });
        // The design as the program holds it once opened (the window brings
        // a few fields of a hand-made record, such as the sets' places, to
        // what its controls show).
        test::HeadlessForm aberta;
        aberta.Carrega(escrito);
        const TProjeto dado = aberta.form->CapturaProjeto();
        QStringList a = c.argumentos;
        a << QStringLiteral("--salva") << QStringLiteral("saida.tvp") << QStringLiteral("palco.tvp");
        const Execucao r = Roda(a);
        ASSERT_TRUE(r.terminou) << c.nome;
        EXPECT_EQ(r.status, 0) << c.nome << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.isEmpty()) << c.nome << ": " << r.erros.toStdString();
        // One line.
        EXPECT_EQ(r.saida.count(QLatin1Char('\n')), 1) << c.nome;
        EXPECT_TRUE(r.saida.startsWith(QString::fromUtf8(c.comeco))) << r.saida.toStdString();
        const std::vector<double> n = Numeros(r.saida);
        ASSERT_EQ(n.size(), 2u) << r.saida.toStdString();

        // The file is a project the program opens, holding the given design
        // with only the splays, the hole and the trim height chosen anew.
        const RegistroProjeto registro = LeArquivoProjeto(Arquivo("saida.tvp"));
        const TProjeto lido = LeCampos(registro);
        EXPECT_TRUE(ValidaProjeto(lido).empty()) << c.nome;
        TProjeto comparado = lido;
        comparado.Furo = dado.Furo;
        comparado.AngulosCaixas = dado.AngulosCaixas;
        comparado.AlturaRigMm = dado.AlturaRigMm;
        EXPECT_EQ(comparado, dado) << c.nome;
        EXPECT_NE(lido, dado) << c.nome << ": nothing was chosen";
        if (c.empilhado) {
            EXPECT_EQ(lido.Furo, dado.Furo) << c.nome;
        }
        // The printed "before" is the given design at rest; "after" is the
        // saved design hanging at rest (its static equilibrium), rounded to
        // a tenth.
        const double anguloDado = c.empilhado ? 0.0 : AnguloDeEquilibrio(dado);
        const double anguloLido = c.empilhado ? 0.0 : AnguloDeEquilibrio(lido);
        EXPECT_NEAR(n[0], AvaliaPlateia(dado, anguloDado, c.queda).desvioDb, 0.05 + 1e-9) << c.nome;
        EXPECT_NEAR(n[1], AvaliaPlateia(lido, anguloLido, c.queda).desvioDb, 0.05 + 1e-9) << c.nome;
        if (std::string(c.nome) != "automatico") {
            EXPECT_LT(n[1], n[0]) << c.nome;
        }
    }
}

TEST_F(ProgramaOtimiza, FailuresEndWithStatusAndOneLine) {
    EscreveProjeto(Arquivo("empilhado.tvp"), [](TProjeto& p) {
        p.Fixacao = kFixacaoStacked;
        p.AlturaRigMm = 800;
    });
    struct Falha {
        QStringList argumentos;
        int status;
        const char* trecho;
    };
    const Falha falhas[] = {
        {{"--otimiza", "--queda", "5", "--salva", "s.tvp", "empilhado.tvp"}, 2, "queda desconhecida"},
        {{"--otimiza", "empilhado.tvp"}, 2, "precisa de --salva"},
        {{"--otimiza", "--salva", "s.tvp", "nao-existe.tvp"}, 1, "nao-existe.tvp"},
        {{"--otimiza", "--salva", "pasta/que/nao/existe/s.tvp", "empilhado.tvp"}, 1, "não existe"},
        {{"--automatico", "--salva", "s.tvp", "empilhado.tvp"}, 1, "empilhado"},
    };
    for (const Falha& f : falhas) {
        const Execucao r = Roda(f.argumentos);
        ASSERT_TRUE(r.terminou) << f.trecho;
        EXPECT_EQ(r.status, f.status) << f.trecho << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty()) << f.trecho;
        EXPECT_EQ(r.erros.count(QLatin1Char('\n')), 1) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.startsWith(QStringLiteral("tavro12: "))) << r.erros.toStdString();
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(f.trecho))) << r.erros.toStdString();
    }
    // No run that failed left the file it was to write.
    EXPECT_FALSE(std::filesystem::exists(Arquivo("s.tvp")));
}

} // namespace
} // namespace tavro::ui
