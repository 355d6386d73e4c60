#include "form/MainForm.h"

#include "documents/ScalePictures.h"

#include <chrono>

namespace tavro {

MainForm::MainForm(Platform& p, TMSTimer::Clock clock)
    : platform(p), physics(ctl, estado, tmrAllSleep, coordenador, std::move(clock)) {
    bsAppMenu1.Add("bsAppMenuPage1", "Arquivos");
    bsAppMenu1.Add("bsAppMenuPage2", "Impressão");
    bsAppMenu1.Add("bsAppMenuPage3", "TAVRO 12 Series");
    bsAppMenu1.Add("bsAppMenu1Items3", "Sair");
    // The "Arquivos" page holds the project file's two commands.
    MenuItem& abrir = bsAppMenu1.Item(0).Add("bsAppMenuPageListBox2Items0", "Abrir");
    abrir.SetHint(" Abrir um arquivo com configurações do line");
    MenuItem& salvar = bsAppMenu1.Item(0).Add("bsAppMenuPageListBox2Items1", "Salvar");
    salvar.SetHint("Salvar as configurações atuais do line no arquivo");
    // The "Impressão" page holds one command.
    MenuItem& gerarPdf = bsAppMenu1.Item(1).Add("bsAppMenuPageListBox1Items1", "Gerar PDF");
    gerarPdf.SetHint("Gerar um arquivo PDF com a configuração atual do line");
    WireEvents();
}

MainForm::~MainForm() {
    FormDestroy();
}

void MainForm::WireEvents() {
    bsAppMenu1.Item(3).OnClick = [this](Control&) { bsAppMenu1Items3Click(); };
    // The sound-pressure map: button 2 toggles it, and every edit that
    // changes what it is built from takes it off through ApagaMapa.
    bsRibbon1.Button(2).OnClick = [this](Control&) {
        // The user's own click: a map put away is not drawn again for an
        // earlier edit, and one drawn now shows the design as it is (one
        // drawn while the rig swings is drawn again when it settles).
        mapaPendente_ = false;
        tmrMapa.SetEnabled(false);
        mapa.bsRibbon1Buttons2Click();
    };
    ApagaEscala = [this] { mapa.ApagaEscala(); };
    tmrMapa.OnTimer = [this](Control&) { RedesenhaMapaPendente(); };
    bsAppMenu1.Item(0).Item(0).OnClick = [this](Control&) {
        if (!Ocupado()) arquivos.bsAppMenuPageListBox2Items0Click();
    };
    // The menu takes the focus only for a moment, so an edit being typed in
    // is not left: what it holds is entered before the design is read.
    bsAppMenu1.Item(0).Item(1).OnClick = [this](Control&) {
        ConfirmaEdicaoEmUso();
        arquivos.bsAppMenuPageListBox2Items1Click();
    };
    bsAppMenu1.Item(1).Item(0).OnClick = [this](Control&) {
        ConfirmaEdicaoEmUso();
        relatorio.bsAppMenuPageListBox1Items1Click();
    };
    relatorio.hooks.EscondeLegendas = [this](ObjectStore& store) {
        legends.EscondeLegendasEm(store);
    };
    relatorio.hooks.AtualizaCotas = [this] { venue.AtualizaCotas(); };
    // The report draws the map on each view it pictures and places its scale.
    relatorio.hooks.DesenhaEscala = [this] {
        mapa.DesenhaEscala();
        // A prediction map is pictured fine, not as its first coarse pass.
        mapa.EsperaPrevisao();
    };
    relatorio.hooks.Previsao = [this]() -> std::optional<report::PaginaDaPrevisao> {
        if (mapa.Tipo() != TipoMapa::Previsao) return std::nullopt;
        report::PaginaDaPrevisao pagina;
        // The seats of the audience; a point clicked on the map is the
        // window's, not the design's.
        for (CurvaResposta& c : mapa.Respostas())
            if (pagina.curvas.size() < 3 && !(mapa.PontoClicado() && c.ponto == *mapa.PontoClicado()))
                pagina.curvas.push_back(std::move(c));
        pagina.nota = NotaPrevisao(mapa.previsao.Ar(), mapa.previsao.BandaEscolhida());
        return pagina;
    };
    relatorio.hooks.ApagaEscala = [this] { mapa.ApagaEscala(); };
    relatorio.hooks.ImagemEscala = [this] {
        return report::ImagemDaBarra(bsRibbon1.ActivePage() == 0 ? mapa.imgEscala1Top.Picture()
                                                                 : mapa.imgEscala2Top.Picture());
    };
    relatorio.hooks.FiguraRotulosEscala = [this] { return report::FiguraDosRotulos(MetafileEscala); };
    // Input and repaints get through between physics steps.
    physics.TimerFisica().ProcessMessages = [this] { platform.ProcessMessages(); };
    // A double click on a settings panel rolls it up or down.
    pnVistaLateral.OnDblClick = [this](Control&) {
        pnVistaLateral.SetRolledUp(!pnVistaLateral.RolledUp());
    };
    pnVistaSuperior.OnDblClick = [this](Control&) {
        pnVistaSuperior.SetRolledUp(!pnVistaSuperior.RolledUp());
    };
    // The automatic fit: the button opens the dialog, the dialog arms the
    // timer, the timer runs the fit.
    ctl.btnAutomatico.OnClick = [this](Control&) { ajuste.btnAutomaticoClick(); };
    ProgressDlg.OnShow = [this](Control&) { ajuste.ProgressDlgShow(); };
    tmrAtivaAutomatico.OnTimer = [this](Control&) { ajuste.tmrAtivaAutomaticoTimer(); };
    // The fit is the user's command; where it is not run inside the click,
    // its timer's end is the end of that command.
    tmrAtivaAutomatico.OnTimer.SetEncerraEdicao(true);
    // A coverage strategy: its menu opens the dialog, the dialog arms the
    // timer, the timer runs the search.
    DlgEstrategia.OnShow = [this](Control&) { estrategias.DialogoMostrado(); };
    tmrAtivaEstrategia.OnTimer = [this](Control&) { estrategias.tmrAtivaTimer(); };
    tmrAtivaEstrategia.OnTimer.SetEncerraEdicao(true);
    teclado.Desfazer = [this] { historico.Desfazer(); };
    teclado.Refazer = [this] { historico.Refazer(); };
}

void MainForm::FormCreate() {
    if (created_) return;
    created_ = true;
    // 1. Seed the random numbers (the view fit's small offset) from the clock.
    random_.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count() &
                                       0x7fffffff));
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
    // 9. Into the controls, and the side view built from it.
    ResetRig();
    // 10, 11. A first scene from the controls, the physics clock at zero.
    physics.CriaCena();
    physics.TimerFisica().Reset();
    // 12. Fit the side view.
    zoom.ZoomAuto();
    // 13. Hang the rig: when it settles the drawing turns by its angle.
    physics.ResetBumper();
    // 14. The height dimension at the lowest box.
    venue.AtualizaCotas();
    // 15. The plan view, from the same controls.
    vistaSuperior.AtualizaVistaSuperior();
    // Closing asks before it loses changes made from here on.
    arquivos.MarcaComoGravado();
    // Undo starts from the design the window opened with.
    historico.Inicia();
}

void MainForm::FormDestroy() {
    if (!created_ || destroyed_) return;
    destroyed_ = true;
    // A fit or a report in progress stops at its next wait and touches
    // nothing more.
    ajuste.Interrompe();
    estrategias.Interrompe();
    relatorio.Interrompe();
    // No prediction pass arrives for a map whose areas are about to go.
    mapa.previsao.Cancela();
    // The timer stops before the scene goes, so no tick finds it half freed;
    // whoever waits for the rig to settle stops waiting.
    physics.Encerra();
    estado.SimulacaoAtiva = false;
    tmrAllSleep.SetEnabled(false);
    tmrAtivaAutomatico.SetEnabled(false);
    tmrAtivaEstrategia.SetEnabled(false);
    tmrMapa.SetEnabled(false);
    mapaPendente_ = false;
    cd.cdDataModule2.Clear();
    cd.cdDataModule1.Clear();
}

void MainForm::MapaDesatualizado() {
    if (!estado.EscalaVisivel) return;
    // Kept up to date, the map is never taken off for an edit: a canvas
    // without it between two steps of a drag, and a view refitted each time
    // it goes and comes, would flicker.
    if (!mapa.ManterAtualizado()) {
        ApagaMapa();
        return;
    }
    RedesenhaMapaDepois();
}

void MainForm::RedesenhaMapaDepois() {
    if (!mapa.ManterAtualizado()) return;
    mapaPendente_ = true;
    tmrMapa.SetEnabled(true);
}

void MainForm::RedesenhaMapaPendente() {
    if (!mapaPendente_) {
        tmrMapa.SetEnabled(false);
        return;
    }
    // The rig still swings, or the fit or the report owns the canvas: the
    // timer looks again, and the map shows meanwhile as out of date.
    if (estado.SimulacaoAtiva || Ocupado() || ajuste.Ajustando()) {
        mapa.Esmaece();
        return;
    }
    mapaPendente_ = false;
    tmrMapa.SetEnabled(false);
    if (estado.EscalaVisivel)
        mapa.Redesenha();
    else
        mapa.DesenhaEscala();
}

void MainForm::RedesenhaMapaAoAssentar() {
    // Any map on the canvas now was drawn, or kept, while the rig swung: an
    // edit that starts the physics takes a map off or leaves it to be drawn
    // again, and a click meanwhile draws the rig as it hung at that moment.
    if (estado.EscalaVisivel) {
        mapaPendente_ = true;
        tmrMapa.SetEnabled(true);
    }
    RedesenhaMapaPendente();
}

void MainForm::bsAppMenu1Items3Click() {
    platform.CloseMainWindow();
}

void MainForm::RestauraEstadoDaVista() {
    DesignState& s = estado;
    s.SugeridaOculta = false;
    s.AtualOculta = false;
    s.CoberturaOculta = false;
    s.EscalaVisivel = false;
    s.LegendasVisiveis = false;
    physics.ClearStepFlags();
    s.MascaraSugerida = s.MascaraAtual = s.MascaraCobertura = 0xFFFF;
    s.MascaraSugeridaSalva = s.MascaraAtualSalva = s.MascaraCoberturaSalva = 0xFFFF;
    cd.cdDrawbox1.SetGridVisible(true);
    cd.cdDrawbox2.SetGridVisible(true);
    appearance.RestauraImagensRibbon();
}

void MainForm::ResetRig() {
    RestauraEstadoDaVista();
    rig.AplicaProjeto(ProjetoPadrao);
}

void MainForm::Reinicia(bool reset) {
    // A new mode or a reset discards every other setting of the design.
    TProjeto padrao;
    DesignState descartado;
    PreenchePadrao(padrao, ctl.rgFixacao.ItemIndex(), descartado);
    Aplica(padrao, reset ? MotivoAplicacao::Reinicio : MotivoAplicacao::ModoNovo);
}

void MainForm::Aplica(const TProjeto& projeto, MotivoAplicacao motivo) {
    if (const auto problemas = ValidaProjeto(projeto); !problemas.empty())
        throw RangeError("o projeto tem valores que o programa não aceita.\n" +
                         DescreveProblemas(problemas));
    const RetratoDoDesenho antes = Retrata();
    try {
        AplicaSemRetrato(projeto, motivo);
    } catch (...) {
        try {
            Restaura(antes);
        } catch (...) {
            // The first failure is the one the user needs to read.
        }
        throw;
    }
}

RetratoDoDesenho MainForm::Retrata() const {
    return {CapturaProjeto(),
            ProjetoPadrao,
            estado.AnguloAnteriorTAVRO1,
            estado.AnguloAnteriorTAVRO2,
            bsRibbon1.ActivePage(),
            ctl.PageControlAmbiente.ActiveIndex()};
}

void MainForm::Restaura(const RetratoDoDesenho& r) {
    AplicaSemRetrato(r.naTela, MotivoAplicacao::Historico);
    ProjetoPadrao = r.projeto;
    estado.AnguloAnteriorTAVRO1 = r.anguloAnterior1;
    estado.AnguloAnteriorTAVRO2 = r.anguloAnterior2;
    appearance.MostraPagina(r.pagina);
    ctl.PageControlAmbiente.SetActiveIndex(r.aba);
}

void MainForm::AplicaSemRetrato(const TProjeto& projeto, MotivoAplicacao motivo) {
    if (motivo == MotivoAplicacao::Reinicio || motivo == MotivoAplicacao::ModoNovo) {
        ApagaMapa();
        platform.SaveCursorPos();
        if (motivo == MotivoAplicacao::Reinicio) {
            appearance.MostraPagina(0);
            ctl.PageControlAmbiente.SetActiveIndex(0);
        }
        ProjetoPadrao = projeto;
        // The sets are centred again, as in a new window.
        estado.CentraConjuntos();
        ResetRig();
        physics.ResetBumper();
        // As at start-up, the plan view is built from the new design at once:
        // the sets are centred and their controls hold what a new window's
        // hold, not the positions of the design that was discarded.
        vistaSuperior.AtualizaVistaSuperior();
        platform.RestoreCursorPos();
        return;
    }

    const bool abertura = motivo == MotivoAplicacao::Abertura;
    ApagaMapa();
    coordenador.ParaFisica();
    if (abertura) {
        // The side view and the first zone in front; leaving the plan view
        // rebuilds it from the design still on screen.
        appearance.MostraPagina(0);
        ctl.PageControlAmbiente.SetActiveIndex(0);
    }
    ProjetoPadrao = projeto;
    // The plan view keeps the sets where the record has them instead of
    // centring them.
    estado.AnguloAnteriorTAVRO1 = projeto.AnguloTAVRO1;
    estado.AnguloAnteriorTAVRO2 = projeto.AnguloTAVRO2;
    if (abertura) RestauraEstadoDaVista();
    // Controls, side view, splays, counts and hole; then the physics hangs
    // the rig, and the zones go where the record has them (the side view's
    // build draws them where a new window has them).
    rig.AplicaProjeto(ProjetoPadrao);
    physics.ResetBumper();
    venue.PosicionaZonas();
    // A plan view in front shows the design now; otherwise it is rebuilt
    // when its page comes to the front.
    if (bsRibbon1.ActivePage() == 1) vistaSuperior.AtualizaVistaSuperior();
}

void MainForm::ConfirmaEdicaoEmUso() {
    ctl.ConfirmaTextoDigitado();
    // The air's fields are the window's, not the design's, but a figure half
    // typed there is entered the same way.
    for (NumericEdit* e : {&mapa.previsao.edtTemperatura, &mapa.previsao.edtUmidade})
        if (e->Digitando()) e->UserExit();
    platform.CommitFocusedEdit();
}

TProjeto MainForm::CapturaProjeto() const {
    return tavro::CapturaProjeto(ctl, estado, ProjetoPadrao.NomeProjeto);
}

int MainForm::Random(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(random_() % static_cast<unsigned>(n));
}

} // namespace tavro
