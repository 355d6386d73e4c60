/*
 * Checks "Gerar PDF" as a random action in two calls on the same window. GeraRelatorio notes the
 * state the report must leave alone, queues the fake platform's answers to the name prompt and the
 * save dialog, and clicks the menu command. VerificaRelatorio then compares the window and the
 * captured design with that note. It also checks that exactly one more document was written, with
 * its page orientations, and that the name was asked for exactly when the name was blank.
 * Differences of a few ulps in the design's values are forgiven.
 */
#include "RandomReport.h"

#include "RandomActions.h"
#include "drawing/Rotulos.h"
#include "shell/Menus.h"
#include "support/Printers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tavro::test {

namespace {

// Maps each label object's id to its visibility, found by class name, so the snapshot before the
// report and the check after it can be matched id by id.
std::map<std::uint64_t, bool> Rotulos(ObjectStore& store) {
    std::map<std::uint64_t, bool> r;
    store.ForEach([&](const DrawObject& o) {
        if (o.ClassName() == kClasseRotulo) r[o.Id().value] = o.Visible();
    });
    return r;
}

// Values a file carried with digits past what any control shows (a changed
// byte) may come back from a view rounded by a few ulps; that is no change the
// user could see or mean.
void IgnoraUlps(TProjeto& esperado, const TProjeto& depois) {
    auto perto = [](double& e, double d) {
        // The tolerance is relative, with a floor of 1.0: for d = 2.5 it is 1e-9, and for d = 8000
        // it is 8e-6. A close value is copied into the expected record, so the whole-record
        // comparison below no longer sees it.
        if (std::fabs(e - d) <= 1e-9 * std::max(1.0, std::fabs(d))) e = d;
    };
    for (double TProjeto::*campo :
         {&TProjeto::CompAmb1, &TProjeto::DistAmb1, &TProjeto::AltIniAmb1, &TProjeto::AltFinAmb1,
          &TProjeto::LargIniAmb1, &TProjeto::LargFinAmb1, &TProjeto::CompAmb2, &TProjeto::DistAmb2,
          &TProjeto::AltIniAmb2, &TProjeto::AltFinAmb2, &TProjeto::CompAmb3, &TProjeto::DistAmb3,
          &TProjeto::AltIniAmb3, &TProjeto::AltFinAmb3, &TProjeto::AlturaOuvinte,
          &TProjeto::AnguloTAVRO1, &TProjeto::PosicaoTAVRO1, &TProjeto::AnguloTAVRO2,
          &TProjeto::PosicaoTAVRO2})
        perto(esperado.*campo, depois.*campo);
    for (std::size_t k = 0; k < esperado.AngulosCaixas.size(); ++k)
        perto(esperado.AngulosCaixas[k], depois.AngulosCaixas[k]);
}

// An empty string has no non-blank character either, so an empty project name also counts as blank
// and makes the report ask for a name.
bool SoBrancos(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

AntesDoRelatorio GeraRelatorio(HeadlessForm& janela, const Acao& a) {
    MainForm& m = *janela.form;
    FakePlatform& p = janela.platform;
    AntesDoRelatorio antes;
    antes.pagina = m.bsRibbon1.ActivePage();
    antes.lateral = m.pnVistaLateral.RolledUp();
    antes.superior = m.pnVistaSuperior.RolledUp();
    antes.legendas = m.estado.LegendasVisiveis;
    antes.mapa = m.estado.EscalaVisivel;
    antes.previsao = m.mapa.Tipo() == TipoMapa::Previsao;
    antes.projeto = m.CapturaProjeto();
    antes.pergunta = SoBrancos(m.ProjetoPadrao.NomeProjeto);
    // With a blank name and the text "X", the report should leave "X". With a blank name and empty
    // text, the prompt is cancelled and the blank name stays.
    antes.nome = antes.pergunta && !a.texto.empty() ? a.texto : m.ProjetoPadrao.NomeProjeto;
    antes.recentra = m.estado.AnguloAnteriorTAVRO1 == -90 || m.estado.AnguloAnteriorTAVRO2 == -90;
    antes.rotulos = Rotulos(m.cd.cdDataModule1);
    // The check expects exactly this count plus one written documents.
    antes.escritos = p.written.size();

    p.answers.clear();
    // One answer is queued for the name prompt; nullopt stands for cancelling it. The check reads
    // "answer consumed" as "prompt shown".
    if (a.texto.empty())
        p.answers.push_back(std::nullopt);
    else
        p.answers.push_back(a.texto);
    // The save dialog gets a fixed path; the document itself stays in p.written.
    p.saveAnswers = {"/tmp/relatorio-aleatorio.pdf"};
    m.bsAppMenu1.Item(1).Item(0).Click();
    return antes;
}

void VerificaRelatorio(HeadlessForm& janela, const AntesDoRelatorio& antes,
                       std::vector<std::string>& falhas) {
    MainForm& m = *janela.form;
    FakePlatform& p = janela.platform;
    auto falha = [&](const std::string& t) { falhas.push_back("relatório: " + t); };

    // Any count other than one more, none or several, fails here and skips the page check.
    if (p.written.size() != antes.escritos + 1) {
        falha("nenhum documento escrito");
    } else {
        const report::Document& doc = p.written.back().document;
        using report::Orientation;
        std::vector<Orientation> esperadas{Orientation::Portrait, Orientation::Portrait,
                                           Orientation::Landscape, Orientation::Landscape};
        // A prediction map adds a fifth page, also in landscape.
        if (antes.previsao) esperadas.push_back(Orientation::Landscape);
        std::vector<Orientation> paginas;
        for (const report::Page& pg : doc.pages)
            paginas.push_back(pg.orientation);
        if (paginas != esperadas)
            falha(std::to_string(doc.pages.size()) + " páginas, não retrato, retrato, paisagem, "
                                                     "paisagem" +
                  (antes.previsao ? std::string(", paisagem") : std::string()));
        // Only the last document is worth keeping; a long run writes many.
        p.written.erase(p.written.begin(), p.written.end() - 1);
    }
    // The single queued answer is gone exactly when the prompt ran, so a leftover answer means no
    // prompt, and a missing one means an unexpected prompt.
    if (p.answers.empty() != antes.pergunta)
        falha(antes.pergunta ? "o nome não foi perguntado" : "o nome foi perguntado sem razão");
    p.answers.clear();

    if (m.bsRibbon1.ActivePage() != antes.pagina) falha("a página mudou");
    if (m.pnVistaLateral.RolledUp() != antes.lateral) falha("o painel da vista lateral mudou");
    if (m.pnVistaSuperior.RolledUp() != antes.superior) falha("o painel da vista superior mudou");
    if (m.estado.EscalaVisivel != antes.mapa)
        falha(antes.mapa ? "o mapa mostrado sumiu" : "o mapa do relatório ficou na tela");
    if (m.estado.LegendasVisiveis != antes.legendas) falha("a chave dos rótulos mudou");
    // Labels switched off are hidden again; switched on, as they were.
    for (const auto& [id, visivel] : Rotulos(m.cd.cdDataModule1)) {
        const auto it = antes.rotulos.find(id);
        // Expected visibility: the label's earlier visibility when labels were switched on. A
        // label that is new, or any label when labels were off, is expected hidden.
        const bool esperado = antes.legendas && it != antes.rotulos.end() ? it->second : false;
        if (visivel != esperado) {
            falha(std::string("rótulo da vista lateral ") + (visivel ? "mostrado" : "escondido"));
            // Only the first mismatched label is reported, to keep one message per run.
            break;
        }
    }
    if (const DimensionLineObject* cota = m.obj.LinhaCotaRig.Get();
        cota && !antes.legendas && cota->Visible())
        falha("cota da altura mostrada com os rótulos desligados");

    TProjeto esperado = antes.projeto;
    esperado.NomeProjeto = antes.nome;
    const TProjeto depois = m.CapturaProjeto();
    // A pending centring may legitimately move both sets, so their current positions are taken as
    // expected.
    if (antes.recentra) {
        esperado.PosicaoTAVRO1 = depois.PosicaoTAVRO1;
        esperado.PosicaoTAVRO2 = depois.PosicaoTAVRO2;
    }
    IgnoraUlps(esperado, depois);
    if (!(depois == esperado)) {
        std::ostringstream o;
        // Seventeen digits show a difference that survived the ulp tolerance even when it is far
        // past the shown digits.
        o.precision(17);
        o << "o projeto mudou: ";
        PrintTo(esperado, &o);
        o << " -> ";
        PrintTo(depois, &o);
        falha(o.str());
    }
}

} // namespace tavro::test
