#include "documents/ProjectFile.h"
#include "documents/ReportFixture.h"
#include "drawing/SceneLookup.h"
#include "base/Errors.h"
#include "support/CommandQuery.h"
#include "support/PastaTemporaria.h"

#include <gtest/gtest.h>
#include <string>

namespace tavro::test {
namespace {

using report::Orientation;

class ReportCommand : public ReportFixture {
protected:
    void Gera() { f().relatorio.bsAppMenuPageListBox1Items1Click(); }

    struct Janela {
        int pagina;
        bool lateral;
        bool superior;
        friend bool operator==(const Janela&, const Janela&) = default;
    };
    Janela Atual() {
        return {f().bsRibbon1.ActivePage(), f().pnVistaLateral.RolledUp(),
                f().pnVistaSuperior.RolledUp()};
    }
    void Poe(const Janela& j) {
        f().bsRibbon1.SetActivePage(j.pagina);
        f().pnVistaLateral.SetRolledUp(j.lateral);
        f().pnVistaSuperior.SetRolledUp(j.superior);
    }
    static std::size_t Caracteres(const std::string& s) {
        std::size_t n = 0;
        for (unsigned char ch : s)
            n += (ch & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }
};

TEST_F(ReportCommand, TheMenuWritesFourA4PagesAndOpensTheFile) {
    platform.answers.push_back("Ginásio Central");
    platform.saveAnswers.push_back("/tmp/projeto.pdf");
    f().bsAppMenu1.Item(1).Item(0).Click();

    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].title, "Salvar PDF");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Arquivos PDF|*.PDF");
    EXPECT_EQ(platform.saveDialogs[0].extension, "pdf");
    ASSERT_EQ(platform.written.size(), 1u);
    EXPECT_EQ(platform.written[0].path, "/tmp/projeto.pdf");
    const report::Document& doc = platform.written[0].document;
    ASSERT_EQ(doc.pages.size(), 4u);
    EXPECT_EQ(doc.pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(doc.pages[1].orientation, Orientation::Portrait);
    EXPECT_EQ(doc.pages[2].orientation, Orientation::Landscape);
    EXPECT_EQ(doc.pages[3].orientation, Orientation::Landscape);
    EXPECT_EQ(report::test::OneText(doc.pages[1], "PROJETO: Ginásio Central").y, 155);
    EXPECT_EQ(report::test::FormattedAt(doc.pages[2], 100, 660), "Comprimento total: <b>15m </b>");
    // A new window's set 1 stands centred at 5 m, set 2 (not shown) at the
    // default record's 0: 10 - (5 + 0 + 0,62).
    EXPECT_EQ(report::test::FormattedAt(doc.pages[3], 100, 720),
              "Distância entre lines: <b>4,38m </b>");
    EXPECT_EQ(platform.opened, (std::vector<std::string>{"/tmp/projeto.pdf"}));
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Ginásio Central");
}

// A project opened and reported at once: the distance between the sets
// reads the positions the file holds. A shown set stands no nearer than
// 0,42 m to the edge (its slider's minimum); set 2, not shown with one set,
// keeps the file's value.
TEST_F(ReportCommand, TheDistanceBetweenTheSetsReadsTheOpenedPositions) {
    struct Caso {
        int conjuntos;
        double p1, p2;
        const char* texto;
    };
    const Caso casos[] = {
        // The default record: 10 - (0,42 + 0 + 0,62).
        {1, 0.0, 0.0, "Distância entre lines: <b>8,96m </b>"},
        {1, 3.0, 0.1, "Distância entre lines: <b>6,28m </b>"},
        {2, 2.0, 2.0, "Distância entre lines: <b>5,38m </b>"},
        {2, 2.0, 0.1, "Distância entre lines: <b>6,96m </b>"},
    };
    PastaTemporaria pasta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.conjuntos << " " << caso.p1 << " " << caso.p2);
        TProjeto p;
        DesignState e;
        PreenchePadrao(p, kFixacaoFlown, e);
        p.NomeProjeto = "Sala";
        p.QtdTAVRO = static_cast<int16_t>(caso.conjuntos);
        p.PosicaoTAVRO1 = caso.p1;
        p.PosicaoTAVRO2 = caso.p2;
        RegistroProjeto r{};
        GravaCampos(p, r);
        const std::string arquivo = pasta.Arquivo("sala.tvp");
        EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));

        HeadlessForm j;
        j.platform.openAnswers.push_back(arquivo);
        j.form->bsAppMenu1.Item(0).Item(0).Click();
        ASSERT_TRUE(j.platform.errors.empty()) << j.platform.errors.front();
        j.Assenta();
        j.platform.saveAnswers.push_back(pasta.Arquivo("sala.pdf"));
        j.form->bsAppMenu1.Item(1).Item(0).Click();
        ASSERT_EQ(j.platform.written.size(), 1u);
        EXPECT_EQ(report::test::FormattedAt(j.platform.written[0].document.pages[3], 100, 720),
                  std::string(caso.texto));
    }
}

// "Gerar PDF" while a height is still being typed: it is entered first, so
// the report shows the rig at the height it is drawn at.
TEST_F(ReportCommand, AHeightBeingTypedIsEnteredBeforeTheReportReadsIt) {
    c().edtAlturaRig.UserSetText("8,4");
    platform.answers.push_back("Sala");
    platform.saveAnswers.push_back("/tmp/sala.pdf");
    f().bsAppMenu1.Item(1).Item(0).Click();
    ASSERT_EQ(platform.written.size(), 1u);
    EXPECT_EQ(s().AlturaRigMm, 8400);
    EXPECT_EQ(c().edtAlturaRig.Text(), "8,40");
    EXPECT_EQ(report::test::FormattedAt(platform.written[0].document.pages[2], 800, 720),
              std::string("Altura do bumper: <b>8,4m </b>"));
}

TEST_F(ReportCommand, TheNameIsAskedOnlyWhenThereIsNone) {
    struct Case {
        std::string antes;
        std::optional<std::string> resposta;
        std::string depois;
        bool pergunta;
    };
    const std::string longo = std::string(140, 'a') + "çãoéíóúâêô" + "resto cortado";
    const Case cases[] = {
        {"", "Sala 1", "Sala 1", true},
        {"   ", "Sala 2", "Sala 2", true},
        {"Palco", "não usada", "Palco", false},
        {"", std::nullopt, "", true},
        // Cut at 150 characters, never inside one.
        {"", longo, std::string(140, 'a') + "çãoéíóúâêô", true},
    };
    for (const Case& c : cases) {
        f().ProjetoPadrao.NomeProjeto = c.antes;
        platform.answers = {c.resposta};
        platform.saveAnswers = {"/tmp/x.pdf"};
        platform.written.clear();
        Gera();
        EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, c.depois) << c.antes;
        EXPECT_EQ(platform.answers.empty(), c.pergunta) << c.antes;
        // A cancelled prompt still makes the report.
        EXPECT_EQ(platform.written.size(), 1u) << c.antes;
    }
    EXPECT_EQ(Caracteres(std::string(140, 'a') + "çãoéíóúâêô"), 150u);
}

// The name is asked only once the report is going to be written: a cancelled
// file dialog asks nothing, and no name typed for a report that was never
// made turns up in a later one (or in the file, or as a change to save).
TEST_F(ReportCommand, CancellingTheFileDialogChangesNothing) {
    Poe({1, false, true});
    f().arquivos.MarcaComoGravado();
    platform.answers.push_back("Arena");
    Gera();
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "");
    EXPECT_EQ(platform.answers.size(), 1u) << "the name was asked";
    EXPECT_FALSE(f().arquivos.Modificado());
    EXPECT_TRUE(platform.written.empty());
    EXPECT_TRUE(platform.opened.empty());
    EXPECT_EQ(Atual(), (Janela{1, false, true}));
}

// The window closes while the report lets it handle its messages (between
// the views, or just before the file is written): the report stops there,
// touches the destroyed form no more and writes nothing.
TEST_F(ReportCommand, AWindowClosedUnderTheReportEndsItWithNothingWritten) {
    for (int pausa = 1; pausa <= 3; ++pausa) {
        SCOPED_TRACE(pausa);
        HeadlessForm j;
        j.Assenta();
        j.form->ProjetoPadrao.NomeProjeto = "Sala";
        int pausas = 0;
        j.platform.laco = [&] {
            if (++pausas == pausa) j.form->FormDestroy();
        };
        j.platform.saveAnswers.push_back("/tmp/fechada.pdf");
        j.form->bsAppMenu1.Item(1).Item(0).Click();
        EXPECT_GE(pausas, pausa) << "the report never let the window act there";
        EXPECT_TRUE(j.platform.written.empty());
        EXPECT_TRUE(j.platform.opened.empty());
        EXPECT_TRUE(j.platform.errors.empty()) << j.platform.errors.front();
        EXPECT_FALSE(j.form->relatorio.EmAndamento());
        EXPECT_TRUE(j.form->relatorio.lblPdfGravado.Caption().empty());
    }
}

TEST_F(ReportCommand, PageAndPanelsEndAsTheyWere) {
    const Janela casos[] = {
        {0, false, false}, {1, false, false}, {0, true, false}, {1, true, true}, {0, false, true}};
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    for (const Janela& j : casos) {
        Poe(j);
        platform.saveAnswers = {"/tmp/x.pdf"};
        Gera();
        EXPECT_EQ(Atual(), j) << j.pagina << j.lateral << j.superior;
    }
    EXPECT_EQ(platform.written.size(), 5u);
}

TEST_F(ReportCommand, TheMapEndsShownOrNotAsItWas) {
    struct Caso {
        Janela janela;
        bool mapa;
    };
    // The plan page in front with both panels up is the case where the
    // report's own restore changes nothing and would leave its map behind.
    const Caso casos[] = {{{0, false, false}, false}, {{0, false, false}, true},
                          {{1, true, true}, false},   {{1, true, true}, true},
                          {{0, true, false}, true},   {{1, false, true}, true}};
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    for (const Caso& c : casos) {
        Poe(c.janela);
        if (s().EscalaVisivel != c.mapa) f().bsRibbon1.Button(2).Click();
        ASSERT_EQ(s().EscalaVisivel, c.mapa);
        platform.saveAnswers = {"/tmp/x.pdf"};
        Gera();
        const std::string n =
            std::to_string(c.janela.pagina) + (c.mapa ? " com mapa" : " sem mapa");
        EXPECT_EQ(Atual(), c.janela) << n;
        EXPECT_EQ(s().EscalaVisivel, c.mapa) << n;
        EXPECT_EQ(f().bsRibbon1.Button(2).ImageIndex(), c.mapa ? 10 : 2) << n;
        // The map is in the view in front, and only there.
        ObjectStore& frente = c.janela.pagina == 0 ? side() : plan();
        ObjectStore& atras = c.janela.pagina == 0 ? plan() : side();
        EXPECT_EQ(FindPolygon(frente, "gradiente_1") != nullptr, c.mapa) << n;
        EXPECT_EQ(FindPolygon(atras, "gradiente_1"), nullptr) << n;
        EXPECT_TRUE(platform.errors.empty()) << n;
    }
    EXPECT_EQ(platform.written.size(), std::size(casos));
}

TEST_F(ReportCommand, AFileThatCannotBeWrittenIsReportedAfterTheWindowIsBack) {
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    Poe({0, false, false});
    platform.saveAnswers = {"/sem/pasta/x.pdf"};
    platform.writeError = "Não foi possível gravar o arquivo PDF";
    EXPECT_THROW(Gera(), FileError);
    EXPECT_EQ(Atual(), (Janela{0, false, false}));
    EXPECT_TRUE(platform.opened.empty());
    EXPECT_FALSE(f().relatorio.EmAndamento());
}

TEST_F(ReportCommand, TheNoticeNamesTheFileWrittenUntilAnotherReportIsMade) {
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    Label& aviso = f().relatorio.lblPdfGravado;
    EXPECT_EQ(aviso.Caption(), "");
    platform.saveAnswers = {"/tmp/primeiro.pdf"};
    Gera();
    EXPECT_EQ(aviso.Caption(), "PDF gravado em /tmp/primeiro.pdf");
    EXPECT_EQ(aviso.Hint(), "/tmp/primeiro.pdf");
    // A cancelled dialog leaves the last report's notice; a failed write
    // leaves none, as nothing was written.
    platform.saveAnswers.clear();
    Gera();
    EXPECT_EQ(aviso.Hint(), "/tmp/primeiro.pdf");
    platform.saveAnswers = {"/sem/pasta/x.pdf"};
    platform.writeError = "Não foi possível gravar o arquivo PDF";
    EXPECT_THROW(Gera(), FileError);
    EXPECT_EQ(aviso.Caption(), "");
    EXPECT_EQ(aviso.Hint(), "");
}

TEST_F(ReportCommand, AFailureWhileComposingRestoresTheWindowAndWritesNothing) {
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    Poe({0, false, false});
    const int antes = side().Count();
    f().relatorio.hooks.DesenhaEscala = [] { throw RangeError("Erro no mapa"); };
    platform.saveAnswers = {"/tmp/x.pdf"};
    EXPECT_THROW(Gera(), RangeError);
    EXPECT_EQ(Atual(), (Janela{0, false, false}));
    EXPECT_EQ(side().Count(), antes);
    EXPECT_TRUE(platform.written.empty());
    EXPECT_TRUE(platform.opened.empty());
    // The next report runs normally.
    f().relatorio.hooks.DesenhaEscala = nullptr;
    platform.saveAnswers = {"/tmp/x.pdf"};
    Gera();
    EXPECT_EQ(platform.written.size(), 1u);
}

TEST_F(ReportCommand, ASecondReportDoesNotStartWhileOneRuns) {
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    // The window handles its messages while the pictures are taken; a click
    // on the command among them is ignored.
    f().relatorio.hooks.DesenhaEscala = [this] {
        EXPECT_TRUE(f().relatorio.EmAndamento());
        f().bsAppMenu1.Item(1).Item(0).Click();
    };
    platform.saveAnswers = {"/tmp/x.pdf", "/tmp/y.pdf"};
    Gera();
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.written.size(), 1u);
    EXPECT_FALSE(f().relatorio.EmAndamento());
}

TEST_F(ReportCommand, LabelsSwitchedOffAreHiddenAgainAfterTheReport) {
    ASSERT_FALSE(s().LegendasVisiveis);
    f().ProjetoPadrao.NomeProjeto = "Auditório";
    // Drawing the map shows the labels and the height dimension.
    f().relatorio.hooks.DesenhaEscala = [this] {
        side().ForEach([](DrawObject& o) {
            if (o.Kind() == ObjectKind::Text) o.SetVisible(true);
        });
        f().obj.LinhaCotaRig->SetVisible(true);
    };
    for (const bool erro : {false, true}) {
        platform.saveAnswers = {"/tmp/x.pdf"};
        platform.writeError.reset();
        if (erro) platform.writeError = "disco cheio";
        if (erro)
            EXPECT_THROW(Gera(), FileError);
        else
            Gera();
        EXPECT_FALSE(f().obj.RotuloCaixa[1]->Visible()) << erro;
        EXPECT_FALSE(f().obj.RotuloBumper->Visible()) << erro;
        EXPECT_FALSE(f().obj.LinhaCotaRig->Visible()) << erro;
    }
}

} // namespace
} // namespace tavro::test
