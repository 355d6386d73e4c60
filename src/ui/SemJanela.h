#pragma once
// The runs of the command line that need no one at the screen: a project's
// PDF report or a picture of one of its views, written by a main window that
// is never put on screen and never asks anything. The window opens the
// project, the rig settles, and the file is written beside its name and put
// in place only when whole.

#include "ui/LinhaDeComando.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace tavro::ui {

struct ResultadoSemJanela {
    int status = kSaidaOk;
    /// One line, naming the file, when the run failed.
    QString erro;
};

class TfrmMain;

/// A main window that is laid out and painted as on screen but never put
/// there and never asks anything: what it would show in a message box is
/// kept as an error instead.
class ProjetoSemJanela {
public:
    ProjetoSemJanela();
    ~ProjetoSemJanela();
    ProjetoSemJanela(const ProjetoSemJanela&) = delete;
    ProjetoSemJanela& operator=(const ProjetoSemJanela&) = delete;

    /// Builds the window, opens `projeto` and waits for its rig to settle;
    /// the failure in one line, or empty when it worked.
    QString Abre(const QString& projeto);
    TfrmMain& Janela() { return *janela_; }
    /// What the window would have shown in message boxes so far.
    const std::vector<std::string>& Erros() const { return erros_; }

private:
    std::vector<std::string> erros_;
    std::unique_ptr<TfrmMain> janela_;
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
