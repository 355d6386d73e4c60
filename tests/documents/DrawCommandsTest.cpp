/*
 * Checks SplitBold, which cuts text at <b> and </b> into runs flagged bold or not, and
 * ReportCanvas, which appends commands to the current page of a Document and writes a state change
 * only when the state really differs.
 */
#include "documents/DrawCommands.h"

#include "documents/ReportCanvas.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

namespace tavro::report {
namespace {

TEST(DrawCommands, BoldTagsSplitAFormattedText) {
    struct Case {
        const char* texto;
        std::vector<TextRun> partes;
    };
    const Case cases[] = {
        {"Altura: <b>5m </b>", {{"Altura: ", false}, {"5m ", true}}},
        {"<b>Tavro 1 (MONO) </b>", {{"Tavro 1 (MONO) ", true}}},
        {"a<b>b</b>c<b>d</b>", {{"a", false}, {"b", true}, {"c", false}, {"d", true}}},
        {"sem marcas", {{"sem marcas", false}}},
        {"aberto <b>até o fim", {{"aberto ", false}, {"até o fim", true}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitBold(c.texto), c.partes) << c.texto;
}

TEST(DrawCommands, TheCanvasWritesAStateChangeOnlyWhenSomethingChanges) {
    Document doc;
    ReportCanvas canvas(doc);
    // With no page yet there is nowhere to put a command, so text before NewPage throws.
    EXPECT_THROW(canvas.TextOut(0, 0, "antes da página"), LogicError);
    canvas.NewPage(Orientation::Portrait);
    // Width 2 and bold off match the starting state and write nothing; the first bold on writes
    // one SetFont, the repeat none.
    canvas.SetPenWidth(2); // the starting width
    canvas.SetFontBold(false);
    canvas.SetFontBold(true);
    canvas.SetFontBold(true);
    canvas.TextOut(1, 2, "x");
    canvas.NewPage(Orientation::Landscape);
    // The state runs on into the next page.
    canvas.SetFontBold(true);
    canvas.TextOut(3, 4, "y");

    ASSERT_EQ(doc.pages.size(), 2u);
    ASSERT_EQ(doc.pages[0].commands.size(), 2u);
    EXPECT_TRUE(std::get<cmd::SetFont>(doc.pages[0].commands[0]).font.bold);
    ASSERT_EQ(doc.pages[1].commands.size(), 1u);
    EXPECT_EQ(doc.pages[1].Width(), kA4Long);
    EXPECT_EQ(doc.pages[1].Height(), kA4Short);
}

} // namespace
} // namespace tavro::report
