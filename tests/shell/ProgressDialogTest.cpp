/*
 * Checks that the progress dialog keeps its gauge within 0 to 100 and notifies subscribers only on
 * a visible change. It also checks that repeated showing runs OnShow once, and that closing only
 * acts on an open dialog.
 */
#include "shell/ProgressDialog.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(ProgressDialog, TheGaugeStaysWithinItsRangeWhateverTheStepsAddUpTo) {
    ProgressDialog d("ProgressDlg", "Processando", "Ajuste Automático:");
    int avisos = 0;
    d.Subscribe([&] { ++avisos; });
    // Twelve steps of 14 would reach 168, so ending at exactly 100 shows the gauge is clamped at
    // its maximum.
    for (int i = 0; i < 12; ++i)
        d.SetProgress(d.Progress() + 14);
    EXPECT_EQ(d.Progress(), 100);
    d.SetProgress(-3);
    EXPECT_EQ(d.Progress(), 0);
    // A view hears only of what it would show differently.
    const int antes = avisos;
    // The gauge is already 0 after the clamp above, so setting 0 again must send no notification.
    d.SetProgress(0);
    EXPECT_EQ(avisos, antes);
}

TEST(ProgressDialog, ShowingRunsOnShowOnceAndOnlyAnOpenDialogCloses) {
    ProgressDialog d("ProgressDlg", "Processando", "Ajuste Automático:");
    int mostrado = 0, avisos = 0;
    d.OnShow = [&](Control&) {
        ++mostrado;
        EXPECT_TRUE(d.IsOpen()) << "OnShow sees the dialog open";
    };
    d.Subscribe([&] { ++avisos; });
    d.Close();
    EXPECT_EQ(avisos, 0);
    d.Shown();
    d.Shown();
    EXPECT_EQ(mostrado, 1);
    EXPECT_TRUE(d.IsOpen());
    d.Close();
    EXPECT_FALSE(d.IsOpen());
    // The two notifications are from the first Shown and the open Close; the early Close and the
    // second Shown add none.
    EXPECT_EQ(avisos, 2);
}

} // namespace
} // namespace tavro
