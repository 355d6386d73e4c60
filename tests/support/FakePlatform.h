#pragma once
// A platform for tests: records errors and cursor calls, answers prompts from
// a queue, and never blocks.

#include "documents/DrawCommands.h"
#include "shell/Errors.h"
#include "shell/Platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro::test {

class FakePlatform : public Platform {
public:
    void ShowError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                          const std::string&) override {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void SaveCursorPos() override { ++cursorSaves; }
    void RestoreCursorPos() override { ++cursorRestores; }
    void ProcessMessages() override { ++processed; }
    void CloseMainWindow() override { ++closeRequests; }
    void ActivateZoomTool(int canvas) override { zoomTools.push_back(canvas); }
    void FocusNextControl() override { ++focusMoves; }
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& extension) override {
        saveDialogs.push_back({title, filter, extension});
        if (saveAnswers.empty()) return std::nullopt;
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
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

    std::vector<std::string> errors;
    std::deque<std::optional<std::string>> answers;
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
    };
    std::vector<SaveDialog> saveDialogs;
    /// Answers of the save dialog, in order; an empty queue cancels.
    std::deque<std::optional<std::string>> saveAnswers;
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
};

} // namespace tavro::test
