#pragma once
// A platform for tests: records errors and cursor calls, answers prompts from
// a queue, and never blocks. Processing messages runs `laco`, one turn of the
// event loop as the test plays it; a modal dialog turns it until the dialog
// closes, and pauses return at once.

#include "documents/DrawCommands.h"
#include "base/Errors.h"
#include "shell/Platform.h"
#include "shell/ProgressDialog.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavro::test {

class FakePlatform : public Platform {
public:
    void ShowError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& text) override {
        prompts.push_back({caption, prompt, text});
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void SaveCursorPos() override { ++cursorSaves; }
    void RestoreCursorPos() override { ++cursorRestores; }
    void ProcessMessages() override {
        ++processed;
        if (laco) laco();
    }
    void CloseMainWindow() override { ++closeRequests; }
    void ActivateZoomTool(int canvas) override { zoomTools.push_back(canvas); }
    void FocusNextControl() override { ++focusMoves; }
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& extension,
                                            const std::string& initialPath) override {
        saveDialogs.push_back({title, filter, extension, initialPath});
        if (saveAnswers.empty()) return std::nullopt;
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& extension,
                                            const std::string& initialPath) override {
        openDialogs.push_back({title, filter, extension, initialPath});
        if (openAnswers.empty()) return std::nullopt;
        auto a = openAnswers.front();
        openAnswers.pop_front();
        return a;
    }
    SaveChangesAnswer AskSaveChanges(const std::string& question) override {
        questions.push_back(question);
        return saveChangesAnswer;
    }
    void WritePdf(const report::Document& document, const std::string& path) override {
        if (writeError) throw FileError(*writeError);
        if (writer) writer(document, path);
        written.push_back({document, path});
    }
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    void ShowModal(ProgressDialog& dialog) override {
        ++modals;
        dialog.Shown();
        // Without a loop nothing would ever close it: the call returns, as a
        // fake that never blocks must.
        const std::function<void()>& volta = lacoModal ? lacoModal : laco;
        for (long voltas = 0; dialog.IsOpen() && volta; ++voltas) {
            if (voltas > kVoltasModal) throw std::runtime_error("o diálogo modal não fechou");
            volta();
        }
    }
    void Pause(int ms) override {
        pauses.push_back(ms);
        if (aoPausar) aoPausar();
    }

    std::vector<std::string> errors;
    std::deque<std::optional<std::string>> answers;
    struct Prompt {
        std::string caption;
        std::string prompt;
        std::string text; ///< the text the prompt started with
    };
    std::vector<Prompt> prompts;
    int cursorSaves = 0;
    int cursorRestores = 0;
    int processed = 0;
    int closeRequests = 0;
    std::vector<int> zoomTools;
    int focusMoves = 0;

    struct SaveDialog {
        std::string title;
        std::string filter;
        std::string extension;
        std::string initialPath;
    };
    std::vector<SaveDialog> saveDialogs;
    /// Answers of the save dialog, in order; an empty queue cancels.
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<SaveDialog> openDialogs;
    /// Answers of the open dialog, in order; an empty queue cancels.
    std::deque<std::optional<std::string>> openAnswers;
    /// Questions asked before changes are lost, and the answer to each.
    std::vector<std::string> questions;
    SaveChangesAnswer saveChangesAnswer = SaveChangesAnswer::Cancel;
    /// When set, writing a document fails with this text.
    std::optional<std::string> writeError;
    /// When set, writes the document for real (benchmarks link a PDF writer).
    std::function<void(const report::Document&, const std::string&)> writer;
    struct Written {
        report::Document document;
        std::string path;
    };
    std::vector<Written> written;
    std::vector<std::string> opened;

    int modals = 0;
    std::vector<int> pauses;
    /// One turn of the event loop; none by default.
    std::function<void()> laco;
    /// One turn of a modal dialog's loop, which waits for the next event when
    /// nothing is pending; `laco` when not set.
    std::function<void()> lacoModal;
    /// Runs in every pause (to look at the window while it waits).
    std::function<void()> aoPausar;
    /// Turns of the loop a modal dialog may take before the test gives up on it.
    static constexpr long kVoltasModal = 1'000'000;
};

} // namespace tavro::test
