#include "physics/RigSimulation.h"

namespace tavro {

RigSimulation::RigSimulation(double& anguloBumper, TMSTimer::Clock clock, DampingMode damping)
    : anguloBumper_(anguloBumper), damping_(damping), timer_(std::move(clock)) {
    timer_.OnTimer = [this](double delta, double time) { OnTick(delta, time); };
}

RigSimulation::~RigSimulation() {
    timer_.SetEnabled(false);
    cena_.reset();
}

void RigSimulation::Build(const RigSnapshot& rig) {
    // Build the new scene before letting the old one go: a rejected snapshot
    // (a hole outside 1..7) leaves the previous scene and the timer usable.
    auto nova = std::make_unique<TTavro6>(rig, anguloBumper_, damping_);
    cena_ = std::move(nova);
}

void RigSimulation::Restart(const RigSnapshot& rig) {
    Build(rig);
    timer_.Reset();
    timer_.SetEnabled(true);
}

void RigSimulation::OnTick(double delta, double time) {
    (void)time;
    if (cena_) {
        cena_->Avanca(passo_, delta);
        if (AposPasso) AposPasso();
    } else {
        timer_.SetEnabled(false);
    }
}

} // namespace tavro
