#pragma once
// The runs of the command line that need no one at the screen: a project's
// PDF report or a picture of one of its views, written by a main window that
// is never put on screen and never asks anything. The window opens the
// project, the rig settles, and the file is written beside its name and put
// in place only when whole.

#include "ui/LinhaDeComando.h"

#include <QString>
#include <string>

namespace tavro::ui {

struct ResultadoSemJanela {
    int status = kSaidaOk;
    /// One line, naming the file, when the run failed.
    QString erro;
};

/// Writes what `pedido` asks for (Acao::Pdf or Acao::Png). Needs the
/// application object; with it on the offscreen platform nothing appears.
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
