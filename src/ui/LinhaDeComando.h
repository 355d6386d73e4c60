#pragma once
// What the program is asked to do on its command line: open the window (with
// a project, when one is named), write a project's PDF report or a picture of
// one of its views and end, or print its help or version. The arguments are
// read here into a plain value, so that every rule about them can be checked
// without starting the program.

#include <QString>
#include <QStringList>

namespace tavro::ui {

/// Exit status of the program.
inline constexpr int kSaidaOk = 0;
/// A project that cannot be read or used, an output that cannot be written,
/// a design that cannot be built.
inline constexpr int kSaidaFalha = 1;
/// Options the program does not understand or that do not go together.
inline constexpr int kSaidaUsoIncorreto = 2;

struct LinhaDeComando {
    enum class Acao {
        Janela, ///< the window, with `projeto` opened when it is not empty
        Pdf,    ///< the report of `projeto` into `saida`, no window
        Png,    ///< a picture of `vista` of `projeto` into `saida`, no window
        Otimiza,    ///< a coverage strategy on `projeto`, saved into `saida`, no window
        Automatico, ///< the automatic fit on `projeto`, saved into `saida`, no window
        Previsao, ///< the prediction at the points of `pontos` as CSV, no window
        Ajuda,  ///< `texto` is the help, for standard output
        Versao, ///< `texto` is the version line, for standard output
        Erro,   ///< `texto` is one line saying what is wrong, for standard error
    };
    enum class Vista { Lateral = 0, Superior = 1 };
    /// What the map of the report or of the picture colours.
    enum class Mapa { Distancia, Nivel, Previsao };

    Acao acao = Acao::Janela;
    QString projeto;
    QString saida;
    Vista vista = Vista::Lateral;
    /// The picture shows the sound-pressure map with its colour scale.
    bool escala = false;
    Mapa mapa = Mapa::Distancia;
    /// Acao::Otimiza: the fall-off aimed at (0, 3 or 6 dB) and whether the
    /// trim height is chosen too.
    int quedaDb = 0;
    bool altura = false;
    /// The file of points of --previsao.
    QString pontos;
    /// The air every prediction of the run travels through.
    double temperaturaC = 20.0;
    double umidadePercent = 50.0;
    QString texto;
};

/// Reads the arguments (the program's name first, as the application gives
/// them, without the options Qt takes for itself: SemOpcoesDoQt). Needs an
/// application object, a QCoreApplication being enough: help and error texts
/// come out in Portuguese through a translator installed for the time of the
/// call.
LinhaDeComando InterpretaLinhaDeComando(const QStringList& argumentos);

/// The arguments without the options that the window's application object
/// takes out for itself (-style fusion, -platform xcb, -geometry 800x600 ...,
/// with one dash or two, with their values), as it would take them out. The
/// program reads what is left before any window system is needed, so that a
/// mistake is reported as such where there is no display.
QStringList SemOpcoesDoQt(const QStringList& argumentos);

/// A usage error of the command line, with `texto` saying what is wrong.
LinhaDeComando ErroDeUso(const QString& texto);
/// `s` in double quotes, as the program's messages name files and values.
QString EntreAspas(const QString& s);
/// Whether `a` and `b` name the same file, whether or not it exists yet (an
/// output written over the project it is made from would destroy it).
bool MesmoArquivo(const QString& a, const QString& b);

} // namespace tavro::ui
