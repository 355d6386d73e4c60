#pragma once
// The audience as plain values: each zone's floor segment and listener
// segment in the side view, computed from a design record alone, as loading
// the record places the zone lines ("LinhaPiso1".."3", "LinhaOuvinte1".."3").
// Side-view millimetres, x along the venue from the vertical plane below the
// array, y up from the floor datum; every coordinate is a whole millimetre,
// as the drawn lines are.

#include "geometry/Point.h"

#include <array>

namespace tavro {

struct TProjeto;

/// One audience zone.
struct ZonaPlateia {
    /// Zone 1 always; zone 3 only together with zone 2.
    bool ativa = false;
    /// From the zone's start (distance, start height) to its end (distance +
    /// length, end height).
    RSegment piso{};
    /// The same x values, each end the listener height above the floor's.
    RSegment ouvinte{};
};

struct ModeloPlateia {
    /// Zone k = 1..3 at index k - 1. An inactive zone's segments are where its
    /// hidden lines lie.
    std::array<ZonaPlateia, 3> zonas{};
    /// Listener height above the floor, mm.
    int alturaOuvinteMm = 0;

    /// Zone k = 1..3; another k is a RangeError.
    const ZonaPlateia& Zona(int k) const;
    /// 3 when zone 3 is active, else 2 when zone 2 is, else 1.
    int UltimaZonaAtiva() const;
    /// The audience chord the boxes' targets are spread along: from the
    /// start of zone 1's listener segment to the end of the last active
    /// zone's.
    RSegment Corda() const;
    /// The far wall of the room box: where zone 1 ends, mm.
    double ComprimentoMm() const { return zonas[0].piso.P2.x; }
};

/// The zones of a design as loading it leaves them: every value within its
/// control's range, the length a slider can hold, a raised zone kept within
/// zone 1, zone 1 starting at least a metre before its end, zone 3 off
/// without zone 2; metres to whole millimetres rounding to even. The
/// record's reals must be finite (ValidaProjeto).
ModeloPlateia CalculaModeloPlateia(const TProjeto& projeto);

} // namespace tavro
