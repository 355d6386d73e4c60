#pragma once
// The hung rig as one rigid body: bumper, subwoofers and boxes are
// polygon fixtures of one dynamic body that hangs from a static ceiling body
// by a pin joint at the chosen pick-up hole. After every step the scene writes
// the bumper angle (degrees, clockwise positive) into the caller's variable.
// Box2D swings the rig; once it has put the rig to sleep, the scene sets it
// at its exact static equilibrium, where a real rig hangs still.

#include "physics/TTester.h"

#include <array>
#include <limits>
#include <vector>

namespace tavro {

/// x in metres, rig-body coordinates, of pick-up holes 1..7 (hole 1 is the frontmost).
inline constexpr std::array<double, 7> TabelaFuros{0.242,   0.179,   0.091, 0.0205,
                                                   -0.0445, -0.1235, -0.206};

/// A vertex in metres, rig-body coordinates, y up.
struct VerticeRig {
    double x = 0.0;
    double y = 0.0;
};

/// Subwoofer hexagon relative to its reference point S, counter-clockwise.
inline constexpr std::array<VerticeRig, 6> HexagonoSub{
    {{-0.275, 0.0}, {-0.275, -0.59}, {0.28, -0.59}, {0.285, -0.545}, {0.285, -0.045}, {0.28, 0.0}}};

/// Box hexagon relative to its hinge point H(k) before the box's rotation, counter-clockwise.
inline constexpr std::array<VerticeRig, 6> HexagonoCaixa{{{-0.466, -0.041},
                                                          {-0.466, -0.219},
                                                          {0.014, -0.275},
                                                          {0.026, -0.23},
                                                          {0.026, -0.027},
                                                          {0.013, 0.02}}};

inline constexpr double kBumperMeiaLargura = 0.237; ///< half-width along x, m
inline constexpr double kBumperMeiaAltura = 0.025;  ///< half-height along y, m
inline constexpr double kBumperCentroY = 5.0;       ///< bumper centre (0, 5)
inline constexpr double kAmortecimentoAngularRig = 30.0;
inline constexpr double kDensidadeRig = 1.0;
inline constexpr double kAtritoRig = 0.2;
/// Rig-body angle in radians times this gives `AnguloBumper` (degrees, clockwise positive).
inline constexpr double kRadianosParaAnguloBumper = -57.29577951308232;

/// The control values a scene is built from (`edtFuro`, `edtSubs`, `edtCaixas`,
/// `sldAngulo1` ... `sldAngulo12`). Defaults are the default design.
struct RigSnapshot {
    int furo = 3;                  ///< pick-up hole 1..7
    int qtdSubs = 1;               ///< subwoofers, 0..2
    int qtdCaixas = 10;            ///< boxes, 1..12
    std::array<int, 12> angulos{}; ///< splay of box k at index k-1, degrees
};

/// How the rig's angular velocity is damped between steps.
enum class DampingMode {
    /// Box2D 2.4's own formula: w *= 1 / (1 + h * 30) = 0.25 per 0.1 s step.
    Box2D24,
    /// Box2D 2.1's formula reproduced: w *= clamp(1 - h * 30, 0, 1) = 0, i.e. the
    /// angular velocity carried over from the previous step is discarded.
    Box2D21,
};

/// The damping the program uses. It decides how the rig swings and when Box2D
/// lets it fall asleep, not where it rests (the scene sets a sleeping rig at
/// its equilibrium). Measured over 1470 rigs (every hole, 0..2 subwoofers,
/// every box count, seven splay patterns; test TTavro6.DampingChoice): with the
/// 2.1 formula the rig falls asleep after fewer steps and nearer its
/// equilibrium (mean 0.12 against 0.15 degrees), so the last turn from where
/// Box2D left it to where it hangs is the smaller.
inline constexpr DampingMode kDampingPadrao = DampingMode::Box2D21;

/// One part of the rig as the scene built it, in rig-body coordinates.
struct ParteRig {
    enum class Tipo { Bumper, Sub, Caixa };
    Tipo tipo = Tipo::Bumper;
    int indice = 1;                   ///< 1-based within its kind
    std::vector<VerticeRig> vertices; ///< counter-clockwise
};

/// The rig's parts in rig-body coordinates as the scene builds them
/// (construction steps 6 to 10: bumper, subwoofers, boxes), without a world:
/// what weighs a rig without simulating it (its static equilibrium) takes
/// the very polygons the scene hangs. Throws RangeError when the box count is
/// outside 0..12.
std::vector<ParteRig> PartesDoRig(const RigSnapshot& rig);

/// The rig scene (`TTavro6`). Never reads the controls again after construction.
class TTavro6 : public TTester {
public:
    /// Builds the scene from the rig snapshot. `anguloBumper`
    /// is the window's `AnguloBumper`; it must outlive the scene and is written
    /// after every step. Throws RangeError when the hole is outside 1..7 or the
    /// box count outside 0..12 (an index outside the splay array).
    TTavro6(const RigSnapshot& rig, double& anguloBumper, DampingMode damping = kDampingPadrao);

    /// Inherited step; a rig that has just fallen asleep is set at its
    /// static equilibrium (EmRepouso). Then `AnguloBumper` := rig angle x
    /// -57.29577951308232, or, at rest, exactly the equilibrium negated.
    void Avanca(ParametrosPasso& passo, double timeStep) override;

    /// The rig sleeps and hangs at its exact static equilibrium: the centre of
    /// mass straight below the pin. Box2D stops the swing a little short of
    /// that pose or a little past it (its sleep tolerances, not a property of
    /// the rig); the scene then turns the body about the pin to it.
    bool EmRepouso() const { return emRepouso_; }
    /// The turn of the resting rig, degrees counter-clockwise
    /// (AnguloDeEquilibrio of the scene's rig).
    double AnguloDeEquilibrioGraus() const { return equilibrioGraus_; }
    /// The body's angle, degrees counter-clockwise, where Box2D last put it
    /// to sleep, before the scene set it at its equilibrium; NaN until then.
    double AnguloAoAdormecerGraus() const { return anguloAoAdormecerGraus_; }

    b2Body* RigBody() const { return rig_; }
    b2Body* CeilingBody() const { return ceiling_; }
    b2Body* FloorBody() const { return floor_; }
    b2RevoluteJoint* PinJoint() const { return joint_; }
    DampingMode Damping() const { return damping_; }
    /// The parts in construction order: bumper, subwoofers, boxes.
    const std::vector<ParteRig>& Partes() const { return partes_; }

    /// Settled test of `tmrAllSleepTimer`: false once Box2D has put the rig
    /// body (the body created last) to sleep. Asked of the rig body itself, not
    /// of whichever body heads Box2D's list.
    bool IsRigAwake() const;

protected:
    void AntesDoPasso(float timeStep) override;

private:
    void AddPart(ParteRig parte);
    /// Turns the sleeping body about the pin to its equilibrium.
    void Repousa();

    double& anguloBumper_;
    DampingMode damping_;
    double equilibrioGraus_ = 0.0;
    bool emRepouso_ = false;
    double anguloAoAdormecerGraus_ = std::numeric_limits<double>::quiet_NaN();
    b2Body* floor_ = nullptr;
    b2Body* ceiling_ = nullptr;
    b2Body* rig_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    std::vector<ParteRig> partes_;
};

} // namespace tavro
