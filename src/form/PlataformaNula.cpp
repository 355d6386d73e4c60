/*
 * Answers the form's platform calls with no one at the screen: questions and file dialogs return
 * nothing or Cancel, errors go into two parallel lists, and message processing, modal dialogs and
 * pauses run the owner's callbacks, if set.
 */
#include "form/PlataformaNula.h"

#include "base/Errors.h"
#include "shell/ProgressDialog.h"

#include <stdexcept>

namespace tavro {

// The full text is also its one-line summary, so errors and resumos keep the same length and
// order.
void PlataformaNula::ShowError(const std::string& text) {
    errors.push_back(text);
    resumos.push_back(text);
}

void PlataformaNula::ShowErrorResumido(const std::string& text, const std::string& resumo) {
    errors.push_back(text);
    resumos.push_back(resumo);
}

std::optional<std::string> PlataformaNula::InputQuery(const std::string&, const std::string&,
                                                      const std::string&) {
    return std::nullopt;
}

void PlataformaNula::ProcessMessages() {
    if (laco) laco();
}

std::optional<std::string> PlataformaNula::SaveFileName(const std::string&, const std::string&,
                                                        const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> PlataformaNula::OpenFileName(const std::string&, const std::string&,
                                                        const std::string&, const std::string&) {
    return std::nullopt;
}

SaveChangesAnswer PlataformaNula::AskSaveChanges(const std::string&) {
    return SaveChangesAnswer::Cancel;
}

void PlataformaNula::WritePdf(const report::Document& document, const std::string& path) {
    if (!escritorPdf) throw FileError("Não há como gravar um PDF aqui.");
    escritorPdf(document, path);
}

void PlataformaNula::ShowModal(ProgressDialog& dialog) {
    dialog.Shown();
    // With neither loop set, the loop below never turns and the dialog stays open after Shown.
    const std::function<void()>& volta = lacoModal ? lacoModal : laco;
    for (long voltas = 0; dialog.IsOpen() && volta; ++voltas) {
        // The count is checked before each turn, so kVoltasModal + 1 turns run before the throw.
        if (voltas > kVoltasModal) throw std::runtime_error("o diálogo modal não fechou");
        volta();
    }
}

void PlataformaNula::Pause(int) {
    if (aoPausar) aoPausar();
}

} // namespace tavro
