#include "shell/UMain.h"

#include <chrono>

namespace tavro {

MainForm::MainForm(Platform& p) : platform(p) {
    bsAppMenu1.Add("bsAppMenuPage1", "Arquivos");
    bsAppMenu1.Add("bsAppMenuPage2", "Impressão");
    bsAppMenu1.Add("bsAppMenuPage3", "TAVRO 12 Series");
    bsAppMenu1.Add("bsAppMenu1Items3", "Sair");
    WireEvents();
}

MainForm::~MainForm() { FormDestroy(); }

void MainForm::WireEvents() {
    bsAppMenu1.Item(3).OnClick = [this](Control&) { bsAppMenu1Items3Click(); };
    // A double click on a settings panel rolls it up or down.
    pnVistaLateral.OnDblClick = [this](Control&) {
        pnVistaLateral.SetRolledUp(!pnVistaLateral.RolledUp());
    };
    pnVistaSuperior.OnDblClick = [this](Control&) {
        pnVistaSuperior.SetRolledUp(!pnVistaSuperior.RolledUp());
    };
}

void MainForm::FormCreate() {
    if (created_) return;
    created_ = true;
    // 1. Seed the random numbers (the view fit's small offset) from the clock.
    random_.seed(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    // 3. Side view in front.
    bsRibbon1.SetActivePage(0);
    // 5. Button 8 drops down the per-box visibility menu.
    bsRibbon1.Button(8).SetDropDownMenu(&visibilidadePopup);
    bsRibbon1.Button(8).SetHint("Visibilidade das linhas");
    // 7. Nothing is being loaded, built, simulated or fitted yet.
    estado.AjusteEmCurso = false;
    estado.CriandoRig = false;
    estado.Carregando = false;
    estado.SimulacaoAtiva = false;
    // 8. The default design, flown.
    PreenchePadrao(ProjetoPadrao, kFixacaoFlown, estado);
    // 9. Push it into the controls.
    estado.Carregando = true;
    CarregaAmbienteEConjuntos(ProjetoPadrao, ctl);
    CarregaFixacao(ProjetoPadrao, ctl, estado);
    estado.Carregando = false;
}

void MainForm::FormDestroy() {
    if (!created_ || destroyed_) return;
    destroyed_ = true;
    tmrAllSleep.SetEnabled(false);
    tmrAtivaAutomatico.SetEnabled(false);
}

void MainForm::bsAppMenu1Items3Click() { platform.CloseMainWindow(); }

int MainForm::Random(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(random_() % static_cast<unsigned>(n));
}

} // namespace tavro
