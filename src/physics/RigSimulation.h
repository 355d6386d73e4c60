#pragma once
// The main window's physics objects: the timer `TimerFisica`, the
// scene `CenaRig` and the step flags `ParametrosPasso`, with the restart step
// of `ResetBumper`, the physics tick handler and the settle test of
// `tmrAllSleepTimer`. The window keeps the parts that draw.

#include "physics/MSTimer.h"
#include "physics/UTavro6.h"

#include <functional>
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

    /// Restarts the simulation: a new scene from the control snapshot replaces
    /// the old one, then `TimerFisica.Reset` and `TimerFisica.SetEnabled(true)`.
    /// When the snapshot is rejected (RangeError) the previous scene and the
    /// timer are left exactly as they were and the error propagates.
    void Restart(const RigSnapshot& rig);
    /// Replaces the scene only; the timer is not touched. Same failure rule.
    void Build(const RigSnapshot& rig);

    /// The physics tick handler: step the scene with the flags and the delta,
    /// then run AposPasso; or disable the timer when there is no scene.
    void OnTick(double delta, double time);
    /// Runs after every step of the scene, inside the tick (the window looks
    /// there for the step in which the rig fell asleep).
    std::function<void()> AposPasso;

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
