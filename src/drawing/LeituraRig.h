#pragma once
// What an installer copies from the side view onto the rigging sheet: the
// bumper's tilt once the rig has settled, the pick-up hole, where the top and
// bottom boxes aim and the clearance under the rig. Read off the rig as it
// is drawn: the angles its outlines were turned by and the outlines
// themselves, so the readout always agrees with the picture.

#include <string>

namespace tavro {

class DesignControls;
class ObjectStore;
struct DesignState;

struct LeituraRig {
    /// False when no box is drawn (nothing to read).
    bool valida = false;
    /// Hung from the bumper; a stacked rig stands level on the floor.
    bool suspenso = true;
    /// The physics is still finding the hang: the angles are not final.
    bool calculando = false;
    /// Bumper tilt in degrees, positive with its front (the side the boxes
    /// face) up.
    double inclinacaoBumper = 0.0;
    int furo = 0;
    /// Number of the top box and of the bottom box (the same for one box).
    int caixaTopo = 0;
    int caixaBase = 0;
    /// Aim of each of them in degrees below the horizontal (negative above).
    double miraTopo = 0.0;
    double miraBase = 0.0;
    /// Hung: from the floor datum to the underside of the lowest box.
    /// Stacked: from the floor datum to the top of the highest box. Metres.
    double alturaM = 0.0;

    friend bool operator==(const LeituraRig&, const LeituraRig&) = default;
};

/// The readout of the rig of the design in the controls, once its last box
/// is drawn in `lateral` (the side-view store).
LeituraRig LeRig(const ObjectStore& lateral, const DesignControls& controles,
                 const DesignState& estado);

/// The readout as the status line shows it, in the program's Portuguese and
/// number format; empty when there is nothing to read.
std::string TextoLeituraRig(const LeituraRig& leitura);

/// The same readout in few words, for a narrow status line: arrows for up
/// and down ("Bumper: 2,95° ↑ · Furo 3 · Cx 1: 2,95° ↑ · Cx 10: 4,05° ↓ ·
/// Livre: 2,27 m"); empty when there is nothing to read.
std::string TextoCurtoLeituraRig(const LeituraRig& leitura);

} // namespace tavro
