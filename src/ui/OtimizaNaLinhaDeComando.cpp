/*
 * Adds the --otimiza, --automatico, --queda, --altura and --salva options to the program's parser,
 * turns a parse into a LinhaDeComando and performs the batch run. InterpretaOtimizacao gives
 * nothing when neither command was given, so the caller goes on to the other runs.
 * ExecutaOtimizacaoSemJanela checks the output path and opens the project on a form without a
 * window, with the command's air. It triggers the strategy menu item or the automatic button, and
 * waits a bounded number of ticks for the rig to settle. It then writes the project and hands back
 * the before-and-after line through its out parameter.
 */
#include "ui/OtimizaNaLinhaDeComando.h"

#include "aiming/AvaliacaoDaPlateia.h"
#include "aiming/EstrategiasDeCobertura.h"
#include "ui/OpcoesDoAr.h"
#include "form/FormularioSemJanela.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {

namespace {

// A rig that has not settled within a minute of physics never will.
constexpr int kAssentoMaximoS = 60;
// The number of the form's physics steps within the limit, rounded to nearest. For example, a step
// of 0.01 s gives 60 / 0.01 + 0.5 = 6000.5, truncated to 6000.
constexpr int kAssentoMaximoTiques =
    static_cast<int>(kAssentoMaximoS / FormularioSemJanela::kPassoS + 0.5);

ResultadoSemJanela Falha(const QString& erro) {
    return {kSaidaFalha, UmaLinha(erro)};
}

} // namespace

OpcoesDaOtimizacao AcrescentaOpcoesDaOtimizacao(QCommandLineParser& p) {
    OpcoesDaOtimizacao o{
        QCommandLineOption(QStringLiteral("otimiza"),
                           QString::fromUtf8("Escolhe as aberturas e o furo para um nível por "
                                             "igual ao longo da plateia (ou para a queda de "
                                             "--queda) e grava o projeto em --salva.")),
        QCommandLineOption(QStringLiteral("automatico"),
                           QString::fromUtf8("Roda o \"Automático\" no projeto e grava o "
                                             "resultado em --salva.")),
        QCommandLineOption(QStringLiteral("queda"),
                           QString::fromUtf8("Com --otimiza: a queda do nível da primeira à "
                                             "última fila, em dB (0, a de sempre, 3 ou 6)."),
                           QStringLiteral("0|3|6")),
        QCommandLineOption(QStringLiteral("altura"),
                           QString::fromUtf8("Com --otimiza: escolhe também a altura do line.")),
        QCommandLineOption(QStringLiteral("salva"),
                           QString::fromUtf8("O projeto (.tvp) que --otimiza ou --automatico "
                                             "grava."),
                           QStringLiteral("saida.tvp")),
    };
    // The options are added and then returned by value; QCommandLineParser looks options up by
    // name, so the returned copies still read the parse.
    p.addOptions({o.otimiza, o.automatico, o.queda, o.altura, o.salva});
    return o;
}

std::optional<LinhaDeComando> InterpretaOtimizacao(const QCommandLineParser& p,
                                                   const OpcoesDaOtimizacao& o,
                                                   const QString& projeto, bool outraSaida) {
    const bool otimiza = p.isSet(o.otimiza);
    const bool automatico = p.isSet(o.automatico);
    // With neither command given, the options that serve only them are errors, but an empty result
    // lets the rest of the command line be read.
    if (!otimiza && !automatico) {
        for (const QCommandLineOption* x : {&o.queda, &o.altura})
            if (p.isSet(*x))
                return ErroDeUso(QString::fromUtf8("--%1 só vale com --otimiza").arg(x->names().first()));
        if (p.isSet(o.salva))
            return ErroDeUso(QString::fromUtf8("--salva só vale com --otimiza ou --automatico"));
        return std::nullopt;
    }
    // comando only names the given command in the messages below.
    const QString comando = otimiza ? QStringLiteral("--otimiza") : QStringLiteral("--automatico");
    if (otimiza && automatico)
        return ErroDeUso(QString::fromUtf8("--otimiza e --automatico não vão juntas: um por vez"));
    if (outraSaida)
        return ErroDeUso(QString::fromUtf8("%1 não vai junto com --pdf nem com --png").arg(comando));
    if (automatico) {
        for (const QCommandLineOption* x : {&o.queda, &o.altura})
            if (p.isSet(*x))
                return ErroDeUso(QString::fromUtf8("--%1 só vale com --otimiza").arg(x->names().first()));
    }
    // --altura takes no value, so only these two valued options are checked for repeats.
    for (const QCommandLineOption* x : {&o.queda, &o.salva})
        if (p.values(*x).size() > 1)
            return ErroDeUso(QString::fromUtf8("--%1 foi dada mais de uma vez").arg(x->names().first()));

    LinhaDeComando r;
    r.acao = otimiza ? LinhaDeComando::Acao::Otimiza : LinhaDeComando::Acao::Automatico;
    r.projeto = projeto;
    r.saida = p.value(o.salva);
    // An empty value such as --salva= is refused like a missing --salva.
    if (!p.isSet(o.salva) || r.saida.isEmpty())
        return ErroDeUso(QString::fromUtf8("%1 precisa de --salva com o projeto a gravar").arg(comando));
    if (r.projeto.isEmpty())
        return ErroDeUso(QString::fromUtf8("%1 precisa do projeto (.tvp) de onde parte").arg(comando));
    // Refused before anything runs: writing the result over its own source would destroy the
    // project.
    if (MesmoArquivo(r.saida, r.projeto))
        return ErroDeUso(QString::fromUtf8("--salva gravaria por cima do próprio projeto %1")
                        .arg(EntreAspas(r.projeto)));
    if (p.isSet(o.queda)) {
        const QString q = p.value(o.queda);
        // Only the exact texts 0, 3 and 6 are accepted; 3.0 or 03 give the unknown fall-off error.
        if (q == QLatin1String("0"))
            r.quedaDb = 0;
        else if (q == QLatin1String("3"))
            r.quedaDb = 3;
        else if (q == QLatin1String("6"))
            r.quedaDb = 6;
        else
            return ErroDeUso(QString::fromUtf8("queda desconhecida %1: use 0, 3 ou 6").arg(EntreAspas(q)));
    }
    // For --automatico this stays false, since --altura was refused above.
    r.altura = p.isSet(o.altura);
    return r;
}

QString LinhaDoResultado(int quedaDb, double antesDb, double depoisDb) {
    return QString::fromStdString(TextoDoResultado(quedaDb, antesDb, depoisDb)) + QLatin1Char('\n');
}

ResultadoSemJanela ExecutaOtimizacaoSemJanela(const LinhaDeComando& pedido, QString& linha) {
    const bool otimiza = pedido.acao == LinhaDeComando::Acao::Otimiza;
    // Any other action is a usage error here, with kSaidaUsoIncorreto rather than a failure.
    if (!otimiza && pedido.acao != LinhaDeComando::Acao::Automatico)
        return {kSaidaUsoIncorreto, QString::fromUtf8("nada a otimizar")};
    // The output is checked before the project is opened, so an unwritable path fails without
    // building any design.
    if (const QString problema = ProblemaNaSaida(pedido.saida); !problema.isEmpty())
        return Falha(QString::fromUtf8("Não foi possível gravar %1: %2.")
                         .arg(EntreAspas(pedido.saida), problema));

    // The choice needs no picture: a form without a window, whose errors
    // end the run instead of showing a box.
    std::unique_ptr<FormularioSemJanela> formulario;
    // PoeOAr is given as a callback to AbreSemJanela, so the form gets the command's air.
    if (const QString falha = AbreSemJanela(formulario, pedido.projeto,
                                            [&](FormularioSemJanela& s) { PoeOAr(s, pedido); });
        !falha.isEmpty())
        return Falha(falha);
    // erros refers to the form's own list, so each check below sees errors added by the clicks and
    // ticks in between.
    const std::vector<std::string>& erros = formulario->Erros();
    MainForm& f = *formulario->form;
    auto naoAssentou = [&] {
        return Falha(QString::fromUtf8("O rig do projeto %1 não assentou em %2 s.")
                         .arg(EntreAspas(pedido.projeto))
                         .arg(kAssentoMaximoS));
    };

    double antes = 0.0, depois = 0.0;
    // The automatic fit always reports with a fall-off of 0, the plain spread.
    const int queda = otimiza ? pedido.quedaDb : 0;
    try {
        if (otimiza) {
            f.estrategias.alturaLivre = pedido.altura;
            // The menu item whose tag equals the fall-off is clicked as in the window. If no tag
            // matches, nothing is clicked and the result is read from Ultimo only if it is there.
            for (const auto& item : f.estrategias.popEstrategias.Items())
                if (item->Tag() == queda) item->Click();
            if (!erros.empty()) return Falha(QString::fromStdString(erros.front()));
            if (!f.estrategias.Ultimo())
                return Falha(QString::fromUtf8("A otimização do projeto %1 não terminou.")
                                 .arg(EntreAspas(pedido.projeto)));
            antes = f.estrategias.Ultimo()->antes.desvioDb;
            depois = f.estrategias.Ultimo()->depois.desvioDb;
        } else {
            // A disabled button means a stacked line, so the state is checked before the click.
            if (!f.ctl.btnAutomatico.Enabled())
                return Falha(QString::fromUtf8("O \"Automático\" só vale para um line suspenso; "
                                               "o projeto %1 está empilhado.")
                                 .arg(EntreAspas(pedido.projeto)));
            // The spread is measured with fall-off 0 before the click and again after the rig
            // settles, each time from the captured design and the applied bumper angle.
            antes = AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0).desvioDb;
            f.ctl.btnAutomatico.Click();
            // A negative result from Assenta means the tick limit passed before the rig settled.
            if (formulario->Assenta(kAssentoMaximoTiques) < 0) return naoAssentou();
            if (!erros.empty()) return Falha(QString::fromStdString(erros.front()));
            depois = AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0).desvioDb;
        }
        // The chosen design hangs still before it is written.
        if (formulario->Assenta(kAssentoMaximoTiques) < 0) return naoAssentou();
        if (!erros.empty()) return Falha(QString::fromStdString(erros.front()));
        // The path gets native separators before it is written.
        f.arquivos.GravaEm(QDir::toNativeSeparators(pedido.saida).toStdString());
    } catch (const std::exception& e) {
        return Falha(QString::fromStdString(e.what()));
    }
    // linha is set only on success; every failing path returns earlier and leaves it as it was.
    linha = LinhaDoResultado(queda, antes, depois);
    return {};
}

} // namespace tavro::ui
