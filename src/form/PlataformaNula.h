#pragma once
// A platform with no one at the screen: batch runs of the command line and
// tests drive the form through it. It asks nothing (every question is
// answered as a cancel), keeps the errors a window would show in a box, and
// runs a turn of the owner's loop where the window would process messages.

#include "shell/Platform.h"

#include <functional>
#include <string>
#include <vector>

namespace tavro {

class PlataformaNula : public Platform {
public:
    void ShowError(const std::string& text) override;
    void ShowErrorResumido(const std::string& text, const std::string& resumo) override;
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& text) override;
    void SaveCursorPos() override {}
    void RestoreCursorPos() override {}
    void ProcessMessages() override;
    void CloseMainWindow() override {}
    void ActivateZoomTool(int) override {}
    void FocusNextControl() override {}
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& extension,
                                            const std::string& initialPath) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& extension,
                                            const std::string& initialPath) override;
    /// Nobody can answer: what is there is kept.
    SaveChangesAnswer AskSaveChanges(const std::string& question) override;
    /// Writes through `escritorPdf`; without one the write fails with a
    /// FileError, as a platform that cannot write a PDF must say.
    void WritePdf(const report::Document& document, const std::string& path) override;
    /// There is no desktop to show a document on.
    bool OpenDocument(const std::string&) override { return false; }
    /// Turns the loop (`lacoModal`, else `laco`) until the dialog closes;
    /// throws std::runtime_error when it stays open past kVoltasModal turns,
    /// since nothing outside the loop could ever close it.
    void ShowModal(ProgressDialog& dialog) override;
    /// Runs `aoPausar` (time passes only where the loop's owner moves it).
    void Pause(int ms) override;

    /// What the window would have shown in message boxes, in order.
    std::vector<std::string> errors;
    /// The same errors, each in the one line a command line prints.
    std::vector<std::string> resumos;
    /// One turn of the event loop, run where the window processes messages.
    std::function<void()> laco;
    /// One turn of a modal dialog's loop; `laco` when not set.
    std::function<void()> lacoModal;
    /// Runs in every pause.
    std::function<void()> aoPausar;
    /// Writes a report's document as a file; none by default.
    std::function<void(const report::Document&, const std::string&)> escritorPdf;
    /// Turns of the loop a modal dialog may take before the run gives up on it.
    static constexpr long kVoltasModal = 1'000'000;
};

} // namespace tavro
