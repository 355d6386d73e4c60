#pragma once
// A platform for tests: records errors and cursor calls, answers prompts from
// a queue, and never blocks.

#include "shell/Platform.h"

#include <deque>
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

    std::vector<std::string> errors;
    std::deque<std::optional<std::string>> answers;
    int cursorSaves = 0;
    int cursorRestores = 0;
    int processed = 0;
    int closeRequests = 0;
    std::vector<int> zoomTools;
    int focusMoves = 0;
};

} // namespace tavro::test
