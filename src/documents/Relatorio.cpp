#include "documents/Relatorio.h"
#include "shell/MarcaDeEscopo.h"

#include "documents/ReportCanvas.h"
#include "documents/ReportData.h"
#include "documents/ReportPage5.h"
#include "documents/ReportPages.h"
#include "documents/ReportViewPages.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SideViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/Platform.h"
#include "shell/Projeto.h"
#include "shell/Utf8.h"

#include <exception>

namespace tavro {

namespace {

bool SoBrancos(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

Relatorio::Relatorio(const ReportWindow& window) : w_(window) {}

void Relatorio::PedeNome() {
    std::string& nome = w_.projeto.NomeProjeto;
    if (!SoBrancos(nome)) return;
    const auto resposta =
        w_.platform.InputQuery("Projeto", "Digite o nome e o local do projeto:", "");
    if (resposta) nome = PrimeirosCaracteres(*resposta, kNomeProjetoMax);
}

report::Document Relatorio::Compoe() {
    report::Document doc;
    report::ReportCanvas canvas(doc);
    // The report describes the design as it would be saved, with the rig as
    // it settled: the record, not the controls it is read from.
    const TProjeto projeto = CapturaProjeto(w_.ctl, w_.estado, w_.projeto.NomeProjeto);
    const report::LinhasDados dados = report::MontaLinhasDados(projeto);

    canvas.NewPage(report::Orientation::Portrait);
    canvas.SetPen(report::PenState{kBlack, 2, false});
    canvas.SetBrushColor(kWhite);
    canvas.SetFont(report::FontState{"Verdana", 10, false, kBlack});
    report::DesenhaPagina1(canvas);

    report::EsquemaRig rig;
    rig.fixacao = projeto.Fixacao;
    rig.anguloBumper = w_.estado.AnguloBumper;
    rig.furo = projeto.Furo;
    rig.subs = projeto.QtdSubs;
    rig.caixas = projeto.QtdCaixas;
    for (int k = 1; k <= kMaxCaixas; ++k)
        rig.angulos[k] = static_cast<int>(projeto.AngulosCaixas[k - 1]);
    rig.conjuntos = projeto.QtdTAVRO;
    rig.nome = projeto.NomeProjeto;
    canvas.NewPage(report::Orientation::Portrait);
    report::DesenhaPagina2(canvas, rig, dados);

    report::ReportViewPages vistas(w_, hooks, [this] { DeixaAJanelaAgir(); });
    for (int v = 0; v <= 1; ++v) {
        const report::FotosVista fotos = vistas.TiraFotos(v, projeto);
        // Showing the plan view rebuilds its sets from the controls: the
        // record is taken again.
        const TProjeto agora = CapturaProjeto(w_.ctl, w_.estado, w_.projeto.NomeProjeto);
        report::ReportViewPages::DesenhaPagina(canvas, v, fotos, report::MontaLinhasDados(agora),
                                               agora.QtdTAVRO);
    }
    if (hooks.Previsao)
        if (const std::optional<report::PaginaDaPrevisao> previsao = hooks.Previsao())
            report::DesenhaPagina5(canvas, *previsao);
    return doc;
}

void Relatorio::DeixaAJanelaAgir() {
    w_.platform.ProcessMessages();
    if (interrompido_) throw Interrompido{};
}

void Relatorio::Restaura(const Estado& e) {
    w_.ribbon.SetActivePage(e.pagina);
    w_.pnVistaLateral.SetRolledUp(e.lateralRecolhido);
    w_.pnVistaSuperior.SetRolledUp(e.superiorRecolhido);
    // The report drew a map in each view and the page and panel changes took
    // it off again, unless nothing changed back. The user gets the map back
    // as it was: a shown map is always that of the view in front, the one
    // the window shows again now. Before the labels, which drawing the map
    // may show.
    if (w_.estado.EscalaVisivel != e.mapa) {
        if (e.mapa && hooks.DesenhaEscala)
            hooks.DesenhaEscala();
        else if (!e.mapa && hooks.ApagaEscala)
            hooks.ApagaEscala();
    }
    if (!w_.estado.LegendasVisiveis) {
        if (hooks.EscondeLegendas) hooks.EscondeLegendas(w_.cd.cdDataModule1);
        w_.cd.cdDrawbox1.Repaint();
        if (DimensionLineObject* cota = w_.obj.LinhaCotaRig.Get())
            cota->SetVisible(w_.estado.LegendasVisiveis);
        if (hooks.AtualizaCotas) hooks.AtualizaCotas();
    }
}

void Relatorio::bsAppMenuPageListBox1Items1Click() {
    if (emAndamento_) return;
    // The file first: a report that is not going to be written needs no
    // name, and a cancel leaves the design exactly as it was.
    const auto arquivo = w_.platform.SaveFileName(kTituloDialogo, kFiltroDialogo, kExtensao);
    if (!arquivo) return;
    PedeNome();
    // A notice of an earlier report must not stand for this one.
    lblPdfGravado.SetHint("");
    lblPdfGravado.SetCaption("");
    if (!Gera(*arquivo)) return;
    // Where the file went, whether or not a viewer shows it: a desktop
    // without a PDF viewer leaves the user nothing else to go by.
    const bool aberto = w_.platform.OpenDocument(*arquivo);
    lblPdfGravado.SetHint(*arquivo);
    lblPdfGravado.SetCaption(std::string(kPdfGravado) + *arquivo +
                             (aberto ? "" : std::string(" ") + kSemVisualizador));
}

bool Relatorio::Gera(const std::string& arquivo) {
    if (emAndamento_) return false;
    const Estado antes{w_.ribbon.ActivePage(), w_.pnVistaLateral.RolledUp(),
                       w_.pnVistaSuperior.RolledUp(), w_.estado.EscalaVisivel};
    const MarcaDeEscopo andamento(emAndamento_);

    report::Document doc;
    try {
        doc = Compoe();
    } catch (const Interrompido&) {
        // The window that closed under the report is gone: nothing is put
        // back into it and nothing is written.
        return false;
    } catch (...) {
        // The window goes back as it was before the error is shown; a second
        // failure on the way back must not hide the first.
        try {
            Restaura(antes);
        } catch (...) {
        }
        throw;
    }
    Restaura(antes);
    try {
        DeixaAJanelaAgir();
    } catch (const Interrompido&) {
        return false;
    }
    w_.platform.WritePdf(doc, arquivo);
    return true;
}

} // namespace tavro
