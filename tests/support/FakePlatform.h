#pragma once
// A platform for tests: the null platform of the windowless form (errors
// kept, `laco` run where messages are processed, a modal dialog turning the
// loop until it closes, pauses returning at once), which besides records
// cursor calls and dialogs and answers prompts and dialogs from queues.

#include "documents/DrawCommands.h"
#include "base/Errors.h"
#include "form/PlataformaNula.h"
#include "shell/ProgressDialog.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro::test {

class FakePlatform : public PlataformaNula {
public:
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
        PlataformaNula::ProcessMessages();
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
        // Without a loop nothing would ever close it: the call returns, as a
        // fake that never blocks must.
        PlataformaNula::ShowModal(dialog);
    }
    void Pause(int ms) override {
        pauses.push_back(ms);
        PlataformaNula::Pause(ms);
    }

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
};

} // namespace tavro::test
