#include "geometry/UTrig.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

struct ClipCase {
    const char* name;
    double x1, y1, x2, y2; // the line before clipping
    double endX, endY;     // expected far end
};

// Runs each case and checks that only the far end's x and y moved.
template <typename Clip>
void ExpectClips(const ClipCase* first, const ClipCase* last, double tolerance, Clip clip) {
    for (const ClipCase* c = first; c != last; ++c) {
        SCOPED_TRACE(c->name);
        TSegment3D s{{c->x1, c->y1, 0.5}, {c->x2, c->y2, 0.25}};
        clip(s);
        EXPECT_EQ(s.P1, (TPoint3D{c->x1, c->y1, 0.5}));
        EXPECT_EQ(s.P2.Z, 0.25);
        EXPECT_NEAR(s.P2.X, c->endX, tolerance);
        EXPECT_NEAR(s.P2.Y, c->endY, tolerance);
    }
}

TEST(VenueClip, SideViewRoomBox) {
    // Room 15 m long, top edge at 16 m.
    const ClipCase cases[] = {
        // The top edge would be met at x = 16000; the far wall comes first.
        {"45 degrees rising", 1000, 1000, 2000, 2000, 15000, 15000},
        {"rising to the top before the wall", 1000, 1000, 2000, 3000, 8500, 16000},
        {"horizontal", 1000, 5000, 2000, 5000, 15000, 5000},
        {"steep descent reaches the floor first", 1000, 10000, 2000, 9000, 11000, 0},
        {"shallow descent reaches the wall first", 1000, 3000, 11000, 2000, 15000, 1600},
        {"far end beyond the wall is pulled back", 0, 4000, 30000, 1000, 15000, 2500},
        {"straight up", 5000, 2000, 5000, 3000, 5000, 16000},
        {"straight down", 5000, 3000, 5000, 2000, 5000, 0},
        {"descent of under half a millimetre", 1000, 3000, 11000, 2999.6, 15000, 2999.44},
        // Its rise rounds away, so it is not treated as rising; it must still
        // not be sent to its floor crossing 75 km behind the start.
        {"rise of under half a millimetre", 1000, 3000, 11000, 3000.4, 15000, 3000.56},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-2,
                [](TSegment3D& s) { limitaLinha(s, 15000, 16000); });
}

TEST(VenueClip, SideViewRoomBoxOfAnotherSize) {
    // A low, long room: the same 45-degree line now meets the top edge first.
    const ClipCase cases[] = {
        {"45 degrees rising", 1000, 1000, 2000, 2000, 7000, 7000},
        {"horizontal", 0, 500, 10, 500, 30000, 500},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-2,
                [](TSegment3D& s) { limitaLinha(s, 30000, 7000); });
}

TEST(VenueClip, PlanViewRectangle) {
    // 10 m wide at both ends, 20 m long: corners (0, 0), (20000, 0), (20000, 10000), (0, 10000).
    const ClipCase cases[] = {
        {"stays inside to the far edge", 0, 5000, 1000, 5100, 20000, 7000},
        {"too short even when lengthened 25 times", 0, 5000, 100, 5000, 2500, 5000},
        {"to a side", 0, 5000, 1000, 6000, 5000, 10000},
        // The sides reach back past the near edge.
        {"turned backwards to side two", 0, 5000, -1000, 6000, -5000, 10000},
        {"turned backwards to side one", 0, 5000, -1000, 4000, -5000, 0},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](TSegment3D& s) { limitaLinhaAmb(s, 10.0, 10.0, 20.0); });
}

TEST(VenueClip, PlanViewWideningZone) {
    // 10 m near, 20 m far, 20 m long: the near end is centred, y 5000..15000.
    const ClipCase cases[] = {
        {"up to side two", 0, 10000, 1000, 11000, 20000.0 / 3, 50000.0 / 3},
        {"down to side one", 0, 10000, 1000, 9000, 20000.0 / 3, 10000.0 / 3},
        {"straight to the far edge", 0, 10000, 1000, 10000, 20000, 10000},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](TSegment3D& s) { limitaLinhaAmb(s, 10.0, 20.0, 20.0); });
}

TEST(VenueClip, PlanViewNarrowingZone) {
    // 20 m near, 10 m far, 20 m long: the far end is centred, y 5000..15000.
    const ClipCase cases[] = {
        {"up to side two", 0, 10000, 1000, 11000, 8000, 18000},
        {"down to side one", 0, 10000, 1000, 9000, 8000, 2000},
        {"straight to the far edge", 0, 10000, 1000, 10000, 20000, 10000},
        {"far edge near its upper corner", 0, 10000, 1000, 10240, 20000, 14800},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](TSegment3D& s) { limitaLinhaAmb(s, 20.0, 10.0, 20.0); });
}

TEST(VenueClip, PlanViewOddWidthDifferenceRoundsHalfToEven) {
    // Widths 10000 and 10005 mm: the narrow end is offset by 2.5 -> 2 mm, so
    // the upper near corner is (0, 10002).
    const ClipCase cases[] = {
        {"straight across at the near edge", 0, 5000, 0, 6000, 0, 10002},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](TSegment3D& s) { limitaLinhaAmb(s, 10.0, 10.005, 20.0); });
}

} // namespace
} // namespace tavro
