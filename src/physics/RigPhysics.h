#pragma once
// The window's side of the rig physics: restarting the simulation from the
// controls, the physics tick, and the settle that hands the hanging angle on
// to the drawing. The settle is taken in the very step in which the rig falls
// asleep; the 500 ms check of tmrAllSleep stays as the fallback.

#include "physics/RigSimulation.h"

namespace tavro {

class DesignControls;
class Redesenho;
class WindowTimer;
struct DesignState;

class RigPhysics {
public:
    /// `tmrAllSleep` is the window's settle-check timer; its event is wired
    /// here. `clock` replaces the steady clock in tests.
    RigPhysics(const DesignControls& ctl, DesignState& estado, WindowTimer& tmrAllSleep,
               Redesenho& redesenho, TMSTimer::Clock clock = {});

    /// Restarts the simulation (flown only); stacked rigs refresh their lines.
    void ResetBumper();
    /// Every 500 ms while the simulation runs: once the rig sleeps, stop and
    /// let the drawing take the hanging angle.
    void tmrAllSleepTimer();
    /// Abandons a running simulation without a result: the timer and the
    /// settle check stop and `SimulacaoAtiva` is cleared.
    void Abandona();
    /// For a wait for the settle: whether another step can still come. False
    /// once the timer has stopped (a failed step stops it for good) and when
    /// asked from inside a step, which cannot end before its caller's wait
    /// does. While true, a tick is on its way.
    bool PodeAvancar();

    /// Whether the settle is taken in the step in which the rig falls asleep
    /// (the default) or only by the 500 ms check. Both give the same pose: a
    /// sleeping rig does not move.
    void SetAssentaNoPasso(bool noPasso) { assentaNoPasso_ = noPasso; }
    bool AssentaNoPasso() const { return assentaNoPasso_; }

    /// The control values a scene is built from.
    RigSnapshot SnapshotDosControles() const;

    TMSTimer& TimerFisica() { return sim_.TimerFisica(); }
    RigSimulation& Simulacao() { return sim_; }
    TTavro6* CenaRig() const { return sim_.CenaRig(); }
    void ClearStepFlags() { sim_.ClearStepFlags(); }

    /// Creates `CenaRig` from the controls without starting the timer.
    void CriaCena();
    /// Stops the timer and frees the scene (window destruction).
    void Encerra();

private:
    /// The settle: stop both timers and turn the drawing by the hanging angle.
    void Assenta();

    const DesignControls& ctl_;
    DesignState& estado_;
    WindowTimer& tmrAllSleep_;
    Redesenho& redesenho_;
    RigSimulation sim_;
    bool assentaNoPasso_ = true;
};

} // namespace tavro
