#pragma once
// The runs of the command line that need no one at the screen: a project's
// PDF report or a picture of one of its views, made on the form without a
// window, which never asks anything; Qt only measures the scale's font and
// paints. The form opens the project, the rig settles, and the file is
// written beside its name and put in place only when whole.

#include "form/FormularioSemJanela.h"
#include "ui/LinhaDeComando.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {

struct ResultadoSemJanela {
    int status = kSaidaOk;
    /// One line, naming the file, when the run failed.
    QString erro;
};

/// The view canvases as the main window lays them out at 1280 x 800, the
/// size the command line's pictures and reports are made at: what a user
/// sees on a common screen.
inline constexpr DisposicaoDasVistas kDisposicaoDaJanela{1280, 510, 690, 581, 690, true};

/// Builds a windowless form in `formulario` laid out as kDisposicaoDaJanela,
/// runs `prepara` on it, opens `projeto` and lets its rig settle: every batch
/// run starts so. The failure in one line, or empty when it worked.
QString AbreSemJanela(std::unique_ptr<FormularioSemJanela>& formulario, const QString& projeto,
                      const std::function<void(FormularioSemJanela&)>& prepara = {});

/// Writes what `pedido` asks for (Acao::Pdf or Acao::Png). Needs a
/// QGuiApplication for the fonts; no window is made.
ResultadoSemJanela ExecutaSemJanela(const LinhaDeComando& pedido);

/// The name the report prints for a project opened from `arquivo`: the
/// project's own name, or, when it has none (only blanks), the file's name
/// without its extension, cut to what a project name holds.
std::string NomeDoRelatorio(const std::string& nomeProjeto, const QString& arquivo);

/// Why `saida` cannot be written, judged before any work is done (a missing
/// or unwritable folder, a folder of that name, a file that may not be
/// replaced); empty when it looks writable. The writing itself may still
/// fail, and says so then.
QString ProblemaNaSaida(const QString& saida);

/// An error text as one line: its line breaks become blanks.
QString UmaLinha(const QString& texto);

} // namespace tavro::ui
