#include "physics/RigPhysics.h"

#include "shell/UMain.h"

namespace tavro {

RigPhysics::RigPhysics(MainForm& form, TMSTimer::Clock clock)
    : f_(form), sim_(form.estado.AnguloBumper, std::move(clock)) {
    form.tmrAllSleep.OnTimer = [this](Control&) { tmrAllSleepTimer(); };
}

RigSnapshot RigPhysics::SnapshotDosControles() const {
    const DesignControls& c = f_.ctl;
    RigSnapshot r;
    r.furo = c.edtFuro.Value();
    r.qtdSubs = c.edtSubs.Value();
    r.qtdCaixas = c.edtCaixas.Value();
    for (int k = 1; k <= kMaxCaixas; ++k) r.angulos[k - 1] = c.sldAngulo[k]->Value();
    return r;
}

void RigPhysics::CriaCena() { sim_.Build(SnapshotDosControles()); }

void RigPhysics::ResetBumper() {
    DesignState& s = f_.estado;
    if (s.AjusteEmCurso) return;
    if (f_.ctl.rgFixacao.ItemIndex() == kFixacaoStacked) {
        // Nothing hangs: the stack keeps a bumper angle of 0. A simulation the
        // hanging rig left running (the mode changed before it settled) must
        // not settle later and turn the stack by the old rig's angle.
        sim_.Stop();
        f_.tmrAllSleep.SetEnabled(false);
        s.SimulacaoAtiva = false;
        f_.lines.AtualizaLinhasDirectividadeSugerida(0);
        f_.lines.AtualizaLinhasDirectividadeAtual(0);
        f_.venue.AtualizaCotas();
        return;
    }
    f_.ApagaMapa();
    sim_.Restart(SnapshotDosControles());
    s.SimulacaoAtiva = true;
    f_.tmrAllSleep.SetEnabled(true);
}

void RigPhysics::tmrAllSleepTimer() {
    if (!sim_.CenaRig()) return;
    if (!sim_.Settled()) return;
    f_.estado.SimulacaoAtiva = false;
    f_.tmrAllSleep.SetEnabled(false);
    sim_.Stop();
    f_.placement.GiraBumper(-f_.estado.AnguloBumper);
    f_.venue.AtualizaCotas();
}

void RigPhysics::Encerra() {
    sim_.Stop();
    sim_.FreeScene();
}

} // namespace tavro
