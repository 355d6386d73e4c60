// The audience zones as the user edits them: every value is brought within
// its limits, never refused, and the floor and listener lines follow.

#include "base/Rounding.h"
#include "venue/VenueFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::DesenhoZona;
using test::VenueFixture;

// Each instantiated test is named after the case's nome, so every nome passed through here keeps
// to the letters, digits and underscores that gtest accepts in a test name.
template <class Caso> std::string NomeDoCaso(const ::testing::TestParamInfo<Caso>& info) {
    return info.param.nome;
}

// Failure messages name the case instead of dumping its bytes.
template <class Caso>
requires requires(const Caso& k) {
    k.nome;
}
// The requires clause limits this overload to case structs that have a nome member. It sits in the
// same namespace as those structs, so argument-dependent lookup finds it for them, while types
// without nome, such as DesenhoZona, keep their own printer.
void PrintTo(const Caso& k, std::ostream* os) {
    *os << k.nome;
}

// ---------------------------------------------------------------- zone 1 length

using ZoneOneLength = VenueFixture;

// Zone 2 is made 20 m long inside a 30 m venue, so cutting zone 1 to 12 m leaves zone 2 longer
// than the whole venue. Its slider maximum drops to 12000, its length is clamped to that, and with
// no room before the far end its start goes to 0.
TEST_F(ZoneOneLength, ShorteningItCutsZoneTwoAndPushesItToTheStart) {
    Digita(c().edtCompAmb(1), "30");
    Ativa(2);
    Digita(c().edtCompAmb(2), "20");
    ASSERT_EQ(c().sldCompAmb(2).Value(), 20000);

    Digita(c().edtCompAmb(1), "12");

    EXPECT_EQ(c().sldCompAmb(1).Value(), 12000);
    EXPECT_EQ(c().sldCompAmb(2).Max(), 12000);
    EXPECT_EQ(c().sldCompAmb(2).Value(), 12000);
    EXPECT_EQ(c().edtCompAmb(2).Text(), "12,00");
    EXPECT_EQ(c().sldCompAmb(2).Hint(), "12,00m");
    EXPECT_EQ(c().edtDistAmb(2).Value(), 0.0);
    // Zone 2 is drawn one storey up: floor at y 3000 and listener at 4200, which is the floor plus
    // the 1200 mm listener height.
    EXPECT_EQ(Zona(2),
              (DesenhoZona{{0, 3000}, {12000, 3000}, {0, 4200}, {12000, 4200}, true, true}));
    EXPECT_EQ(Piso(1).End(), (IPoint{12000, 0}));
    EXPECT_EQ(Ouvinte(1).End(), (IPoint{12000, 1200}));
    // The AlterandoAmb1 flag must be clear again once the length edit has run through.
    EXPECT_FALSE(s().AlterandoAmb1);
}

TEST_F(ZoneOneLength, ReLimitsZoneThreeWhileZoneTwoIsOnEvenWithZoneThreeOff) {
    Ativa(2);
    ASSERT_FALSE(c().gbAmbAtivo(3).Checked());

    // Zone 3 keeps its 5 m length, so in an 8 m venue its start becomes 8 - 5 = 3 m. Its lines are
    // placed there even though the zone is off.
    Digita(c().edtCompAmb(1), "8");

    EXPECT_EQ(c().sldCompAmb(3).Max(), 8000);
    EXPECT_EQ(c().edtCompAmb(3).Value(), 5.0);
    EXPECT_EQ(c().edtDistAmb(3).Value(), 3.0);
    // Placed, but still hidden: the zone is off.
    EXPECT_EQ(Zona(3),
              (DesenhoZona{{3000, 6000}, {8000, 6000}, {3000, 7200}, {8000, 7200}, false, false}));
}

TEST_F(ZoneOneLength, KeepsRaisedZonesInsideItWhileZoneTwoIsOff) {
    // SetValue writes the start without running the exit handler, so 9 m stands until the zone 1
    // edit re-limits it.
    c().edtDistAmb(2).SetValue(9.0);
    Digita(c().edtCompAmb(1), "12");

    // Still off and hidden, but never past the far wall when switched on.
    for (int k = 2; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c().sldCompAmb(k).Max(), 12000);
        EXPECT_EQ(c().edtCompAmb(k).Value(), 5.0);
        EXPECT_LE(c().edtDistAmb(k).Value() + c().edtCompAmb(k).Value(), 12.0);
        EXPECT_FALSE(Zona(k).pisoVisivel);
    }
    // With zone 1 at 12 m and zone 2 at 5 m, the start may be at most 12 - 5 = 7 m, so 9 is pulled
    // back to 7 and the zone ends at the far wall, x 12000.
    EXPECT_EQ(c().edtDistAmb(2).Value(), 7.0);
    EXPECT_EQ(Zona(2).pisoFim, (IPoint{12000, 3000}));
}

TEST_F(ZoneOneLength, TypedLengthRoundsHalfUpToTenthsAndFitsTheView) {
    Digita(c().edtCompAmb(1), "7,25");

    // 7.25 is rounded half up to 7.3, not half even to 7.2. The edit, the slider (which holds
    // millimetres), its hint and both lines therefore all agree on 7300.
    EXPECT_EQ(c().edtCompAmb(1).Text(), "7,30");
    EXPECT_EQ(c().sldCompAmb(1).Value(), 7300);
    EXPECT_EQ(c().sldCompAmb(1).Hint(), "7,30m");
    EXPECT_EQ(Piso(1).End(), (IPoint{7300, 0}));
    EXPECT_EQ(Ouvinte(1).End(), (IPoint{7300, 1200}));
    // The fit leaves 1000 to 1400 mm past the far end.
    EXPECT_GE(AncoraDireitaX(), 8300);
    EXPECT_LE(AncoraDireitaX(), 8700);
}

TEST_F(ZoneOneLength, DraggingRedrawsAtOnceButFitsOnlyOnRelease) {
    const int ancora = AncoraDireitaX();
    // SetValue without UserRelease is a drag still in progress. The edit, hint, lines and
    // suggested target must already follow it.
    c().sldCompAmb(1).SetValue(20000);

    EXPECT_EQ(c().edtCompAmb(1).Text(), "20,00");
    EXPECT_EQ(c().sldCompAmb(1).Hint(), "20,00m");
    EXPECT_EQ(Piso(1).End(), (IPoint{20000, 0}));
    EXPECT_EQ(Ouvinte(1).End(), (IPoint{20000, 1200}));
    // The suggested lines already aim into the longer venue...
    EXPECT_LE(DistanciaDaReta(AlvoSugerido(1), Ouvinte(1).Start(), Ouvinte(1).End()), 2.0);
    EXPECT_GT(AlvoSugerido(1).x, 15000);
    // ...but the view is fitted when the slider is let go.
    EXPECT_EQ(AncoraDireitaX(), ancora);

    // Letting go is what fits the view. The anchor then lands 1000 to 1400 mm past 20000, the same
    // margin a typed length gets.
    c().sldCompAmb(1).UserRelease();
    EXPECT_GE(AncoraDireitaX(), 21000);
    EXPECT_LE(AncoraDireitaX(), 21400);
}

// A shorter venue must not leave zone 1 starting beyond its end, whether the
// length was typed or dragged (a drag has no exit handler to tidy up after it).
class ShorterVenue : public VenueFixture, public ::testing::WithParamInterface<bool> {};

// Zone 1 starts at 10 m and the venue shrinks to 8 m. In both the typed and the dragged path the
// start ends 1 m short of the end, at 7 m.
TEST_P(ShorterVenue, PullsZoneOneStartBackInFrontOfItsEnd) {
    Digita(c().edtDistAmb(1), "10");
    ASSERT_EQ(Piso(1).Start(), (IPoint{10000, 0}));

    if (GetParam())
        Arrasta(c().sldCompAmb(1), 8000);
    else
        Digita(c().edtCompAmb(1), "8");

    EXPECT_EQ(c().edtDistAmb(1).Text(), "7,00");
    EXPECT_EQ(Zona(1), (DesenhoZona{{7000, 0}, {8000, 0}, {7000, 1200}, {8000, 1200}, true, true}));
}

INSTANTIATE_TEST_SUITE_P(Venue, ShorterVenue, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Dragged" : "Typed");
});

// ----------------------------------------------------------------- zone 1 start

struct CasoDist1 {
    const char* nome;
    const char* comp;
    const char* dist;
    int esperadoMm;
};

class ZoneOneStart : public VenueFixture, public ::testing::WithParamInterface<CasoDist1> {};

// The cases show the clamp on exit. A start past the end lands 1 m before it (length 8 gives 7000,
// whether 9 or 8 was typed). The start never exceeds 10 m, even when the length would allow 14. A
// negative value goes to 0.
TEST_P(ZoneOneStart, IsClampedOnExitAndMovesBothZoneOneLines) {
    const CasoDist1& k = GetParam();
    Digita(c().edtCompAmb(1), k.comp);
    Digita(c().edtDistAmb(1), k.dist);

    // The end is read from zone 1's slider, so both lines must still end at zone 1's length after
    // the start moves.
    const int fim = c().sldCompAmb(1).Value();
    // RoundHalfEven turns the edit's metres into whole millimetres, so a value like 4.5 compares
    // exactly with 4500 despite floating-point error.
    EXPECT_EQ(RoundHalfEven(c().edtDistAmb(1).Value() * 1000), k.esperadoMm);
    EXPECT_EQ(
        Zona(1),
        (DesenhoZona{{k.esperadoMm, 0}, {fim, 0}, {k.esperadoMm, 1200}, {fim, 1200}, true, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Venue, ZoneOneStart,
    ::testing::Values(CasoDist1{"BeyondTheEditsMaximum", "15", "20", 10000}, // 10, not 14
                      CasoDist1{"PastTheEnd", "8", "9", 7000},
                      CasoDist1{"AtTheEnd", "8", "8", 7000}, CasoDist1{"Negative", "15", "-3", 0},
                      CasoDist1{"Inside", "15", "4,5", 4500}),
    NomeDoCaso<CasoDist1>);

// ------------------------------------------------------ zones 2 and 3: length

struct CasoComp {
    const char* nome;
    int zona;
    const char* digitado;
    const char* mostrado;
    int mm;
};

class RaisedZoneLength : public VenueFixture, public ::testing::WithParamInterface<CasoComp> {};

TEST_P(RaisedZoneLength, IsClampedAndRoundedToTenths) {
    const CasoComp& k = GetParam();
    // Zone 1 is set to 30 m so the venue never limits the zone under test. Only the zone's own 5
    // to 20 m range and the rounding to tenths act.
    Digita(c().edtCompAmb(1), "30");
    Ativa(2);
    // Zone 3 can only be ticked once zone 2 is on, so zone 2 is always switched on first.
    if (k.zona == 3) Ativa(3);

    Digita(c().edtCompAmb(k.zona), k.digitado);

    EXPECT_EQ(c().edtCompAmb(k.zona).Text(), k.mostrado);
    EXPECT_EQ(c().sldCompAmb(k.zona).Value(), k.mm);
    EXPECT_EQ(c().sldCompAmb(k.zona).Hint(), std::string(k.mostrado) + "m");
    // The drawn length is checked as end x minus start x, because the start may have moved to keep
    // the zone inside the venue.
    EXPECT_EQ(Piso(k.zona).EndX() - Piso(k.zona).Start().x, k.mm);
    EXPECT_EQ(Ouvinte(k.zona).EndX() - Ouvinte(k.zona).Start().x, k.mm);
}

INSTANTIATE_TEST_SUITE_P(Venue, RaisedZoneLength,
                         ::testing::Values(CasoComp{"TooLong", 2, "25", "20,00", 20000},
                                           CasoComp{"TooShort", 2, "3", "5,00", 5000},
                                           CasoComp{"HalfRoundsUp", 2, "7,25", "7,30", 7300},
                                           CasoComp{"BelowHalfRoundsDown", 2, "7,24", "7,20", 7200},
                                           CasoComp{"ZoneThree", 3, "12,25", "12,30", 12300},
                                           CasoComp{"ZoneThreeTooLong", 3, "21", "20,00", 20000}),
                         NomeDoCaso<CasoComp>);

// Zone 1 at 12 m caps zone 2's slider at 12000. Zone 2 is then typed up to that cap before the
// oversized value is tried.
TEST_F(ZoneOneLength, RaisedZoneLengthNeverShowsMoreThanItsSliderHolds) {
    Ativa(2);
    Digita(c().edtCompAmb(1), "12");
    Digita(c().edtCompAmb(2), "12");
    ASSERT_EQ(c().sldCompAmb(2).Value(), 12000);
    const DesenhoZona antes = Zona(2);

    // The slider is already at zone 1's length and cannot take more.
    Digita(c().edtCompAmb(2), "15");

    // The edit falls back to the 12,00 the slider can hold rather than showing 15,00, and no line
    // moves.
    EXPECT_EQ(c().edtCompAmb(2).Text(), "12,00");
    EXPECT_EQ(c().sldCompAmb(2).Value(), 12000);
    EXPECT_EQ(Zona(2), antes);
}

// ------------------------------------------------------- zones 2 and 3: start

struct CasoDist {
    const char* nome;
    int zona;
    const char* digitado;
    int mm;
};

class RaisedZoneStart : public VenueFixture, public ::testing::WithParamInterface<CasoDist> {};

// The default zone 1 is 15 m and each raised zone is 5 m, so a start is clamped to 15 - 5 = 10 m.
// That is why 12, 10, 10,5 and 60 all give 10000. The end follows at start + 5000.
TEST_P(RaisedZoneStart, KeepsTheZoneInsideTheVenue) {
    const CasoDist& k = GetParam();
    Ativa(2);
    Ativa(3);

    Digita(c().edtDistAmb(k.zona), k.digitado);

    EXPECT_EQ(RoundHalfEven(c().edtDistAmb(k.zona).Value() * 1000), k.mm);
    const DesenhoZona z = Zona(k.zona);
    EXPECT_EQ(z.pisoIni.x, k.mm);
    EXPECT_EQ(z.ouvinteIni.x, k.mm);
    EXPECT_EQ(z.pisoFim.x, k.mm + 5000);
    EXPECT_EQ(z.ouvinteFim.x, k.mm + 5000);
}

// The 60 case types past the edit's own maximum. It still lands on the venue limit of 10000 rather
// than the edit's bound.
INSTANTIATE_TEST_SUITE_P(Venue, RaisedZoneStart,
                         ::testing::Values(CasoDist{"PastTheFarEnd", 2, "12", 10000},
                                           CasoDist{"EndingAtTheFarEnd", 2, "10", 10000},
                                           CasoDist{"JustPastTheFarEnd", 3, "10,5", 10000},
                                           CasoDist{"AtTheEditsMaximum", 3, "60", 10000},
                                           CasoDist{"Inside", 2, "3", 3000},
                                           CasoDist{"AtTheStart", 3, "0", 0}),
                         NomeDoCaso<CasoDist>);

// ------------------------------------------------------------ zone activation

using ZoneActivation = VenueFixture;

// Zone 3's check box stays hidden until zone 2 is on.
TEST_F(ZoneActivation, PlacesTheZoneAgainstTheFarEndAndShowsItsLines) {
    Digita(c().edtCompAmb(1), "22,3");
    ASSERT_FALSE(c().gbAmbAtivo(3).CheckBoxVisible());

    Ativa(2);
    // A newly activated zone is set against the far end: 22.3 - 5 = 17.3 m.
    EXPECT_EQ(c().edtDistAmb(2).Text(), "17,30");
    EXPECT_EQ(
        Zona(2),
        (DesenhoZona{{17300, 3000}, {22300, 3000}, {17300, 4200}, {22300, 4200}, true, true}));
    EXPECT_TRUE(c().gbAmbAtivo(3).CheckBoxVisible());
    // The suggested lines now spread over the audience up to zone 2's end.
    EXPECT_LE(DistanciaDaReta(AlvoSugerido(1), Ouvinte(1).Start(), Ouvinte(2).End()), 2.0);

    Ativa(3);
    // Zone 3 also sits against the far end, one storey above zone 2: floor at y 6000 and listener
    // at 7200.
    EXPECT_EQ(c().edtDistAmb(3).Text(), "17,30");
    EXPECT_EQ(
        Zona(3),
        (DesenhoZona{{17300, 6000}, {22300, 6000}, {17300, 7200}, {22300, 7200}, true, true}));
    EXPECT_LE(DistanciaDaReta(AlvoSugerido(1), Ouvinte(1).Start(), Ouvinte(3).End()), 2.0);
}

TEST_F(ZoneActivation, ZoneTwoOffSwitchesZoneThreeOffAndHidesBoth) {
    Ativa(2);
    Ativa(3);
    ASSERT_TRUE(Zona(3).pisoVisivel);

    // Turning zone 2 off also unticks zone 3 and hides zone 3's check box. The lines of both are
    // hidden, and the suggested lines fall back to zone 1 alone without passing its end.
    Ativa(2, false);

    EXPECT_FALSE(c().gbAmbAtivo(3).Checked());
    EXPECT_FALSE(c().gbAmbAtivo(3).CheckBoxVisible());
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Piso(k).Visible());
        EXPECT_FALSE(Ouvinte(k).Visible());
    }
    EXPECT_TRUE(Piso(1).Visible());
    EXPECT_TRUE(Ouvinte(1).Visible());
    EXPECT_LE(DistanciaDaReta(AlvoSugerido(1), Ouvinte(1).Start(), Ouvinte(1).End()), 2.0);
    EXPECT_LE(AlvoSugerido(1).x, Ouvinte(1).EndX());
}

// ------------------------------------------------------------------- heights

struct CasoAltura {
    const char* nome;
    int zona;
    bool inicio;
    const char* digitado;
    int mm;
};

class HeightEdit : public VenueFixture, public ::testing::WithParamInterface<CasoAltura> {};

TEST_P(HeightEdit, MovesThatEndOfTheFloorAndListenerLinesOnly) {
    const CasoAltura& k = GetParam();
    // Zones 2 up to the edited one are switched on, so the edited zone is always the last active
    // one.
    for (int z = 2; z <= k.zona; ++z)
        Ativa(z);
    const auto antes = Zonas();

    NumericEdit& e = k.inicio ? c().edtAltIniAmb(k.zona) : c().edtAltFinAmb(k.zona);
    Digita(e, k.digitado);

    // The expected drawing is the snapshot with only the edited end's y changed, floor to the
    // typed height and listener 1200 above it. Every other zone must equal its snapshot.
    DesenhoZona esperado = antes[k.zona - 1];
    IPoint& piso = k.inicio ? esperado.pisoIni : esperado.pisoFim;
    IPoint& ouvinte = k.inicio ? esperado.ouvinteIni : esperado.ouvinteFim;
    piso.y = k.mm;
    ouvinte.y = k.mm + 1200;
    EXPECT_EQ(RoundHalfEven(e.Value() * 1000), k.mm);
    for (int z = 1; z <= 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(Zona(z), z == k.zona ? esperado : antes[z - 1]);
    }
    // The suggested lines were recomputed for the audience as it now is: the
    // edited zone is the last one on, so its listener line ends the chord.
    EXPECT_LE(DistanciaDaReta(AlvoSugerido(1), Ouvinte(1).Start(), Ouvinte(k.zona).End()), 2.0);
}

// Zone 1's start height is capped at 5 m, so 7 gives 5000. A negative height goes to 0, as with
// ZoneTwoStartNegative.
INSTANTIATE_TEST_SUITE_P(Venue, HeightEdit,
                         ::testing::Values(CasoAltura{"ZoneOneStart", 1, true, "1,5", 1500},
                                           CasoAltura{"ZoneOneStartAboveTheEditsRange", 1, true,
                                                      "7", 5000},
                                           CasoAltura{"ZoneOneEnd", 1, false, "4,25", 4250},
                                           CasoAltura{"ZoneTwoStart", 2, true, "5", 5000},
                                           CasoAltura{"ZoneTwoStartNegative", 2, true, "-1", 0},
                                           CasoAltura{"ZoneTwoEnd", 2, false, "7", 7000},
                                           CasoAltura{"ZoneThreeStart", 3, true, "8", 8000},
                                           CasoAltura{"ZoneThreeEnd", 3, false, "9,5", 9500}),
                         NomeDoCaso<CasoAltura>);

// An end height is held at least 0.1 m above the previous zone's end. Zone 1 ends at 2 m, so zone
// 2's 0,5 becomes 2,10 and zone 3's 1 becomes 2,20. Each listener end stays 1200 above, giving
// 3300 and 3400.
TEST_F(ZoneActivation, EndHeightStaysAboveTheZoneBefore) {
    Digita(c().edtAltFinAmb(1), "2");
    Ativa(2);

    Digita(c().edtAltFinAmb(2), "0,5");
    EXPECT_EQ(c().edtAltFinAmb(2).Text(), "2,10");
    EXPECT_EQ(Piso(2).End().y, 2100);
    EXPECT_EQ(Ouvinte(2).End().y, 3300);

    Ativa(3);
    Digita(c().edtAltFinAmb(3), "1");
    EXPECT_EQ(c().edtAltFinAmb(3).Text(), "2,20");
    EXPECT_EQ(Piso(3).End().y, 2200);
    EXPECT_EQ(Ouvinte(3).End().y, 3400);

    // A start height has no such bound.
    Digita(c().edtAltIniAmb(2), "0,5");
    EXPECT_EQ(c().edtAltIniAmb(2).Text(), "0,50");
    EXPECT_EQ(Piso(2).Start().y, 500);
}

// A raised zone stays below the highest trim the rig slider allows, less the
// listener's height.
struct CasoTeto {
    const char* nome;
    bool empilhado;
    const char* ouvinte; // typed first, or null
    int zona;
    bool inicio;
    const char* digitado;
    const char* mostrado;
    int mm;
};

class RaisedZoneHeightLimit : public VenueFixture,
                              public ::testing::WithParamInterface<CasoTeto> {};

TEST_P(RaisedZoneHeightLimit, ClampsToTheRoomTopLessTheListener) {
    const CasoTeto& k = GetParam();
    // The stacked case is switched first because the ceiling depends on how the rig is fixed.
    if (k.empilhado) c().rgFixacao.SetItemIndex(kFixacaoStacked);
    Ativa(2);
    if (k.zona == 3) Ativa(3);
    // A null ouvinte keeps the default listener height of 1,2 m.
    if (k.ouvinte) Digita(c().edtAlturaOuvinte, k.ouvinte);

    NumericEdit& e = k.inicio ? c().edtAltIniAmb(k.zona) : c().edtAltFinAmb(k.zona);
    Digita(e, k.digitado);

    EXPECT_EQ(e.Text(), k.mostrado);
    const DesenhoZona z = Zona(k.zona);
    // The listener height is read back from the edit rather than taken as 1200, because
    // TallListener changes it.
    const int ouvinte = RoundHalfEven(c().edtAlturaOuvinte.Value() * 1000);
    EXPECT_EQ(k.inicio ? z.pisoIni.y : z.pisoFim.y, k.mm);
    EXPECT_EQ(k.inicio ? z.ouvinteIni.y : z.ouvinteFim.y, k.mm + ouvinte);
}

// The cases put the top at 15 m when flown, so 13,80 + 1,2 = 15, and a 2,5 m listener leaves
// 12,50. Stacked, the top is 5 m, which leaves 3,80.
INSTANTIATE_TEST_SUITE_P(
    Venue, RaisedZoneHeightLimit,
    ::testing::Values(
        CasoTeto{"FlownStart", false, nullptr, 2, true, "14", "13,80", 13800},
        CasoTeto{"FlownEnd", false, nullptr, 2, false, "15", "13,80", 13800},
        CasoTeto{"FlownZoneThreeEnd", false, nullptr, 3, false, "14,5", "13,80", 13800},
        CasoTeto{"FlownJustBelow", false, nullptr, 2, true, "13,5", "13,50", 13500},
        CasoTeto{"TallListener", false, "2,5", 2, true, "14", "12,50", 12500},
        CasoTeto{"StackedStart", true, nullptr, 2, true, "4", "3,80", 3800},
        CasoTeto{"StackedZoneThreeEnd", true, nullptr, 3, false, "4,5", "3,80", 3800}),
    NomeDoCaso<CasoTeto>);

// ------------------------------------------------------------ listener height

class ListenerHeight : public VenueFixture, public ::testing::WithParamInterface<int> {};

// A listener height of 2,9 is capped to 2,50. With zone 1 at 500 and 1000 mm, its listener line
// must then run from 3000 to 3500. Zones that are off must stay exactly as snapshotted.
TEST_P(ListenerHeight, IsCappedAndMovesEveryActiveListenerLine) {
    const int ativas = GetParam();
    Digita(c().edtAltIniAmb(1), "0,5");
    Digita(c().edtAltFinAmb(1), "1");
    for (int k = 2; k <= ativas; ++k)
        Ativa(k);
    const auto antes = Zonas();

    Digita(c().edtAlturaOuvinte, "2,9");

    EXPECT_EQ(c().edtAlturaOuvinte.Text(), "2,50");
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        if (k > ativas) {
            EXPECT_EQ(Zona(k), antes[k - 1]);
            continue;
        }
        const LineObject& p = Piso(k);
        EXPECT_EQ(Ouvinte(k).Start(), (IPoint{p.Start().x, p.Start().y + 2500}));
        EXPECT_EQ(Ouvinte(k).End(), (IPoint{p.End().x, p.End().y + 2500}));
    }
}

INSTANTIATE_TEST_SUITE_P(Venue, ListenerHeight, ::testing::Values(1, 2, 3), [](const auto& info) {
    return "ActiveZones" + std::to_string(info.param);
});

// -------------------------------------------------------------------- widths

class WidthEdit : public VenueFixture, public ::testing::WithParamInterface<bool> {};

// Both stored angles are seeded with other values first, so reading -90 afterwards shows the width
// edit wrote them. The second round checks that a programmatic SetValue does the same.
TEST_P(WidthEdit, RecentresBothPlanViewSetsOnTheNextBuild) {
    NumericEdit& e = GetParam() ? c().edtLargIniAmb1 : c().edtLargFinAmb1;
    s().AnguloAnteriorTAVRO1 = 30;
    s().AnguloAnteriorTAVRO2 = -45;

    e.UserSetText("20"); // typing is enough, no need to leave the edit
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, -90);
    EXPECT_EQ(s().AnguloAnteriorTAVRO2, -90);

    s().AnguloAnteriorTAVRO1 = 30;
    s().AnguloAnteriorTAVRO2 = -45;
    e.SetValue(25);
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, -90);
    EXPECT_EQ(s().AnguloAnteriorTAVRO2, -90);
}

INSTANTIATE_TEST_SUITE_P(Venue, WidthEdit, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Start" : "End");
});

// ------------------------------------------------------------- failure paths

struct CasoTexto {
    const char* nome;
    NumericEdit& (*edit)(DesignControls&);
    const char* valido;
    const char* mostrado;
};

class NotANumber : public VenueFixture, public ::testing::WithParamInterface<CasoTexto> {};

// Zone 2 is switched on so that its edits reach the drawing too.
TEST_P(NotANumber, LeavesThePreviousValueAndTheLines) {
    const CasoTexto& k = GetParam();
    Ativa(2);
    NumericEdit& e = k.edit(c());
    Digita(e, k.valido);
    ASSERT_EQ(e.Text(), k.mostrado);
    const double valor = e.Value();
    const auto antes = Zonas();

    // The inputs include mixed or repeated separators, an empty text, an exponent with no digits
    // and a lone sign. None may change the value, either while typed or after exit, and on exit
    // the text returns to the last valid value.
    for (const char* texto : {"abc", "2.5.1", "1.234,5", "", "1,2,3", "1e", "-"}) {
        SCOPED_TRACE(texto);
        e.UserSetText(texto);
        EXPECT_EQ(e.Value(), valor);
        e.UserExit();
        EXPECT_EQ(e.Value(), valor);
        EXPECT_EQ(e.Text(), k.mostrado);
        EXPECT_EQ(Zonas(), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Venue, NotANumber,
    ::testing::Values(
        CasoTexto{"ZoneOneLength",
                  [](DesignControls& d) -> NumericEdit& { return d.edtCompAmb(1); }, "20", "20,00"},
        CasoTexto{"ZoneOneStart", [](DesignControls& d) -> NumericEdit& { return d.edtDistAmb(1); },
                  "3", "3,00"},
        CasoTexto{"ZoneOneStartHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAltIniAmb(1); }, "1,5",
                  "1,50"},
        CasoTexto{"ZoneOneEndHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAltFinAmb(1); }, "2", "2,00"},
        CasoTexto{"ZoneTwoLength",
                  [](DesignControls& d) -> NumericEdit& { return d.edtCompAmb(2); }, "8", "8,00"},
        CasoTexto{"ZoneTwoStart", [](DesignControls& d) -> NumericEdit& { return d.edtDistAmb(2); },
                  "4", "4,00"},
        CasoTexto{"ZoneTwoStartHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAltIniAmb(2); }, "5", "5,00"},
        CasoTexto{"ZoneTwoEndHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAltFinAmb(2); }, "6", "6,00"},
        CasoTexto{"ListenerHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAlturaOuvinte; }, "1,8",
                  "1,80"},
        CasoTexto{"StartWidth", [](DesignControls& d) -> NumericEdit& { return d.edtLargIniAmb1; },
                  "20", "20,00"}),
    NomeDoCaso<CasoTexto>);

// A point typed for the decimal comma is a decimal separator: the value is
// not cut at the point ("2.7" must not become 2).
enum class Lido { PisoIniY, PisoFimX, SliderComp1, OuvinteAcimaDoPiso };

struct CasoPonto {
    const char* nome;
    NumericEdit& (*edit)(DesignControls&);
    const char* digitado;
    const char* mostrado;
    Lido lido; ///< what of the drawing shows the value
    int esperado;
};

class PointTyped : public VenueFixture, public ::testing::WithParamInterface<CasoPonto> {
protected:
    // OuvinteAcimaDoPiso breaks out to the final return, which gives zone 1's listener offset
    // above its floor. Every other case returns from inside the switch.
    int Le(Lido l) {
        switch (l) {
        case Lido::PisoIniY: return Piso(1).Start().y;
        case Lido::PisoFimX: return Piso(1).End().x;
        case Lido::SliderComp1: return c().sldCompAmb(1).Value();
        case Lido::OuvinteAcimaDoPiso: break;
        }
        return Ouvinte(1).Start().y - Piso(1).Start().y;
    }
};

TEST_P(PointTyped, IsTheDecimalSeparator) {
    const CasoPonto& k = GetParam();
    NumericEdit& e = k.edit(c());
    Digita(e, k.digitado);
    EXPECT_EQ(e.Text(), k.mostrado);
    EXPECT_EQ(Le(k.lido), k.esperado);
}

// Each case reads the value from a different place in the drawing or from the slider. A value cut
// at the point, say 2 instead of 2.7, would show in millimetres as 2000 rather than 2700.
INSTANTIATE_TEST_SUITE_P(
    Venue, PointTyped,
    ::testing::Values(
        CasoPonto{"StartHeight", [](DesignControls& d) -> NumericEdit& { return d.edtAltIniAmb(1); },
                  "2.7", "2,70", Lido::PisoIniY, 2700},
        // The length is rounded half up to one decimal when it is left.
        CasoPonto{"TotalLength", [](DesignControls& d) -> NumericEdit& { return d.edtCompAmb(1); },
                  "12.75", "12,80", Lido::PisoFimX, 12800},
        CasoPonto{"TotalLengthSlider",
                  [](DesignControls& d) -> NumericEdit& { return d.edtCompAmb(1); }, "12.75",
                  "12,80", Lido::SliderComp1, 12800},
        CasoPonto{"ListenerHeight",
                  [](DesignControls& d) -> NumericEdit& { return d.edtAlturaOuvinte; }, "1.7",
                  "1,70", Lido::OuvinteAcimaDoPiso, 1700}),
    NomeDoCaso<CasoPonto>);

using WhileLoading = VenueFixture;

// With Carregando set, every handler must leave the lines and values alone. The edits run in
// sequence, so each builds on the controls the step before left.
TEST_F(WhileLoading, NoVenueHandlerMovesALineOrCorrectsAValue) {
    s().AnguloAnteriorTAVRO1 = 30;
    s().AnguloAnteriorTAVRO2 = -45;
    const auto antes = Zonas();
    s().Carregando = true;

    // Each step is a named lambda capturing the fixture by reference, so a failure is traced to
    // the step that caused it.
    const std::vector<std::pair<const char*, std::function<void()>>> edicoes = {
        {"zone 1 length typed", [&] { Digita(c().edtCompAmb(1), "7,25"); }},
        {"zone 1 length dragged", [&] { Arrasta(c().sldCompAmb(1), 25000); }},
        {"zone 1 start", [&] { Digita(c().edtDistAmb(1), "4"); }},
        {"zone 1 heights",
         [&] {
             Digita(c().edtAltIniAmb(1), "2");
             Digita(c().edtAltFinAmb(1), "3");
         }},
        {"zone 2 on", [&] { Ativa(2); }},
        {"zone 2 values",
         [&] {
             Digita(c().edtCompAmb(2), "8");
             Arrasta(c().sldCompAmb(2), 9000);
             Digita(c().edtDistAmb(2), "1");
             Digita(c().edtAltIniAmb(2), "14");
             Digita(c().edtAltFinAmb(2), "0");
         }},
        {"listener", [&] { Digita(c().edtAlturaOuvinte, "2,9"); }},
        {"width", [&] { Digita(c().edtLargIniAmb1, "20"); }},
        {"handlers run directly",
         [&] {
             // The handlers are called directly as well, so the guard cannot sit only in the
             // control events.
             f().venue.edtDistAmb1Exit();
             f().venue.gbAmbAtivoChecked(2);
             f().venue.edtAlturaOuvinteExit();
         }},
    };
    // Each step is compared with the snapshot taken before Carregando was set. Any line moved in
    // any step fails that step.
    for (const auto& [nome, edita] : edicoes) {
        SCOPED_TRACE(nome);
        edita();
        EXPECT_EQ(Zonas(), antes);
    }

    // The controls hold what was put in them, untouched by any correction.
    EXPECT_EQ(c().edtCompAmb(1).Value(), 7.25);
    EXPECT_EQ(c().sldCompAmb(1).Value(), 25000);
    EXPECT_EQ(c().edtAltIniAmb(2).Value(), 14.0);
    EXPECT_EQ(c().edtAltFinAmb(2).Value(), 0.0);
    EXPECT_EQ(c().edtAlturaOuvinte.Value(), 2.9);
    // Zone 2 was ticked during loading, yet zone 3's check box stays hidden, so the activation
    // handler did not run either.
    EXPECT_FALSE(c().gbAmbAtivo(3).CheckBoxVisible());
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 30);
    EXPECT_EQ(s().AnguloAnteriorTAVRO2, -45);
    EXPECT_FALSE(s().AlterandoAmb1);
}

} // namespace
} // namespace tavro

namespace tavro::test {
namespace {

// A raised zone never reaches past zone 1, whichever control moves it.
using RaisedZoneLimits = VenueFixture;

// The default zone 2 lies against zone 1's 15 m end. Lengthening it to 5,3 keeps the end at 15000
// and moves the start to 15 - 5.3 = 9.7 m. A drag to 8 m does the same, giving 7 m.
TEST_F(RaisedZoneLimits, ALongerZoneStartsEarlierInsteadOfPassingTheFarWall) {
    Ativa(2);
    Digita(c().edtCompAmb(2), "5,3");
    EXPECT_EQ(Zona(2).pisoFim.x, 15000);
    EXPECT_EQ(Zona(2).pisoIni.x, 9700);
    EXPECT_EQ(c().edtDistAmb(2).Text(), "9,70");

    Arrasta(c().sldCompAmb(2), 8000);
    EXPECT_EQ(Zona(2).pisoFim.x, 15000);
    EXPECT_EQ(Zona(2).pisoIni.x, 7000);
    EXPECT_EQ(c().edtCompAmb(2).Text(), "8,00");
}

// With zone 1 at 30 m, zone 2's own 20 m limit is the one that binds. A drag to 21000 is held at
// 20000 and the edit shows 20,00.
TEST_F(RaisedZoneLimits, TheSliderNeverGoesPastItsEdit) {
    Digita(c().edtCompAmb(1), "30");
    Ativa(2);
    EXPECT_EQ(c().sldCompAmb(2).Max(), 20000);
    Arrasta(c().sldCompAmb(2), 21000);
    EXPECT_EQ(c().sldCompAmb(2).Value(), 20000);
    EXPECT_EQ(c().edtCompAmb(2).Text(), "20,00");
    EXPECT_EQ(Zona(2).pisoFim.x - Zona(2).pisoIni.x, 20000);
    EXPECT_LE(Zona(2).pisoFim.x, 30000);
}

// After Reset the raised-zone sliders must match a freshly built form rather than keep the 8000
// limit. Typing 12 into zone 2 then stays at 12,00 instead of being cut to 8.
TEST_F(RaisedZoneLimits, ResetForgetsTheLimitsOfTheVenueBefore) {
    Ativa(2);
    Digita(c().edtCompAmb(1), "8");
    ASSERT_EQ(c().sldCompAmb(2).Max(), 8000);
    f().bsRibbon1.Button(0).Click(); // Reset
    HeadlessForm nova;
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(c().sldCompAmb(k).Max(), nova.form->ctl.sldCompAmb(k).Max()) << k;
        EXPECT_EQ(c().sldCompAmb(k).Value(), nova.form->ctl.sldCompAmb(k).Value()) << k;
    }
    Ativa(2);
    Digita(c().edtCompAmb(2), "12");
    EXPECT_EQ(c().edtCompAmb(2).Text(), "12,00");
}

} // namespace
} // namespace tavro::test
