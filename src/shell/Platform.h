#pragma once
// The few services the core needs from the desktop. The Qt window implements
// them; tests use a fake that records what was asked.

#include <optional>
#include <string>

namespace tavro {

class ProgressDialog;

namespace report {
struct Document;
}

/// The user's answer when asked whether to save changes before they are lost.
enum class SaveChangesAnswer { Save, Discard, Cancel };

class Platform {
public:
    virtual ~Platform() = default;

    /// Shows an error text in a message box and waits for the user.
    virtual void ShowError(const std::string& text) = 0;
    /// The same error, with `resumo` saying it in one line for where only
    /// one line is shown (the command line); a window shows `text`.
    virtual void ShowErrorResumido(const std::string& text, const std::string& resumo) {
        static_cast<void>(resumo);
        ShowError(text);
    }

    /// Asks for a line of text; nothing when the user cancels.
    virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& text) = 0;

    /// Remembers the mouse pointer's screen position (one level is enough:
    /// the rebuilds that move it do not nest).
    virtual void SaveCursorPos() = 0;
    /// Puts the pointer back where SaveCursorPos found it.
    virtual void RestoreCursorPos() = 0;

    /// Lets the event loop handle whatever is pending (input, paints, timers).
    virtual void ProcessMessages() = 0;

    /// Closes the main window the normal way.
    virtual void CloseMainWindow() = 0;

    /// Arms the rubber-band zoom tool of a canvas (0 side view, 1 plan view):
    /// the user drags a frame, the canvas zooms to it, the previous tool returns.
    virtual void ActivateZoomTool(int canvas) = 0;

    /// Moves the keyboard focus to the next control of the window.
    virtual void FocusNextControl() = 0;
    /// A control with the focus that keeps typed text to itself until it is
    /// left (a spin box) takes it now, as leaving it would, and keeps the
    /// focus. Edits whose text the core sees are the core's to commit.
    virtual void CommitFocusedEdit() {}

    /// Asks where to save a file: dialog title, filter as "description|pattern"
    /// and the extension added to a name typed without one. Asks before an
    /// existing file is replaced. `initialPath` is a folder to start in, or a
    /// file whose folder is shown with its name proposed; when empty the
    /// dialog starts in the user's documents folder. Nothing when the user
    /// cancels.
    virtual std::optional<std::string> SaveFileName(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& initialPath = {}) = 0;

    /// Asks for an existing file to open; the same settings as SaveFileName.
    /// Only a file that exists can be chosen. Nothing when the user cancels.
    virtual std::optional<std::string> OpenFileName(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& initialPath = {}) = 0;

    /// Asks whether changes not yet saved are saved first (Salvar), thrown
    /// away (Não salvar) or kept on screen with nothing done (Cancelar).
    virtual SaveChangesAnswer AskSaveChanges(const std::string& question) = 0;

    /// Writes a document as an A4 PDF at `path`. Either the whole file is
    /// there afterwards or a FileError says why not, and nothing is left
    /// under that name (an existing file of that name stays as it was).
    virtual void WritePdf(const report::Document& document, const std::string& path) = 0;

    /// Opens a finished document with the desktop's viewer. False when the
    /// desktop has none or refuses.
    virtual bool OpenDocument(const std::string& path) = 0;

    /// Shows a progress dialog modally and returns once its model is closed.
    /// Its OnShow runs when it is on screen; meanwhile the window paints and
    /// its timers fire, but its input waits.
    virtual void ShowModal(ProgressDialog& dialog) = 0;
    /// Waits `ms` milliseconds with the window still painting; returns early
    /// when the window closes.
    virtual void Pause(int ms) = 0;
};

} // namespace tavro
