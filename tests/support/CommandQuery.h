#pragma once
// Reading a composed page back in tests: the commands of one kind in order,
// the text drawn at a place, and the drawing state in force at each command.

#include "documents/DrawCommands.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavro::report::test {

template <class T> std::vector<T> All(const Page& page) {
    std::vector<T> out;
    for (const DrawCommand& c : page.commands)
        if (const T* t = std::get_if<T>(&c)) out.push_back(*t);
    return out;
}

/// Position in the page's command list of the first command of kind T
/// matching `pred`, or -1.
template <class T, class Pred> int IndexOf(const Page& page, Pred pred) {
    for (std::size_t i = 0; i < page.commands.size(); ++i)
        if (const T* t = std::get_if<T>(&page.commands[i]); t && pred(*t))
            return static_cast<int>(i);
    return -1;
}

/// The plain texts of the page with this content.
inline std::vector<cmd::Text> TextsNamed(const Page& page, const std::string& text) {
    std::vector<cmd::Text> out;
    for (const cmd::Text& t : All<cmd::Text>(page))
        if (t.text == text) out.push_back(t);
    return out;
}

/// The one plain text with this content; fails the test when there is not
/// exactly one.
inline cmd::Text OneText(const Page& page, const std::string& text) {
    const auto found = TextsNamed(page, text);
    EXPECT_EQ(found.size(), 1u) << "\"" << text << "\"";
    return found.empty() ? cmd::Text{} : found.front();
}

/// The formatted text drawn at (x, y), if any.
inline std::optional<std::string> FormattedAt(const Page& page, double x, double y) {
    for (const cmd::FormattedText& t : All<cmd::FormattedText>(page))
        if (t.x == x && t.y == y) return t.text;
    return std::nullopt;
}

/// The drawing state in force when each command of kind T is drawn, from
/// the start of the document up to `pageIndex`.
struct State {
    PenState pen;
    BrushState brush;
    FontState font;
};
template <class T>
std::vector<std::pair<T, State>> WithState(const Document& doc, std::size_t pageIndex) {
    std::vector<std::pair<T, State>> out;
    State s;
    for (std::size_t p = 0; p <= pageIndex && p < doc.pages.size(); ++p) {
        for (const DrawCommand& c : doc.pages[p].commands) {
            if (const auto* x = std::get_if<cmd::SetPen>(&c)) s.pen = x->pen;
            if (const auto* x = std::get_if<cmd::SetBrush>(&c)) s.brush = x->brush;
            if (const auto* x = std::get_if<cmd::SetFont>(&c)) s.font = x->font;
            if (p == pageIndex)
                if (const T* t = std::get_if<T>(&c)) out.emplace_back(*t, s);
        }
    }
    return out;
}

} // namespace tavro::report::test
