#include "physics/RigPhysics.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Redesenho.h"

namespace tavro {

RigPhysics::RigPhysics(const DesignControls& ctl, DesignState& estado, WindowTimer& tmrAllSleep,
                       Redesenho& redesenho, TMSTimer::Clock clock)
    : ctl_(ctl), estado_(estado), tmrAllSleep_(tmrAllSleep), redesenho_(redesenho),
      sim_(estado.AnguloBumper, std::move(clock)) {
    tmrAllSleep.OnTimer = [this](Control&) { tmrAllSleepTimer(); };
    // The rig usually sleeps within a second of simulated time, a few
    // milliseconds of computing; waiting for the next 500 ms check would show
    // every edit's result half a second late.
    sim_.AposPasso = [this] {
        if (assentaNoPasso_ && estado_.SimulacaoAtiva && sim_.Settled()) Assenta();
    };
}

RigSnapshot RigPhysics::SnapshotDosControles() const {
    const DesignControls& c = ctl_;
    RigSnapshot r;
    r.furo = c.edtFuro.Value();
    r.qtdSubs = c.edtSubs.Value();
    r.qtdCaixas = c.edtCaixas.Value();
    for (int k = 1; k <= kMaxCaixas; ++k)
        r.angulos[k - 1] = c.sldAngulo[k]->Value();
    return r;
}

void RigPhysics::CriaCena() {
    sim_.Build(SnapshotDosControles());
}

void RigPhysics::ResetBumper() {
    DesignState& s = estado_;
    if (s.AjusteEmCurso) return;
    if (ctl_.rgFixacao.ItemIndex() == kFixacaoStacked) {
        // Nothing hangs: the stack keeps a bumper angle of 0. A simulation the
        // hanging rig left running (the mode changed before it settled) must
        // not settle later and turn the stack by the old rig's angle.
        sim_.Stop();
        tmrAllSleep_.SetEnabled(false);
        s.SimulacaoAtiva = false;
        redesenho_.PilhaNoLugar();
        return;
    }
    redesenho_.DesenhoVaiMudar();
    sim_.Restart(SnapshotDosControles());
    s.SimulacaoAtiva = true;
    tmrAllSleep_.SetEnabled(true);
}

void RigPhysics::tmrAllSleepTimer() {
    if (!sim_.CenaRig()) return;
    if (!sim_.Settled()) return;
    Assenta();
}

void RigPhysics::Assenta() {
    estado_.SimulacaoAtiva = false;
    tmrAllSleep_.SetEnabled(false);
    sim_.Stop();
    redesenho_.RigAssentou();
}

void RigPhysics::Abandona() {
    sim_.Stop();
    tmrAllSleep_.SetEnabled(false);
    estado_.SimulacaoAtiva = false;
}

bool RigPhysics::PodeAvancar() {
    TMSTimer& t = sim_.TimerFisica();
    if (!t.Enabled() || t.Nesting() > 0) return false;
    t.PedeTique();
    return true;
}

void RigPhysics::Encerra() {
    sim_.Stop();
    sim_.FreeScene();
}

} // namespace tavro
