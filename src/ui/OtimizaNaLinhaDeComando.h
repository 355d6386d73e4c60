#pragma once
// The command line's batch runs of the splay choice: `--otimiza [--queda
// 0|3|6] [--altura] --salva saida.tvp projeto.tvp` (a coverage strategy) and
// `--automatico --salva saida.tvp projeto.tvp` (the automatic fit). Their
// options are read here and added to the program's one parser; the run opens
// the project on the form without a window (no picture is needed), lets the
// rig settle, runs the command as the window's own menu or button does, waits
// for the chosen design to hang, writes it as a project file and prints one
// line with the spread along the audience before and after.

#include "ui/LinhaDeComando.h"
#include "ui/SemJanela.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace tavro::ui {

/// The options of these runs, as added to a parser.
struct OpcoesDaOtimizacao {
    QCommandLineOption otimiza;
    QCommandLineOption automatico;
    QCommandLineOption queda;
    QCommandLineOption altura;
    QCommandLineOption salva;
};

/// Adds the options to `p` and gives them back for reading.
OpcoesDaOtimizacao AcrescentaOpcoesDaOtimizacao(QCommandLineParser& p);

/// Reads these options from a parsed command line whose project (empty when
/// none) is `projeto`; `outraSaida` tells that --pdf or --png was given too.
/// Nothing when none of them was given; otherwise the command (Acao::Otimiza
/// or Acao::Automatico) or the usage error (Acao::Erro).
std::optional<LinhaDeComando> InterpretaOtimizacao(const QCommandLineParser& p,
                                                   const OpcoesDaOtimizacao& o,
                                                   const QString& projeto, bool outraSaida);

/// The line printed on standard output: the spread (or, for a fall-off, the
/// spread about the wanted line) along the audience before and after, dB.
QString LinhaDoResultado(int quedaDb, double antesDb, double depoisDb);

/// Runs Acao::Otimiza or Acao::Automatico. Needs the application object. On
/// success `linha` holds the line for standard output.
ResultadoSemJanela ExecutaOtimizacaoSemJanela(const LinhaDeComando& pedido, QString& linha);

} // namespace tavro::ui
