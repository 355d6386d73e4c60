#pragma once
// The audience zones of the side view: each edit of a zone value is brought
// within its limits, moves the floor and listener lines and runs the line
// chain and the view fit. Also the rig-height dimension and the clipping of
// aiming lines to the venue.

#include "geometry/Point.h"

namespace tavro {

class DesignControls;
class NumericEdit;
class Redesenho;
struct DesignState;
struct DrawingComponents;
struct ModeloRig;
struct SideViewObjects;

/// Top of the side-view room box, mm: the rig slider's maximum
/// (`alturaMaximaRigMm`) + 1000, or higher when a box as drawn (the model's
/// outline in whole millimetres) reaches above that (a stack on a raised trim
/// height): the room always holds the boxes with a metre to spare.
int AlturaDoQuadroMm(int alturaMaximaRigMm, const ModeloRig& rig);
/// Moves the far end of a line onto the plan-view outline of zone 1.
void limitaLinhaAmb(const DesignControls& c, RSegment& s);

class Venue {
public:
    /// Wires the zone controls' events to their handlers.
    Venue(DesignControls& ctl, DesignState& estado, SideViewObjects& obj, Redesenho& redesenho);

    // Zone 1 length, position and heights.
    void sldCompAmb1Change();
    void sldCompAmbMouseUp();
    void edtCompAmb1Exit();
    void edtDistAmb1Exit();
    void edtAltIniAmb1Exit();
    void edtAltFinAmb1Exit();

    // Zones 2 and 3 (k = 2 or 3), each with its own controls and lines.
    void edtCompAmbExit(int k);
    void sldCompAmbChange(int k);
    void edtDistAmbExit(int k);
    void edtAltIniAmbExit(int k);
    void edtAltFinAmbExit(int k);
    void gbAmbAtivoChecked(int k);

    void edtAlturaOuvinteExit();
    void edtLargAmb1Change();

    /// Puts the height dimension's upper anchor at the lowest box (flown) or
    /// the highest box (stacked).
    void AtualizaCotas();

    /// After a design is loaded: every zone's floor and listener lines where
    /// the controls say, then the line chain and the view fit. The values
    /// stay as loaded, save what keeps the zones in the venue (zone 1 starts
    /// before its end, raised zones lie within zone 1): an opened project
    /// keeps the start and length of each raised zone it was saved with.
    void PosicionaZonas();

private:
    /// Every handler returns at once while the program fills the controls.
    bool Carregando() const;
    /// The zone's floor and listener lines at x = distance .. distance + slider.
    void PosicionaZonaX(int k);
    /// Zone 1's floor and listener lines from its start to the far wall.
    void PosicionaZona1X();
    /// Start (first) or end (second) heights of a zone's floor and listener lines.
    void PosicionaZonaY(int k, bool inicio, double alturaM);
    double AlturaMaximaZona() const;
    /// The longest a raised zone may be: zone 1's length or its own edit's
    /// maximum, whichever is shorter, mm.
    int MaximoZonaMm(int k) const;
    /// Keeps a raised zone inside zone 1: no longer than it, and starting
    /// early enough to end before the far wall.
    void LimitaZona(int k);
    /// Keeps a raised zone's height between the floor and AlturaMaximaZona.
    void LimitaAlturaZona(NumericEdit& alt) const;

    DesignControls& ctl_;
    DesignState& estado_;
    SideViewObjects& obj_;
    Redesenho& redesenho_;
};

} // namespace tavro
