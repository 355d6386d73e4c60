// Every record reaches the screen through one apply: a record that does not
// validate changes nothing, and a step that fails half-way puts back the
// design, the record and the page that were there, whatever the reason the
// record was applied for.

#include "support/FormFixture.h"

#include <stdexcept>

namespace tavro::test {
namespace {

class Aplica : public FormFixture {
protected:
    void SetUp() override {
        // A design of its own, on the plan view, so that a restore to the
        // defaults or to the side view would show.
        c().edtCaixas.SetValue(7);
        c().Angulo(3).SetValue(4);
        c().gbAmbAtivo(2).SetChecked(true);
        Assenta();
        f().bsRibbon1.SetActivePage(1);
        c().sldQtdTAVRO.SetValue(2);
        Assenta();
    }
    TProjeto Outro() {
        TProjeto p = f().CapturaProjeto();
        p.QtdCaixas = 9;
        p.QtdTAVRO = 1;
        p.Furo = 6;
        return p;
    }
};

TEST_F(Aplica, ARecordThatDoesNotValidateChangesNothing) {
    const RetratoDoDesenho antes = f().Retrata();
    TProjeto ruim = Outro();
    ruim.Furo = 9;
    for (MotivoAplicacao motivo : {MotivoAplicacao::Abertura, MotivoAplicacao::Historico,
                                   MotivoAplicacao::Estrategia}) {
        try {
            f().Aplica(ruim, motivo);
            ADD_FAILURE() << "a hole 9 was applied";
        } catch (const RangeError& e) {
            EXPECT_NE(std::string(e.what()).find("Furo"), std::string::npos) << e.what();
        }
        EXPECT_EQ(f().CapturaProjeto(), antes.naTela);
        EXPECT_EQ(f().ProjetoPadrao, antes.projeto);
        EXPECT_EQ(f().bsRibbon1.ActivePage(), 1);
        EXPECT_FALSE(s().SimulacaoAtiva) << "the rig at rest was not disturbed";
    }
}

// The number of sets' handler fails once the record has half reached the
// controls (counts and splays are in, the sets not yet): the apply puts the
// design back and the error goes on to the window, which shows it.
TEST_F(Aplica, AStepThatFailsHalfWayPutsTheDesignBackForEveryReason) {
    for (MotivoAplicacao motivo : {MotivoAplicacao::Abertura, MotivoAplicacao::Historico,
                                   MotivoAplicacao::Estrategia}) {
        const RetratoDoDesenho antes = f().Retrata();
        bool falhar = true;
        TrackEdit& conjuntos = c().sldQtdTAVRO;
        conjuntos.OnChange.Replace([&](Control&) {
            if (falhar) {
                falhar = false;
                throw RangeError("falha no meio da aplicação");
            }
        });
        EXPECT_THROW(f().Aplica(Outro(), motivo), RangeError);
        conjuntos.OnChange.Replace([this](Control&) { f().conjuntos.sldQtdTAVROChange(); });
        Assenta();
        EXPECT_EQ(f().CapturaProjeto(), antes.naTela);
        EXPECT_EQ(f().ProjetoPadrao, antes.projeto);
        EXPECT_EQ(f().bsRibbon1.ActivePage(), antes.pagina);
        EXPECT_EQ(s().QtdCaixas, 7);
        EXPECT_EQ(c().Angulo(3).Value(), 4);
    }
    // Once the step goes through, the record is applied whole.
    f().Aplica(Outro(), MotivoAplicacao::Historico);
    Assenta();
    EXPECT_EQ(s().QtdCaixas, 9);
    EXPECT_EQ(c().sldQtdTAVRO.Value(), 1);
}

// Reset goes through the same door: the default design for the mode, and
// the side view in front; a failure there too leaves the design as it was.
TEST_F(Aplica, ResetAppliesTheDefaultsAndAFailedResetLeavesTheDesign) {
    const RetratoDoDesenho antes = f().Retrata();
    bool falhar = true;
    c().sldQtdTAVRO.OnChange.Replace([&](Control&) {
        if (falhar) {
            falhar = false;
            throw RangeError("falha no Reset");
        }
    });
    // The ribbon's Reset, as the user presses it; the window shows the
    // error that comes out of the click.
    EXPECT_THROW(f().bsRibbon1.Button(0).Click(), RangeError);
    c().sldQtdTAVRO.OnChange.Replace([this](Control&) { f().conjuntos.sldQtdTAVROChange(); });
    Assenta();
    EXPECT_EQ(f().CapturaProjeto(), antes.naTela);
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 1);

    f().bsRibbon1.Button(0).Click();
    Assenta();
    HeadlessForm nova;
    nova.Assenta();
    EXPECT_EQ(f().CapturaProjeto(), nova.form->CapturaProjeto());
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 0);
}

} // namespace
} // namespace tavro::test
