#include "geometry/UTrig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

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
        RSegment s{{c->x1, c->y1}, {c->x2, c->y2}};
        clip(s);
        EXPECT_EQ(s.P1, (RPoint{c->x1, c->y1}));
        EXPECT_NEAR(s.P2.x, c->endX, tolerance);
        EXPECT_NEAR(s.P2.y, c->endY, tolerance);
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
                [](RSegment& s) { limitaLinha(s, 15000, 16000); });
}

TEST(VenueClip, SideViewRoomBoxOfAnotherSize) {
    // A low, long room: the same 45-degree line now meets the top edge first.
    const ClipCase cases[] = {
        {"45 degrees rising", 1000, 1000, 2000, 2000, 7000, 7000},
        {"horizontal", 0, 500, 10, 500, 30000, 500},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-2,
                [](RSegment& s) { limitaLinha(s, 30000, 7000); });
}

// Steep and vertical lines. The walls are steep lines themselves, so a line
// whose rise is close to the wall's (about the room's height) used to "meet"
// the wall some 1e15 mm away; it must leave through the floor going down and
// the top going up, right under or over where it starts.
TEST(VenueClip, SteepLinesLeaveThroughTheFloorOrTheTop) {
    struct Sala {
        const char* nome;
        int L, H;
    };
    // Hung rigs clip to a top at 16 m, stacked ones at 6 m.
    const Sala salas[] = {{"flown", 15000, 16000}, {"stacked", 15000, 6000}, {"longo", 65000, 16000}};
    const double corridas[] = {0.0, 1e-9, -1e-9, 1.0, -1.0};
    struct Inicio {
        double x, y;
    };
    // Inside the room, and behind its near edge as box 10 of a splayed rig is.
    const Inicio inicios[] = {{5000, 3000}, {-751, 2957.5}, {0, 1}};
    for (const Sala& sala : salas) {
        // Rises short of the room's height, equal to it, just either side of
        // it, and far past it.
        const double subidas[] = {1000, double(sala.H), sala.H + 0.001, sala.H - 0.001, sala.H + 1.0,
                                  4.0 * sala.H};
        for (const Inicio& ini : inicios) {
            for (double corrida : corridas) {
                for (double subida : subidas) {
                    for (int sentido : {-1, 1}) {
                        SCOPED_TRACE(std::string(sala.nome) + " from (" + std::to_string(ini.x) +
                                     ", " + std::to_string(ini.y) + ") run " +
                                     std::to_string(corrida) + " rise " +
                                     std::to_string(sentido * subida));
                        RSegment s{{ini.x, ini.y},
                                     {ini.x + corrida, ini.y + sentido * subida}};
                        limitaLinha(s, sala.L, sala.H);
                        const double y = sentido < 0 ? 0.0 : sala.H;
                        EXPECT_EQ(s.P1, (RPoint{ini.x, ini.y}));
                        EXPECT_NEAR(s.P2.y, y, 1e-6);
                        // Where the line itself crosses that edge.
                        const double x = ini.x + (y - ini.y) * corrida / (sentido * subida);
                        EXPECT_NEAR(s.P2.x, x, 1e-3);
                        EXPECT_LE(std::abs(s.P2.x - ini.x), 20.0);
                    }
                }
            }
        }
    }
}

// The clipped end against an independent clip: the first point where the ray
// from P1 through P2 leaves the room, for random lines that start inside and
// point ahead or straight up or down, as the boxes' lines do.
TEST(VenueClip, EveryLineAheadEndsWhereItsRayLeavesTheRoom) {
    std::mt19937 aleatorio(20240611);
    std::uniform_real_distribution<double> unidade(0.0, 1.0);
    const double pi = std::acos(-1.0);
    int ingremes = 0;
    for (int i = 0; i < 20000; ++i) {
        const int L = 5000 + 100 * static_cast<int>(unidade(aleatorio) * 600);
        const int H = unidade(aleatorio) < 0.5 ? 16000 : 6000;
        const double x1 = std::round(unidade(aleatorio) * (L - 2)) + 1;
        const double y1 = std::round(unidade(aleatorio) * (H - 2)) + 1;
        double a = (unidade(aleatorio) - 0.5) * pi; // -90 to +90 degrees
        if (i % 5 == 0) a = (i % 10 == 0 ? 0.5 : -0.5) * pi; // straight up or down
        const double comprimento = 10.0 + unidade(aleatorio) * 80000.0;
        double dx = comprimento * std::cos(a);
        const double dy = comprimento * std::sin(a);
        if (i % 5 == 0) dx = (i % 3 - 1) * 1e-9 * (i % 15 == 0 ? 0 : 1); // 0, +-1e-9
        if (dy == 0.0 || std::abs(dy) < 1.0) continue; // level lines have their own cases
        SCOPED_TRACE("line " + std::to_string(i));

        // Independent: the smallest positive step to the top, floor or far wall.
        double t = std::numeric_limits<double>::infinity();
        if (dy > 0) t = std::min(t, (H - y1) / dy);
        if (dy < 0) t = std::min(t, (0 - y1) / dy);
        if (dx > 0) t = std::min(t, (L - x1) / dx);
        const double ex = x1 + t * dx;
        const double ey = y1 + t * dy;
        ingremes += std::abs(dx) * 1e6 < std::abs(dy);

        RSegment s{{x1, y1}, {x1 + dx, y1 + dy}};
        limitaLinha(s, L, H);
        ASSERT_NEAR(s.P2.x, ex, 1e-3) << "(" << x1 << ", " << y1 << ") d (" << dx << ", " << dy
                                      << ") room " << L << " x " << H;
        ASSERT_NEAR(s.P2.y, ey, 1e-3) << "(" << x1 << ", " << y1 << ") d (" << dx << ", " << dy
                                      << ") room " << L << " x " << H;
        // Inside the frame and on one of its edges.
        EXPECT_TRUE(s.P2.x >= -1e-3 && s.P2.x <= L + 1e-3 && s.P2.y >= -1e-3 && s.P2.y <= H + 1e-3);
    }
    EXPECT_GT(ingremes, 1000);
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
                [](RSegment& s) { limitaLinhaAmb(s, 10.0, 10.0, 20.0); });
}

TEST(VenueClip, PlanViewWideningZone) {
    // 10 m near, 20 m far, 20 m long: the near end is centred, y 5000..15000.
    const ClipCase cases[] = {
        {"up to side two", 0, 10000, 1000, 11000, 20000.0 / 3, 50000.0 / 3},
        {"down to side one", 0, 10000, 1000, 9000, 20000.0 / 3, 10000.0 / 3},
        {"straight to the far edge", 0, 10000, 1000, 10000, 20000, 10000},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](RSegment& s) { limitaLinhaAmb(s, 10.0, 20.0, 20.0); });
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
                [](RSegment& s) { limitaLinhaAmb(s, 20.0, 10.0, 20.0); });
}

TEST(VenueClip, PlanViewOddWidthDifferenceRoundsHalfToEven) {
    // Widths 10000 and 10005 mm: the narrow end is offset by 2.5 -> 2 mm, so
    // the upper near corner is (0, 10002).
    const ClipCase cases[] = {
        {"straight across at the near edge", 0, 5000, 0, 6000, 0, 10002},
    };
    ExpectClips(std::begin(cases), std::end(cases), 1e-6,
                [](RSegment& s) { limitaLinhaAmb(s, 10.0, 10.005, 20.0); });
}

} // namespace
} // namespace tavro
