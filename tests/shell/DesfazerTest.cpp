// Undo and redo in a whole window: every kind of user edit is one step that
// Ctrl+Z takes back exactly and Ctrl+Y puts back exactly, and what is not
// part of the design (the view) stays as the user left it.

#include "support/FormFixture.h"
#include "support/PastaTemporaria.h"
#include "view/Teclado.h"

#include <functional>

namespace tavro::test {
namespace {

class Desfazer : public FormFixture {
protected:
    void SetUp() override { Assenta(); }

    HistoricoDaJanela& h() { return f().historico; }
    void CtrlZ() { f().teclado.FormKeyDown(tecla::kZ, true, false); }
    void CtrlY() { f().teclado.FormKeyDown(tecla::kY, true, false); }
    void CtrlShiftZ() { f().teclado.FormKeyDown(tecla::kZ, true, false, true); }

public:
    void Digita(NumericEdit& e, const std::string& texto) {
        e.UserSetText(texto);
        e.UserExit();
    }
    /// A drag through several values, let go at the last.
    void Arrasta(Slider& s, std::initializer_list<int> valores) {
        for (int v : valores) s.SetValue(v);
        s.UserRelease();
    }
};

struct Edicao {
    const char* nome;
    std::function<void(Desfazer&, MainForm&)> faz;
    /// What the design and window are before the edit, when not the defaults.
    std::function<void(MainForm&)> prepara = {};
    /// Whether the design before the edit loads back exactly as it was.
    bool exato = true;
};

// The design a new window shows after applying `p`: what undo must bring.
TProjeto NaJanelaNova(const TProjeto& p) {
    HeadlessForm nova;
    nova.form->Aplica(p, MotivoAplicacao::Historico);
    nova.Assenta();
    return nova.form->CapturaProjeto();
}

class CadaEdicao : public Desfazer, public ::testing::WithParamInterface<Edicao> {};

// Each edit is one step: undone, the design is the one before to the last
// field; redone, the one after; both with the physics run to rest again.
TEST_P(CadaEdicao, IsOneStepUndoneAndRedoneExactly) {
    if (GetParam().prepara) {
        GetParam().prepara(f());
        Assenta();
        h().Inicia();
    }
    const TProjeto antes = f().CapturaProjeto();
    GetParam().faz(*this, f());
    Assenta();
    const TProjeto depois = f().CapturaProjeto();
    ASSERT_NE(depois, antes) << "the edit changed nothing";
    EXPECT_EQ(h().Estados().Passos(), 1);
    EXPECT_TRUE(h().btnDesfazer.Enabled());
    EXPECT_FALSE(h().btnRefazer.Enabled());

    CtrlZ();
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), NaJanelaNova(antes));
    if (GetParam().exato) EXPECT_EQ(f().CapturaProjeto(), antes);
    EXPECT_FALSE(h().btnDesfazer.Enabled());
    EXPECT_TRUE(h().btnRefazer.Enabled());

    CtrlY();
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), NaJanelaNova(depois));
    CtrlZ();
    CtrlShiftZ(); // the other redo key
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), NaJanelaNova(depois));
    if (GetParam().exato) EXPECT_EQ(f().CapturaProjeto(), depois);
    // Applying the history recorded nothing of its own.
    EXPECT_EQ(h().Estados().Passos(), 1);
    EXPECT_TRUE(platform.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edicoes, CadaEdicao,
    ::testing::Values(
        // Fewer boxes drop the splays of the boxes removed: undo brings them back.
        Edicao{"MenosCaixas", [](Desfazer&, MainForm& m) { m.ctl.edtCaixas.UserSetText("4"); }},
        Edicao{"Abertura", [](Desfazer&, MainForm& m) { m.ctl.Angulo(3).UserSetValue(8); }},
        Edicao{"AlturaDigitada",
               [](Desfazer& t, MainForm& m) { t.Digita(m.ctl.edtAlturaRig, "8,4"); }},
        Edicao{"AlturaArrastada",
               [](Desfazer& t, MainForm& m) { t.Arrasta(m.ctl.sldAlturaRig, {5200, 6100, 7300}); }},
        Edicao{"Zona2", [](Desfazer&, MainForm& m) { m.ctl.gbAmbAtivo(2).SetChecked(true); }},
        Edicao{"Empilhado", [](Desfazer&, MainForm& m) { m.ctl.rgFixacao.SetItemIndex(1); }},
        Edicao{"Reset", [](Desfazer&, MainForm& m) { m.bsRibbon1.Button(0).Click(); },
               [](MainForm& m) {
                   m.ctl.Angulo(2).UserSetValue(6);
                   m.ctl.gbAmbAtivo(2).SetChecked(true);
               }},
        Edicao{"Automatico", [](Desfazer&, MainForm& m) { m.ctl.btnAutomatico.Click(); }},
        Edicao{"DoisConjuntos", [](Desfazer&, MainForm& m) { m.ctl.sldQtdTAVRO.UserSetValue(2); },
               [](MainForm& m) { m.bsRibbon1.SetActivePage(1); }},
        // The zone made narrower than where the set stands, then its far
        // end: the set came onto the narrower edge when the width was
        // entered, so both designs come back exactly.
        Edicao{"LarguraDaZona",
               [](Desfazer& t, MainForm& m) { t.Digita(m.ctl.edtLargFinAmb1, "-88"); },
               [](MainForm& m) {
                   m.ctl.edtLargIniAmb1.UserSetText("-12");
                   m.ctl.edtLargIniAmb1.UserExit();
               }},
        Edicao{"AnguloDoConjunto",
               [](Desfazer& t, MainForm& m) { t.Arrasta(*m.ctl.Set(1).sldAngulo, {-80, -70}); },
               [](MainForm& m) { m.bsRibbon1.SetActivePage(1); }}),
    [](const auto& i) { return std::string(i.param.nome); });

// A session of edits of every kind: undoing them all gives back the first
// design with the rig hanging at the same tilt; redoing them all, the last.
TEST_F(Desfazer, EveryStepBackToTheFirstDesignAndForwardToTheLast) {
    const std::vector<std::function<void()>> edicoes = {
        [&] { c().edtSubs.UserSetValue(0); },
        [&] { c().edtCaixas.UserSetText("12"); },
        [&] { c().Angulo(5).UserSetValue(4); },
        [&] { c().Angulo(11).UserSetValue(10); },
        [&] { c().edtFuro.UserSetValue(5); },
        [&] { Digita(c().edtAlturaRig, "9,5"); },
        [&] { c().gbAmbAtivo(2).SetChecked(true); },
        [&] { Digita(c().edtAlturaOuvinte, "1,7"); },
        [&] { f().bsRibbon1.SetActivePage(1); },
        [&] { c().sldQtdTAVRO.UserSetValue(2); },
        [&] { Arrasta(*c().Set(2).sldAngulo, {-100, -110}); },
        [&] { f().bsRibbon1.SetActivePage(0); },
        [&] { c().btnAutomatico.Click(); },
        [&] { c().Angulo(3).UserSetValue(2); },
        [&] { c().rgFixacao.SetItemIndex(1); },
        [&] { c().edtCaixas.UserSetText("6"); },
        [&] { f().bsRibbon1.Button(0).Click(); },
        [&] { c().rgFixacao.SetItemIndex(0); },
    };
    const TProjeto primeiro = f().CapturaProjeto();
    const double inclinacao = s().AnguloBumper;
    for (const auto& edita : edicoes) {
        edita();
        Assenta();
    }
    const TProjeto ultimo = f().CapturaProjeto();
    const double inclinacaoFinal = s().AnguloBumper;
    const int passos = h().Estados().Passos();
    EXPECT_GE(passos, 14); // page changes that move nothing are no step

    for (int i = 0; i < passos; ++i) CtrlZ();
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), primeiro);
    EXPECT_DOUBLE_EQ(s().AnguloBumper, inclinacao);
    EXPECT_FALSE(h().btnDesfazer.Enabled());

    for (int i = 0; i < passos; ++i) CtrlY();
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), ultimo);
    EXPECT_DOUBLE_EQ(s().AnguloBumper, inclinacaoFinal);
    EXPECT_FALSE(h().btnRefazer.Enabled());
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(Desfazer, AnEditThatChangesNothingIsNoStepAndANewEditDropsTheRedo) {
    c().Angulo(2).UserSetValue(0); // already 0
    Digita(c().edtAlturaRig, "5");
    f().bsRibbon1.Button(13).Click(); // a zoom is view, not design
    EXPECT_EQ(h().Estados().Passos(), 0);
    c().Angulo(2).UserSetValue(4);
    c().Angulo(3).UserSetValue(6);
    CtrlZ();
    EXPECT_TRUE(h().btnRefazer.Enabled());
    c().Angulo(4).UserSetValue(2);
    EXPECT_FALSE(h().btnRefazer.Enabled());
    CtrlY();
    EXPECT_EQ(c().Angulo(3).Value(), 0);
}

TEST_F(Desfazer, AKeyPressedWhileASliderIsHeldTakesTheDragBack) {
    Slider& s = *c().zone.at(1).sldComp;
    const int antes = s.Value();
    s.SetValue(antes + 4000);
    CtrlZ();
    EXPECT_EQ(s.Value(), antes);
    CtrlY();
    EXPECT_EQ(s.Value(), antes + 4000);
}

// Text typed into an edit and not yet left when undo or redo comes: it is
// taken first, as leaving the edit would take it (its handler brings it into
// range and redraws), and that is a step of its own. Undo then gives the
// design before the typing, redo what a user who typed it and moved on has.
struct Digitado {
    const char* nome;
    NumericEdit& (*edicao)(MainForm&);
    const char* texto;
    int pagina; // the ribbon page whose panel holds the edit
};

void PrintTo(const Digitado& d, std::ostream* os) {
    *os << d.nome;
}

class TextoDigitado : public ::testing::TestWithParam<Digitado> {};

TEST_P(TextoDigitado, IsTakenAsLeavingTheEditWouldBeforeUndoAndRedo) {
    const Digitado& d = GetParam();
    // A user who typed the same text and moved on.
    HeadlessForm deixou;
    deixou.form->bsRibbon1.SetActivePage(d.pagina);
    deixou.Assenta();
    NumericEdit& referencia = d.edicao(*deixou.form);
    referencia.UserSetText(d.texto);
    referencia.UserExit();
    deixou.Assenta();
    const TProjeto depois = deixou.form->CapturaProjeto();

    // Undo and redo from the keys, and from the buttons (which leave the
    // focus in the edit).
    for (const bool botoes : {false, true}) {
        SCOPED_TRACE(botoes ? "botões" : "teclas");
        HeadlessForm j;
        MainForm& m = *j.form;
        m.bsRibbon1.SetActivePage(d.pagina);
        j.Assenta();
        m.historico.Inicia();
        const TProjeto antes = m.CapturaProjeto();
        ASSERT_NE(depois, antes) << "typing the text and leaving changes nothing";
        NumericEdit& e = d.edicao(m);
        const std::string textoAntes = e.Text();

        e.UserSetText(d.texto);
        botoes ? m.historico.btnDesfazer.Click() : (void)m.teclado.FormKeyDown(tecla::kZ, true, false);
        j.Assenta();
        EXPECT_EQ(m.CapturaProjeto(), antes);
        EXPECT_EQ(e.Text(), textoAntes);

        botoes ? m.historico.btnRefazer.Click() : (void)m.teclado.FormKeyDown(tecla::kY, true, false);
        j.Assenta();
        EXPECT_EQ(m.CapturaProjeto(), depois);
        EXPECT_EQ(e.Text(), referencia.Text());
        EXPECT_EQ(m.historico.Estados().Passos(), 1);
        EXPECT_FALSE(m.historico.btnRefazer.Enabled());
        EXPECT_TRUE(j.platform.errors.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edicoes, TextoDigitado,
    ::testing::Values(
        // Past the longest venue: taken as 65 m, zones and lines with it.
        Digitado{"ComprimentoDemais", [](MainForm& m) -> NumericEdit& { return m.ctl.edtCompAmb(1); },
                 "70", 0},
        // Below what keeps the lowest box off the floor: raised to that.
        Digitado{"AlturaBaixaDemais", [](MainForm& m) -> NumericEdit& { return m.ctl.edtAlturaRig; },
                 "2,5", 0},
        Digitado{"AlturaNova", [](MainForm& m) -> NumericEdit& { return m.ctl.edtAlturaRig; },
                 "8,4", 0},
        // Within the edit's range, above the listener's limit.
        Digitado{"OuvinteAltoDemais",
                 [](MainForm& m) -> NumericEdit& { return m.ctl.edtAlturaOuvinte; }, "2,9", 0},
        // Set positions go in whole decimetres, angles in whole degrees.
        Digitado{"PosicaoDoConjunto",
                 [](MainForm& m) -> NumericEdit& { return *m.ctl.Set(1).edtPosicao; }, "2,53", 1},
        Digitado{"AnguloDoConjunto",
                 [](MainForm& m) -> NumericEdit& { return *m.ctl.Set(1).edtAngulo; }, "12,7", 1}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Desfazer, TypingAndDraggingAreOneStepTakenWhenTheyEnd) {
    NumericEdit& altura = c().edtAlturaRig;
    altura.UserSetText("7");
    altura.UserSetText("7,5");
    EXPECT_EQ(h().Estados().Passos(), 0) << "a step was taken while typing";
    altura.UserExit();
    EXPECT_EQ(h().Estados().Passos(), 1);

    Slider& s = c().sldAlturaRig;
    s.SetValue(9000);
    s.SetValue(9500);
    EXPECT_EQ(h().Estados().Passos(), 1) << "a step was taken while dragging";
    s.UserRelease();
    EXPECT_EQ(h().Estados().Passos(), 2);
    // The physics running to rest afterwards is no step.
    Assenta();
    EXPECT_EQ(h().Estados().Passos(), 2);
}

TEST_F(Desfazer, TheViewStaysAsTheUserLeftIt) {
    c().edtCaixas.UserSetText("6");
    Assenta();
    // View choices made after the edit: zoom, labels, a hidden line kind,
    // the grid, a rolled-up panel, the plan page in front.
    f().zoom.ZoomMais();
    f().bsRibbon1.Button(1).Click();
    f().bsRibbon1.Button(5).Click();
    f().cd.cdDrawbox1.SetGridVisible(false);
    f().pnVistaLateral.SetRolledUp(true);
    const double escala = f().cd.cdDrawbox1.Scale();
    const bool legendas = s().LegendasVisiveis, sugerida = s().SugeridaOculta;
    f().bsRibbon1.SetActivePage(1);

    CtrlZ();
    Assenta();
    EXPECT_EQ(c().edtCaixas.Value(), 10);
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 1);
    EXPECT_DOUBLE_EQ(f().cd.cdDrawbox1.Scale(), escala);
    EXPECT_EQ(s().LegendasVisiveis, legendas);
    EXPECT_EQ(s().SugeridaOculta, sugerida);
    EXPECT_FALSE(f().cd.cdDrawbox1.Grid().visible);
    EXPECT_TRUE(f().pnVistaLateral.RolledUp());
}

TEST_F(Desfazer, AnUndoTakesTheMapOff) {
    f().bsRibbon1.Button(2).Click();
    ASSERT_TRUE(s().EscalaVisivel);
    // Kept up to date (as a new window starts), the map stays through a
    // design edit; the undo of the edit takes it off.
    c().Angulo(4).UserSetValue(4);
    ASSERT_TRUE(s().EscalaVisivel);
    CtrlZ();
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_EQ(c().Angulo(4).Value(), 0);
}

TEST_F(Desfazer, OpeningAFileStartsANewHistoryAndUndoFollowsTheUnsavedMark) {
    PastaTemporaria pasta;
    c().edtCaixas.UserSetText("8");
    ASSERT_EQ(h().Estados().Passos(), 1);
    EXPECT_EQ(h().lblModificado.Caption(), "*");

    // Saved: the mark goes; an edit brings it; undoing to the saved design
    // takes it away again.
    platform.answers.push_back("Sala");
    platform.saveAnswers.push_back(pasta.Arquivo("sala.tvp"));
    f().bsAppMenu1.Item(0).Item(1).Click();
    EXPECT_EQ(h().lblModificado.Caption(), "");
    EXPECT_EQ(h().Estados().Passos(), 1) << "naming the project is no step";
    c().Angulo(2).UserSetValue(4);
    EXPECT_EQ(h().lblModificado.Caption(), "*");
    CtrlZ();
    EXPECT_EQ(h().lblModificado.Caption(), "");
    EXPECT_FALSE(f().arquivos.Modificado());
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Sala") << "undo keeps the project's name";

    platform.openAnswers.push_back(pasta.Arquivo("sala.tvp"));
    f().bsAppMenu1.Item(0).Item(0).Click();
    EXPECT_FALSE(h().btnDesfazer.Enabled());
    EXPECT_FALSE(h().btnRefazer.Enabled());
    CtrlZ();
    EXPECT_EQ(c().edtCaixas.Value(), 8);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(Desfazer, KeepsTheLast200Steps) {
    for (int i = 0; i < 230; ++i) c().Angulo(2).UserSetValue(i % 2 == 0 ? 2 : 4);
    int passos = 0;
    while (h().btnDesfazer.Enabled()) {
        CtrlZ();
        ++passos;
    }
    EXPECT_EQ(passos, HistoricoDeProjeto::kMaxPassos);
    // The oldest state kept is the one after the 30th edit (i = 29, odd).
    EXPECT_EQ(c().Angulo(2).Value(), 4);
}

TEST_F(Desfazer, NothingHappensDuringTheAutomaticFitOrWithNothingToUndo) {
    const TProjeto antes = f().CapturaProjeto();
    CtrlZ();
    CtrlY();
    EXPECT_EQ(f().CapturaProjeto(), antes);
    // A key pressed while the fit's dialog is up reaches nothing.
    c().Angulo(2).UserSetValue(4);
    bool tentou = false;
    platform.aoPausar = [&] {
        tentou = true;
        CtrlZ();
    };
    c().btnAutomatico.Click();
    EXPECT_TRUE(tentou);
    EXPECT_EQ(h().Estados().Passos(), 2);
    EXPECT_TRUE(platform.errors.empty());
}

} // namespace
} // namespace tavro::test
