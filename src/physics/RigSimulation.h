#pragma once
// The main window's physics objects (Part 2.1): the timer `TimerFisica`, the
// scene `CenaRig` and the step flags `ParametrosPasso`, with the restart step
// of `ResetBumper`, the physics tick handler and the settle test of
// `tmrAllSleepTimer`. The window keeps the parts that draw.

#include "physics/MSTimer.h"
#include "physics/UTavro6.h"

#include <memory>

namespace tavro {

class RigSimulation {
public:
    /// `anguloBumper` is the window's `AnguloBumper`; it must outlive this object.
    /// The timer's OnTimer is this object's tick handler.
    explicit RigSimulation(double& anguloBumper, TMSTimer::Clock clock = {},
                           DampingMode damping = kDampingPadrao);
    /// Disables the timer and frees the scene. Must not run inside a tick.
    ~RigSimulation();
    RigSimulation(const RigSimulation&) = delete;
    RigSimulation& operator=(const RigSimulation&) = delete;

    /// Steps 4 and 5 of `ResetBumper`: free the old scene, build a new one from
    /// the controls, `TimerFisica.Reset`, `TimerFisica.SetEnabled(true)`. When
    /// the scene's constructor throws (RangeError) the old scene is already gone,
    /// the timer is left as it was and the error propagates to the caller.
    void Restart(const RigSnapshot& rig);

    /// The physics tick handler: step the scene with the flags and the delta,
    /// or disable the timer when there is no scene.
    void OnTick(double delta, double time);

    /// Settled test of `tmrAllSleepTimer`: a scene exists and its rig body sleeps.
    bool Settled() const { return cena_ && !cena_->IsRigAwake(); }
    /// Disables `TimerFisica` (the scene stays until the next restart).
    void Stop() { timer_.SetEnabled(false); }
    /// Frees the scene (FormDestroy); the timer keeps its state.
    void FreeScene() { cena_.reset(); }

    TMSTimer& TimerFisica() { return timer_; }
    TTavro6* CenaRig() const { return cena_.get(); }
    ParametrosPasso& Passo() { return passo_; }
    /// `ResetRig` sets all four step flags to false.
    void ClearStepFlags() { passo_ = ParametrosPasso{}; }
    double AnguloBumper() const { return anguloBumper_; }
    DampingMode Damping() const { return damping_; }

private:
    double& anguloBumper_;
    DampingMode damping_;
    TMSTimer timer_;
    ParametrosPasso passo_;
    std::unique_ptr<TTavro6> cena_;
};

} // namespace tavro
