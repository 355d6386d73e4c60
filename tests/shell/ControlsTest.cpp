/*
 * Unit tests for the shell's controls, each built directly with a Counter or a lambda attached to
 * its events. NumericEdit, TrackEdit and Slider are checked for clamping on code assignment, when
 * typed text is accepted or when the edit is left, the shown text and when events fire. Other
 * tests check that GroupBox, RadioGroup and PageControl raise their events only on a real change,
 * and that view subscriptions hear property changes. ControlEvent keeps its first owner, refuses a
 * second one, and runs added listeners after the owner.
 */
#include "shell/Controls.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro {
namespace {

// Counts how often a control's change event ran.
struct Counter {
    int n = 0;
    // The handler captures this, so the Counter must outlive every event the control raises while
    // the handler is attached.
    ControlEvent::Handler handler() {
        return [this](Control&) { ++n; };
    }
};

TEST(NumericEdit, CodeAssignmentClampsAndFiresOnTextChange) {
    struct Case {
        double start, assign, expectedValue;
        const char* expectedText;
        int fired;
    };
    // The event follows the shown text, not the stored value: 5.001 is stored but still shows
    // "5,00", so nothing fires. 99 stores the maximum, 15, and -1 stores the minimum, 2.5.
    const Case cases[] = {
        {5.0, 7.5, 7.5, "7,50", 1},    // plain change
        {5.0, 5.0, 5.0, "5,00", 0},    // same text: no event
        {5.0, 5.001, 5.001, "5,00", 0}, // value moves, text does not: no event
        {5.0, 99.0, 15.0, "15,00", 1}, // above the maximum: stores the maximum
        {5.0, -1.0, 2.5, "2,50", 1},   // below the minimum: stores the minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assign);
        NumericEdit e("edt", 2.5, 15.0, c.start);
        Counter k;
        e.OnChange = k.handler();
        e.SetValue(c.assign);
        EXPECT_DOUBLE_EQ(e.Value(), c.expectedValue);
        EXPECT_EQ(e.Text(), c.expectedText);
        EXPECT_EQ(k.n, c.fired);
    }
}

TEST(NumericEdit, RangeChangeKeepsTheValue) {
    NumericEdit e("edtAlturaRig", 2.5, 15.0, 5.0);
    // The new range 0 to 4 leaves 5.0 outside it, untouched and still shown.
    e.SetRange(0.0, 4.0);
    EXPECT_DOUBLE_EQ(e.Value(), 5.0);
    EXPECT_EQ(e.Text(), "5,00");
}

TEST(NumericEdit, TypedTextThatIsNotANumberKeepsThePreviousValue) {
    NumericEdit e("edt", 0.0, 10.0, 1.2);
    Counter change, exit;
    e.OnChange = change.handler();
    e.OnExit = exit.handler();
    // Text that is not a number keeps the value 1.2 but leaves "abc" shown, which fires a change.
    // Leaving the edit restores "1,20", which fires a second change.
    e.UserSetText("abc");
    EXPECT_DOUBLE_EQ(e.Value(), 1.2);
    EXPECT_EQ(e.Text(), "abc");
    e.UserExit();
    EXPECT_DOUBLE_EQ(e.Value(), 1.2);
    EXPECT_EQ(e.Text(), "1,20");
    EXPECT_EQ(exit.n, 1);
    EXPECT_EQ(change.n, 2); // "abc", then the formatted value again
}

TEST(NumericEdit, TypedValueIsClampedWhenTheEditIsLeft) {
    NumericEdit e("edtDistAmb1", 0.0, 10.0, 0.0);
    double seenByExit = -1;
    e.OnExit = [&](Control&) { seenByExit = e.Value(); };
    // Typing 20 past the maximum of 10 is kept; leaving the edit clamps it before OnExit runs, so
    // the exit handler sees 10.
    e.UserSetText("20");
    EXPECT_DOUBLE_EQ(e.Value(), 20.0); // typing does not clamp yet
    e.UserExit();
    EXPECT_DOUBLE_EQ(seenByExit, 10.0);
    EXPECT_EQ(e.Text(), "10,00");
}

TEST(NumericEdit, APointTypedIsTheDecimalSeparator) {
    struct Case {
        const char* typed;
        double value;
        const char* shown; ///< after leaving the edit
    };
    // The point and the comma are both read as the decimal separator; the shown text uses the
    // comma.
    const Case cases[] = {{"2.7", 2.7, "2,70"}, {"12.75", 12.75, "12,75"}, {"1.7", 1.7, "1,70"},
                          {"0.5", 0.5, "0,50"}, {"2,7", 2.7, "2,70"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NumericEdit e("edt", 0.0, 20.0, 5.0);
        e.UserSetText(c.typed);
        EXPECT_DOUBLE_EQ(e.Value(), c.value);
        e.UserExit();
        EXPECT_EQ(e.Text(), c.shown);
    }
}

TEST(TrackEdit, ClampsAndFiresOnlyOnChange) {
    struct Case {
        int start, assign, expected, fired;
    };
    // The case {3, 9, 7, 1} clamps to the maximum 7, and {3, 0, 1, 1} clamps to the minimum 1. In
    // {7, 9, 7, 0} the clamped value equals the current one, so no event fires.
    const Case cases[] = {{3, 5, 5, 1}, {3, 3, 3, 0}, {3, 9, 7, 1}, {3, 0, 1, 1}, {7, 9, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assign);
        TrackEdit t("edtFuro", 1, 7, 1, c.start, 1);
        Counter k;
        t.OnChange = k.handler();
        t.SetValue(c.assign);
        EXPECT_EQ(t.Value(), c.expected);
        EXPECT_EQ(k.n, c.fired);
    }
}

TEST(TrackEdit, RangeChangeDoesNotClampTheValue) {
    TrackEdit t("edtCaixas", 1, 12, 1, 12, 2);
    Counter k;
    t.OnChange = k.handler();
    // Lowering the maximum to 8 leaves 12 in place with no event; the next assignment of that same
    // 12 clamps to 8 and fires once.
    t.SetMax(8);
    EXPECT_EQ(t.Value(), 12);
    EXPECT_EQ(k.n, 0);
    t.SetValue(t.Value()); // a later assignment clamps
    EXPECT_EQ(t.Value(), 8);
    EXPECT_EQ(k.n, 1);
}

TEST(TrackEdit, TypedTextIgnoredUnlessWhole) {
    TrackEdit t("sldAngulo3", 0, 14, 2, 4, 2);
    Counter k;
    t.OnChange = k.handler();
    // "x" and "2,5" are not whole numbers and are dropped without an event; only "5" changes the
    // value, so the count is one.
    t.UserSetText("x");
    t.UserSetText("2,5");
    EXPECT_EQ(t.Value(), 4);
    t.UserSetText("5");
    EXPECT_EQ(t.Value(), 5); // odd values are the splay handler's business
    EXPECT_EQ(k.n, 1);
}

TEST(TrackEdit, ATypedNumberPastTheRangeBecomesTheNearestLimit) {
    struct Case {
        const char* name;
        int min, max, start;
        const char* typed;
        int expected;
    };
    // A typed "12" with a maximum of 10 stores 10 and rewrites the text to "10"; a typed "0" with
    // a minimum of 1 becomes 1.
    const Case cases[] = {
        {"edtCaixas", 1, 10, 10, "12", 10}, {"sldAngulo2", 0, 14, 0, "16", 14},
        {"sldAngulo1", 0, 6, 0, "7", 6},    {"edtFuro", 1, 7, 3, "0", 1},
        {"edtCaixas", 1, 10, 4, "12", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed);
        TrackEdit t(c.name, c.min, c.max, 1, c.start, 2);
        t.UserSetText(c.typed);
        EXPECT_EQ(t.Value(), c.expected);
        EXPECT_EQ(t.Text(), std::to_string(c.expected));
    }
}

TEST(Slider, FiresOnlyWhenTheValueChangesAndKeepsToItsRange) {
    Slider s("sldAlturaRig", 2500, 15000, 100, 5000, true);
    Counter k;
    s.OnChange = k.handler();
    s.SetValue(5000);
    EXPECT_EQ(k.n, 0);
    // 1300 is below the minimum of 2500, so the slider stores 2500 and fires.
    s.SetValue(1300);
    EXPECT_EQ(s.Value(), 2500);
    EXPECT_EQ(k.n, 1);
    s.SetValue(1200); // still clamps to 2500: no change, no event
    EXPECT_EQ(k.n, 1);
    s.SetMin(3000); // a raised minimum re-applies the value
    EXPECT_EQ(s.Value(), 3000);
    EXPECT_EQ(k.n, 2);
    s.SetMax(20000);
    EXPECT_EQ(k.n, 2);
}

TEST(GroupBoxAndRadio, CheckAndIndexRaiseTheirEventsFromCode) {
    GroupBox g("gbAmb2Ativo", "Ativo", true, false);
    RadioGroup r("rgFixacao", "Fixação", {"FLOWN", "STACKED"}, 0);
    Counter gc, rc;
    g.OnChecked = gc.handler();
    r.OnClick = rc.handler();
    // Setting the same value twice fires once per control. Index 2 is past the two items, so it
    // throws RangeError.
    g.SetChecked(true);
    g.SetChecked(true);
    r.SetItemIndex(1);
    r.SetItemIndex(1);
    EXPECT_EQ(gc.n, 1);
    EXPECT_EQ(rc.n, 1);
    EXPECT_THROW(r.SetItemIndex(2), RangeError);
}

TEST(PageControl, OnlyUserSelectionRaisesChangeAndHiddenTabsCannotBeChosen) {
    PageControl p("PageControlKDX10", {"1", "2", "3"});
    Counter k;
    p.OnChange = k.handler();
    // A change made from code raises no event, and UserSelect of the hidden tab 2 is refused. Only
    // the user's selection of tab 0 counts.
    p.SetActiveIndex(1);
    EXPECT_EQ(k.n, 0);
    p.SetTabVisible(2, false);
    p.UserSelect(2);
    EXPECT_EQ(p.ActiveIndex(), 1);
    p.UserSelect(0);
    EXPECT_EQ(p.ActiveIndex(), 0);
    EXPECT_EQ(k.n, 1);
}

TEST(Control, ViewsHearPropertyChanges) {
    TrackEdit t("edtSubs", 0, 2, 1, 1, 1);
    int redraws = 0;
    // Each property change, enabled and then value, calls the subscriber once; after Unsubscribe
    // the value change reaches nobody.
    const int id = t.Subscribe([&] { ++redraws; });
    t.SetEnabled(false);
    t.SetValue(2);
    EXPECT_EQ(redraws, 2);
    t.Unsubscribe(id);
    t.SetValue(0);
    EXPECT_EQ(redraws, 2);
}

TEST(ControlEvent, ASecondOwnerIsRefusedAndListenersRunAfterTheOwner) {
    NumericEdit e("edtLargIniAmb1", 5.0, 50.0, 10.0);
    std::string ordem;
    e.OnChange = [&](Control&) { ordem += "v"; };
    // A second assignment throws LogicError and keeps "v" as the owner; Add only appends a
    // listener.
    EXPECT_THROW(e.OnChange = [&](Control&) { ordem += "x"; }, LogicError);
    e.OnChange.Add([&](Control&) { ordem += "p"; });
    e.SetValue(12.0);
    EXPECT_EQ(ordem, "vp"); // the first owner was kept, the listener ran too
}

} // namespace
} // namespace tavro
