/*
 * Checks the project undo history and the end-of-event notices of the controls. Reinicia sets a
 * base state with nothing to undo, and Registra reports whether a changed state became a step.
 * Desfaz and Refaz walk those steps, and a new step drops whatever could be redone. The event test
 * shows that nested control events reach listeners once, when the outermost ends, with a flag
 * saying whether it ended a user edit.
 */
#include "shell/Controls.h"
#include "base/Errors.h"
#include "shell/Historico.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tavro {
namespace {

// Projects that differ only in box count and name, so each test controls exactly what changes
// between states.
TProjeto Com(int caixas, std::string nome = "") {
    TProjeto p;
    p.QtdCaixas = caixas;
    p.NomeProjeto = std::move(nome);
    return p;
}

TEST(Historico, UndoAndRedoWalkTheStatesAndANewEditDropsTheRedo) {
    HistoricoDeProjeto h;
    h.Reinicia(Com(10));
    EXPECT_FALSE(h.PodeDesfazer());
    EXPECT_TRUE(h.Registra(Com(4)));
    EXPECT_FALSE(h.Registra(Com(4))); // nothing changed, nothing recorded
    EXPECT_TRUE(h.Registra(Com(6)));
    EXPECT_EQ(h.Desfaz().QtdCaixas, 4);
    EXPECT_EQ(h.Desfaz().QtdCaixas, 10);
    EXPECT_FALSE(h.PodeDesfazer());
    EXPECT_EQ(h.Refaz().QtdCaixas, 4);
    EXPECT_TRUE(h.Registra(Com(8)));
    EXPECT_FALSE(h.PodeRefazer());
    EXPECT_EQ(h.Desfaz().QtdCaixas, 4);
    // From 4 one undo reaches 10 (6 was dropped by the edit to 8), and the next has nothing left,
    // so the pair must throw.
    EXPECT_THROW((h.Desfaz(), h.Desfaz()), LogicError);
}

TEST(Historico, TheNameIsNoStepAndKeepsAtMost200) {
    HistoricoDeProjeto h;
    h.Reinicia(Com(10, "velho"));
    EXPECT_FALSE(h.Registra(Com(10, "novo")));
    // Alternating 1 and 2 makes every call differ from the state before, so all 250 would be steps
    // without the cap.
    for (int i = 0; i < 250; ++i) h.Registra(Com(i % 2 == 0 ? 1 : 2));
    EXPECT_EQ(h.Passos(), HistoricoDeProjeto::kMaxPassos);
}

// Events run inside each other; listeners hear once, when the outermost one
// has ended, whether it ended something the user did.
TEST(ControlEventTerminos, TheOutermostEventIsReportedOnceWithWhetherItEndsAnEdit) {
    std::vector<bool> ouvidos;
    // The token is kept so the listener can be removed at the end.
    const int token = ControlEvent::AoTerminar([&](bool e) { ouvidos.push_back(e); });

    Slider s("sld", 0, 100, 1, 0, false);
    TrackEdit t("trk", 0, 10, 1, 0, 1);
    s.OnChange = [&](Control&) { t.SetValue(s.Value() / 10); }; // a nested event
    t.OnChange = [](Control&) {};
    s.OnMouseUp = [](Control&) {};
    s.SetValue(50); // dragging
    s.UserRelease();
    t.UserSetValue(7);
    // The programmatic change with its nested trackbar change is heard once, as false; the release
    // and the user's set are each heard as true.
    EXPECT_EQ(ouvidos, (std::vector<bool>{false, true, true}));

    t.OnChange.Replace([](Control&) { throw std::runtime_error("falha"); });
    EXPECT_THROW(t.UserSetValue(2), std::runtime_error);
    EXPECT_EQ(ouvidos.size(), 3u) << "an edit that failed is not reported";

    ControlEvent::RemoveAoTerminar(token);
    s.UserRelease();
    EXPECT_EQ(ouvidos.size(), 3u);
}

} // namespace
} // namespace tavro
