// What follows each event a part reports, seen through the form: whether a
// shown map is taken off or left to be drawn again once the rig has settled
// (a design edit: kept on the canvas when it is kept up to date, taken off
// otherwise) or gone for good (a view change); whether the rig is hung
// again; whether the view in front is fitted again.

#include "support/FormFixture.h"

#include <functional>
#include <ostream>
#include <string>

namespace tavro::test {
namespace {

/// An event and what the form shows right after it, in words: "mapa" while
/// the map is still shown, "sem-mapa" once it is off, then "volta" when a map
/// taken off waits to be drawn again, "balança" when the physics hangs the
/// rig again, "ajusta" when the view in front was fitted again.
struct CasoEvento {
    const char* nome;
    std::function<void(Redesenho&)> reporta;
    const char* desfecho;
    /// "Manter o mapa atualizado", on as a new window starts.
    bool manter = true;
};

std::ostream& operator<<(std::ostream& os, const CasoEvento& c) {
    return os << c.nome;
}

constexpr WorldPoint kForaDeQuadro{-5.0e6, 5.0e6};

class CadeiaDoEvento : public FormFixture, public ::testing::WithParamInterface<CasoEvento> {
protected:
    void SetUp() override {
        ASSERT_GE(Assenta(), 0);
        f().mapa.SetManterAtualizado(GetParam().manter);
        f().bsRibbon1.Button(2).Click();
        // Far from anything drawn: a fit of the view brings it back.
        f().cd.cdDrawbox1.SetScrollOrigin(kForaDeQuadro);
        ASSERT_EQ(Desfecho(), "mapa");
    }
    std::string Desfecho() {
        std::string d = s().EscalaVisivel ? "mapa" : "sem-mapa";
        if (f().MapaPendente()) d += " volta";
        if (s().SimulacaoAtiva) d += " balança";
        const WorldPoint o = f().cd.cdDrawbox1.ScrollOrigin();
        if (o.x != kForaDeQuadro.x || o.y != kForaDeQuadro.y) d += " ajusta";
        return d;
    }
};

TEST_P(CadeiaDoEvento, RunsWhatFollowsIt) {
    const CasoEvento& c = GetParam();
    c.reporta(f().coordenador);
    EXPECT_EQ(Desfecho(), c.desfecho);
}

// Taking a map off fits the view to the canvas without it, so every event
// that takes the map off also fits the view; a map kept up to date stays
// through a design edit, and the view keeps its scale.
INSTANTIATE_TEST_SUITE_P(
    Eventos, CadeiaDoEvento,
    ::testing::Values(
        CasoEvento{"DesenhoVaiMudar", [](Redesenho& r) { r.DesenhoVaiMudar(); }, "mapa volta"},
        CasoEvento{"FuroMudou", [](Redesenho& r) { r.FuroMudou(); }, "mapa volta balança"},
        CasoEvento{"ContagemVaiMudar", [](Redesenho& r) { r.ContagemVaiMudar(); }, "mapa volta"},
        CasoEvento{"CaixasMudaram", [](Redesenho& r) { r.CaixasMudaram(); },
                   "mapa volta balança"},
        CasoEvento{"CaixaGirou", [](Redesenho& r) { r.CaixaGirou(); }, "mapa volta balança"},
        CasoEvento{"DesenhoVaiMudarSemManter", [](Redesenho& r) { r.DesenhoVaiMudar(); },
                   "sem-mapa ajusta", false},
        CasoEvento{"FuroMudouSemManter", [](Redesenho& r) { r.FuroMudou(); },
                   "sem-mapa balança ajusta", false},
        CasoEvento{"CaixaGirouSemManter", [](Redesenho& r) { r.CaixaGirou(); },
                   "sem-mapa balança ajusta", false},
        CasoEvento{"AberturaMudou", [](Redesenho& r) { r.AberturaMudou(false); }, "mapa"},
        CasoEvento{"AlturaConfirmada", [](Redesenho& r) { r.AlturaConfirmada(); }, "mapa ajusta"},
        CasoEvento{"ZonaMudou", [](Redesenho& r) { r.ZonaMudou(); }, "mapa ajusta"},
        CasoEvento{"ComprimentoMudou", [](Redesenho& r) { r.ComprimentoMudou(); }, "mapa"},
        CasoEvento{"PaginaVaiMudar", [](Redesenho& r) { r.PaginaVaiMudar(false); },
                   "sem-mapa ajusta"},
        CasoEvento{"CanvasRedimensionado", [](Redesenho& r) { r.CanvasRedimensionado(); },
                   "sem-mapa ajusta"},
        CasoEvento{"ConjuntosMudaram", [](Redesenho& r) { r.ConjuntosMudaram(); },
                   "sem-mapa volta ajusta"},
        CasoEvento{"RigAssentou", [](Redesenho& r) { r.RigAssentou(); }, "mapa"}),
    [](const ::testing::TestParamInfo<CasoEvento>& i) { return std::string(i.param.nome); });

// A box turned while a design loads leaves the physics alone: the load hangs
// the rig once, when the whole record is in.
class CaixaGirada : public FormFixture {};

TEST_F(CaixaGirada, WhileADesignLoadsThePhysicsIsNotRestarted) {
    ASSERT_GE(Assenta(), 0);
    s().Carregando = true;
    f().coordenador.CaixaGirou();
    s().Carregando = false;
    EXPECT_FALSE(s().SimulacaoAtiva);
    f().coordenador.CaixaGirou();
    EXPECT_TRUE(s().SimulacaoAtiva);
}

} // namespace
} // namespace tavro::test
