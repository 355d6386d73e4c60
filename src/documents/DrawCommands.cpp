/*
 * Splits formatted text into runs by searching alternately for the opening and closing bold tag,
 * flipping the weight after each tag found.
 */
#include "documents/DrawCommands.h"

namespace tavro::report {

std::vector<TextRun> SplitBold(std::string_view text) {
    std::vector<TextRun> runs;
    bool bold = false;
    auto add = [&](std::string_view piece) {
        if (!piece.empty()) runs.push_back(TextRun{std::string(piece), bold});
    };
    while (!text.empty()) {
        const std::string_view tag = bold ? "</b>" : "<b>";
        const auto at = text.find(tag);
        if (at == std::string_view::npos) {
            add(text);
            break;
        }
        add(text.substr(0, at));
        // Example: "x<b>y" gives a plain "x", then a bold "y" to the end.
        text.remove_prefix(at + tag.size());
        bold = !bold;
    }
    return runs;
}

} // namespace tavro::report
