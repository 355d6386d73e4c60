/*
 * Checks ObjectStore through a fresh Scene in each test, so no state carries between tests. It
 * covers index order, deletion of marked objects with their attachment chains, styles copied from
 * creators, ObjectRef going stale, Clear, observer notifications, creators rejecting misuse, and
 * moving a creator to another store.
 */
#include "DrawingFixture.h"
#include "drawing/SceneLookup.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavro {
namespace {

using test::kBox;
using test::Scene;

// The index is creation order. Deleting b shifts c from 2 down to 1, and At throws RangeError on
// either side of 0..Count()-1.
TEST(ObjectStore, IndexIsCreationOrderAndDeletionClosesTheGap) {
    Scene s;
    DrawObject* a = s.lines->MakeLine({0, 0}, {10, 0});
    DrawObject* b = s.Named(kBox, "caixa_1");
    DrawObject* c = s.texts->MakeText({5, 5}, "x");
    ASSERT_EQ(s.store.Count(), 3);
    EXPECT_EQ(&s.store.At(0), a);
    EXPECT_EQ(&s.store.At(1), b);
    EXPECT_EQ(&s.store.At(2), c);

    b->Mark();
    EXPECT_EQ(s.store.DeleteMarked(), 1);
    ASSERT_EQ(s.store.Count(), 2);
    EXPECT_EQ(&s.store.At(0), a);
    EXPECT_EQ(&s.store.At(1), c);
    EXPECT_EQ(s.store.IndexOf(*c), 1);
    EXPECT_THROW(s.store.At(2), RangeError);
    EXPECT_THROW(s.store.At(-1), RangeError);
}

// The style is copied from the generator when the object is made, so the later colour change
// leaves l's pen as it was. CreatorId 3 is the id Scene gave the line creator.
TEST(ObjectStore, NewObjectsAreVisibleUnmarkedAndStyledByTheirCreator) {
    Scene s;
    s.lines->Generator().pen = Pen{Rgb{51, 220, 0}, 20, PenStyle::Dot};
    s.lines->Generator().layer = 3;
    LineObject* l = s.lines->MakeLine({0, 0}, {10, 0});
    s.lines->Generator().pen.color = Rgb{1, 2, 3}; // later changes do not reach made objects
    EXPECT_TRUE(l->Visible());
    EXPECT_FALSE(l->Marked());
    EXPECT_EQ(l->Style().pen, (Pen{Rgb{51, 220, 0}, 20, PenStyle::Dot}));
    EXPECT_EQ(l->Layer(), 3);
    EXPECT_EQ(l->GetCreator(), s.lines.get());
    EXPECT_EQ(l->CreatorId(), 3);
}

// Only the ruler creator is restyled, so its ruler takes black pen and font. The line keeps
// {5,5,5} although its own generator has since moved to {9,9,9}.
TEST(ObjectStore, RestyleCopiesTheCreatorsNewLookOntoItsOwnObjectsOnly) {
    Scene s;
    s.rulers->Generator().pen.color = kWhite;
    s.lines->Generator().pen.color = Rgb{5, 5, 5};
    RulerObject* r = s.rulers->MakeRuler({0, 0});
    LineObject* other = s.lines->MakeLine({0, 0}, {1, 1});
    s.rulers->Generator().pen.color = kBlack;
    s.rulers->Generator().font.color = kBlack;
    s.lines->Generator().pen.color = Rgb{9, 9, 9};
    s.rulers->RestyleObjects();
    EXPECT_EQ(r->Style().pen.color, kBlack);
    EXPECT_EQ(r->Style().font.color, kBlack);
    EXPECT_EQ(other->Style().pen.color, (Rgb{5, 5, 5})) << "another creator's object is untouched";
}

// The point made inside the first callback joins the store (count 4) but is not visited, so three
// class names are seen, in store order.
TEST(ObjectStore, ForEachVisitsEveryObjectOnceInStoreOrder) {
    Scene s;
    s.lines->MakeLine({0, 0}, {1, 0});
    s.Named(kBox, "caixa_1");
    s.points->MakePoint({3, 3});
    std::vector<std::string_view> seen;
    s.store.ForEach([&](DrawObject& o) {
        seen.push_back(o.ClassName());
        // Objects made while iterating are not visited.
        if (seen.size() == 1) s.points->MakePoint({9, 9});
    });
    EXPECT_EQ(seen, (std::vector<std::string_view>{"LineObject", "PolygonObject", "PointObject"}));
    EXPECT_EQ(s.store.Count(), 4);
}

// Deleting the marked box also takes its attached label, so DeleteMarked returns 2 and the label's
// ObjectRef goes null. caixa_2 and its label keep their order and their master link.
TEST(ObjectStore, DeletingABoxDeletesItsLabel) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    TextObject* label = s.texts->MakeAttached(*box, -1350, -100, "caixa 1(0º)___");
    PolygonObject* other = s.Named(kBox, "caixa_2");
    TextObject* otherLabel = s.texts->MakeAttached(*other, -1350, -100, "caixa 2(0º)___");
    ObjectRef<TextObject> labelRef(label);

    FindPolygon(s.store, "caixa_1")->Mark();
    EXPECT_EQ(s.store.DeleteMarked(), 2);
    EXPECT_EQ(labelRef.Get(), nullptr);
    ASSERT_EQ(s.store.Count(), 2);
    EXPECT_EQ(&s.store.At(0), other);
    EXPECT_EQ(&s.store.At(1), otherLabel);
    EXPECT_EQ(otherLabel->Master(), other);
}

// The count of 4 traces as: label plus the note hanging on it (2), then line plus lineLabel (2);
// box is not deleted with its label. MoveBy then shifts box's reference from kBox's {344, 200} to
// {354, 210}.
TEST(ObjectStore, DeleteMarkedFollowsAttachmentChainsAndKeepsSurvivorsConsistent) {
    Scene s;
    PolygonObject* box = s.Named(kBox, "caixa_1");
    TextObject* label = s.texts->MakeAttached(*box, 0, 0, "a");
    TextObject* note = s.texts->MakeAttached(*label, 0, 0, "b"); // attached to the label
    LineObject* line = s.lines->MakeLine({0, 0}, {100, 0});
    TextObject* lineLabel = s.texts->MakeAttached(*line, 0, 0, "c");
    ObjectRef<> noteRef(note);

    label->Mark(); // a label goes alone with what hangs on it, not with its master
    line->Mark();
    EXPECT_EQ(s.store.DeleteMarked(), 4);
    EXPECT_FALSE(noteRef);
    ASSERT_EQ(s.store.Count(), 1);
    EXPECT_EQ(&s.store.At(0), box);
    EXPECT_TRUE(box->Attached().empty()) << "the master forgets deleted attachments";
    EXPECT_EQ(s.store.MarkedCount(), 0);
    (void)lineLabel;
    box->MoveBy(10, 10); // must not touch the deleted label
    EXPECT_EQ(box->Reference(), (IPoint{354, 210}));
}

// A delete that removes nothing leaves Revision unchanged, so it is not treated as a change.
TEST(ObjectStore, DeleteMarkedWithNothingMarkedChangesNothing) {
    Scene s;
    s.Named(kBox, "caixa_1");
    const auto rev = s.store.Revision();
    EXPECT_EQ(s.store.DeleteMarked(), 0);
    EXPECT_EQ(s.store.Count(), 1);
    EXPECT_EQ(s.store.Revision(), rev);
}

// Marking is a flag, so marking a twice still counts once. ClearMarks leaves nothing for
// DeleteMarked.
TEST(ObjectStore, MarksAreAFlagSetThatCanBeCleared) {
    Scene s;
    DrawObject* a = s.Named(kBox, "a");
    DrawObject* b = s.lines->MakeLine({0, 0}, {1, 1});
    a->Mark();
    b->Mark();
    b->Unmark();
    EXPECT_EQ(s.store.MarkedCount(), 1);
    a->Mark();
    b->Mark();
    s.store.ClearMarks();
    EXPECT_EQ(s.store.MarkedCount(), 0);
    EXPECT_EQ(s.store.DeleteMarked(), 0);
}

// The ref resolves by id. After Clear it and its ObjectRef<> copy return null, and -> throws
// StaleObjectError. Ids are never reused, so a new line does not revive it.
TEST(ObjectStore, ReferencesResolveToNullOnceTheObjectIsGone) {
    Scene s;
    LineObject* line = s.lines->MakeLine({0, 0}, {15000, 0});
    ObjectRef<LineObject> ref(line);
    ASSERT_EQ(ref.Get(), line);
    EXPECT_EQ(ref->EndX(), 15000);
    const ObjectRef<> asAnyObject = ref;
    EXPECT_EQ(asAnyObject.Get(), line);

    s.store.Clear();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(asAnyObject.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->EndX(), StaleObjectError);

    // A new object never takes over an old id.
    LineObject* again = s.lines->MakeLine({0, 0}, {15000, 0});
    EXPECT_NE(again->Id(), ref.Id());
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ObjectRef<LineObject>());
}

// Clear also drops hidden layers, so a new text on layer 9 is shown again.
TEST(ObjectStore, ClearRemovesObjectsAndHiddenLayers) {
    Scene s;
    s.texts->Generator().layer = 9;
    TextObject* t = s.texts->MakeText({0, 0}, "1");
    s.store.SetLayerHidden(9, true);
    EXPECT_FALSE(t->IsShown());
    s.store.Clear();
    EXPECT_EQ(s.store.Count(), 0);
    EXPECT_FALSE(s.store.IsLayerHidden(9));
    EXPECT_TRUE(s.texts->MakeText({0, 0}, "1")->IsShown());
}

// Counter is declared outside the block so it outlives the store and can record StoreDestroyed.
// SetEndX, SetVisible and DeleteMarked each add exactly one change; Mark adds none.
TEST(ObjectStore, ObserversHearChangesAndTheStoresEnd) {
    struct Counter : StoreObserver {
        int changes = 0;
        bool gone = false;
        void StoreChanged() override { ++changes; }
        void StoreDestroyed() override { gone = true; }
    } counter;
    {
        Scene s;
        s.store.AddObserver(&counter);
        LineObject* l = s.lines->MakeLine({0, 0}, {1, 0});
        const int afterMake = counter.changes;
        EXPECT_GE(afterMake, 1);
        l->SetEndX(5);
        l->Mark(); // marking is not drawn
        EXPECT_EQ(counter.changes, afterMake + 1);
        l->SetVisible(false);
        EXPECT_EQ(counter.changes, afterMake + 2);
        s.store.DeleteMarked();
        EXPECT_EQ(counter.changes, afterMake + 3);
    }
    EXPECT_TRUE(counter.gone);
}

// Each case throws DrawingError: an empty polygon, a one-point polyline, attaching to an object in
// another store, and a creator with no store. None of them leaves an object in s.store.
TEST(ObjectStore, CreatorsRejectMisuse) {
    Scene s;
    const std::array<IPoint, 1> one = {{{1, 1}}};
    EXPECT_THROW(s.polygons->MakePolygon({}), DrawingError);
    EXPECT_THROW(s.lines->MakePolyline(one), DrawingError);
    ObjectStore other;
    auto foreign = std::make_shared<PolygonCreator>("p", 9, &other);
    PolygonObject* elsewhere = foreign->MakePolygon(kBox);
    EXPECT_THROW(s.texts->MakeAttached(*elsewhere, 0, 0), DrawingError);
    auto homeless = std::make_shared<LineCreator>("l", 10, nullptr);
    EXPECT_THROW(homeless->MakeLine({0, 0}, {1, 1}), DrawingError);
    EXPECT_EQ(s.store.Count(), 0);
}

// SetStore redirects only objects made afterwards. The new line goes to plan, leaving the scene's
// store empty.
TEST(ObjectStore, ACreatorCanBeMovedToAnotherStore) {
    Scene s;
    ObjectStore plan;
    s.lines->SetStore(&plan);
    LineObject* l = s.lines->MakeLine({0, 0}, {1, 1});
    EXPECT_EQ(l->Store(), &plan);
    EXPECT_EQ(s.store.Count(), 0);
    EXPECT_EQ(plan.Count(), 1);
}

} // namespace
} // namespace tavro
