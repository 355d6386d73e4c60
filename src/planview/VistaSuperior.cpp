#include "planview/VistaSuperior.h"

#include "base/Rounding.h"
#include "drawing/DrawingComponents.h"
#include "drawing/RigTemplates.h"
#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "drawing/Turns.h"
#include "geometry/UTrig.h"
#include "planview/Conjuntos.h"
#include "planview/PlanViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/NumberFormat.h"
#include "shell/Redesenho.h"

#include <algorithm>
#include <array>

namespace tavro {

namespace {

constexpr Rgb kCinzaLinhas{100, 100, 100};

// Offsets of the width labels from their anchors; the end label's offset
// counts the zone's length once more, so it sits well to the right of the
// anchor at the far end.
constexpr int kDxRotuloInicial = -3050;
constexpr int kDxRotuloFinal = 500;
constexpr int kDyRotulos = 250;

} // namespace

VistaSuperior::VistaSuperior(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                             PlanViewObjects& obj, Conjuntos& conjuntos, Redesenho& redesenho)
    : ctl_(ctl), estado_(estado), cd_(cd), obj_(obj), conjuntos_(conjuntos), redesenho_(redesenho) {
}

void VistaSuperior::AtualizaVistaSuperior() {
    SetControls& set2 = ctl_.Set(2);
    const int n = ctl_.sldQtdTAVRO.Value();
    const double larguraIni = ctl_.edtLargIniAmb1.Value();
    ObjectStore& store = cd_.cdDataModule2;

    store.Clear();

    // Placeholders for the coverage lines; the sets give them their ends.
    cd_.cdLinhaTAVRO->Generator().pen.color = kCinzaLinhas;
    for (int i = 1; i <= 4; ++i)
        obj_.LinhasTAVRO[i] =
            i <= 2 * n ? cd_.cdLinhaTAVRO->MakeLine({0, 0}, {1000, 0}) : ObjectRef<LineObject>();

    cd_.cdScales2->SetDirection(RulerDirection::Vertical);
    cd_.cdScales2->MakeRuler({0, 0});
    cd_.cdScales2->SetDirection(RulerDirection::Horizontal);
    cd_.cdScales2->MakeRuler({0, 0});

    const ContornoZona1 zona =
        ContornoAmb1(larguraIni, ctl_.edtLargFinAmb1.Value(), ctl_.edtCompAmb(1).Value());
    const int l = zona.P1.x;

    // Invisible anchors that carry the width labels.
    PolygonCreator& poligonos = *cd_.cdPolygons2;
    poligonos.Generator().width = 1;
    poligonos.Generator().height = 1;
    poligonos.MakePolygon(PontosZero)->SetName(nomes::SinglePoint(2));
    poligonos.MakePolygon(PontosZero)->SetName(nomes::SinglePoint(3));
    const int m = std::max(zona.P0.y, zona.P1.y);
    PolygonObject* ancoraIni = FindPolygon(store, nomes::SinglePoint(2));
    PolygonObject* ancoraFin = FindPolygon(store, nomes::SinglePoint(3));
    if (ancoraIni) ancoraIni->MoveTo({-2200, m + 1000});
    if (ancoraFin) ancoraFin->MoveTo({l + 1000, -1000});
    if (ancoraIni) {
        TextObject* t = cd_.cdText2->MakeAttached(*ancoraIni, kDxRotuloInicial, m / 2 + kDyRotulos);
        t->SetVisible(estado_.LegendasVisiveis);
        t->SetText("Largura inicial: " + FormatGeneral(larguraIni) + "m");
    }
    if (ancoraFin) {
        TextObject* t =
            cd_.cdText2->MakeAttached(*ancoraFin, l + kDxRotuloFinal, m / 2 + kDyRotulos);
        t->SetVisible(estado_.LegendasVisiveis);
        t->SetText("Largura final: " + FormatGeneral(ctl_.edtLargFinAmb1.Value()) + "m");
    }

    // The start edge, where the sets stand, is left open.
    const std::array<IPoint, 4> contorno{zona.P0, zona.P1, zona.P2, zona.P3};
    cd_.cdLinesLocal->MakePolyline(contorno);

    const bool dois = n >= 2;
    ctl_.AjustaFaixasDosConjuntos();
    set2.gbTAVRO->SetVisible(dois);
    ctl_.TAVRODivider2.SetVisible(dois);

    CriaConjunto(1);
    if (dois) CriaConjunto(2);

    redesenho_.VistaSuperiorReconstruida();
}

void VistaSuperior::CriaConjunto(int k) {
    SetControls& s = ctl_.Set(k);
    PolygonCreator& poligonos = *cd_.cdPolygons2;
    poligonos.Generator().width = 560;
    poligonos.Generator().height = 540;
    const auto contorno = ConverteContorno(ContornoTAVRO, false);
    poligonos.MakePolygon(contorno)->SetName(nomes::TAVRO(k));
    PolygonObject* simbolo = FindPolygon(cd_.cdDataModule2, nomes::TAVRO(k));
    if (!simbolo) return;
    // A new symbol stands unturned with its centre (vertex 0) where the
    // template puts it.
    const auto i = static_cast<std::size_t>(k);
    estado_.CentroConjunto.at(i) = contorno[0];
    estado_.GiroConjunto.at(i) = 0;

    double& anterior = k == 1 ? estado_.AnguloAnteriorTAVRO1 : estado_.AnguloAnteriorTAVRO2;
    if (anterior == DesignState::kCentraConjunto) {
        // Centred again: from the slider's minimum, so that the centre value
        // is always a change and its handler places the symbol.
        s.sldPosicao->SetValue(0);
        conjuntos_.Centraliza(k);
    } else {
        conjuntos_.PosicionaPeloControle(k);
    }

    // A new symbol is unturned: it takes its slider's angle once.
    anterior = s.sldAngulo->Value();
    if (anterior != 0) {
        GiraSobreReferencia(*simbolo, anterior);
        estado_.GiroConjunto.at(i) += anterior;
    }
    conjuntos_.AtualizaLinhasTAVRO(k == 1 ? 1 : 0);
}

} // namespace tavro
