#include "documents/ReportData.h"

#include "shell/DesignControls.h"
#include "base/Errors.h"
#include "shell/NumberFormat.h"

namespace tavro::report {

namespace {

// Room the two sets take across the zone's start edge, in metres: the
// distance between them is what the start width leaves after their
// positions and this.
constexpr double kLarguraConjuntos = 0.62;

std::string Real(double v) {
    return FormatGeneral(v);
}

} // namespace

const std::string& LinhasDados::operator[](int key) const {
    if (key < kPrimeira || key > kUltima) throw RangeError("Linha de dados fora da faixa");
    return linhas_[static_cast<std::size_t>(key)];
}

LinhasDados MontaLinhasDados(const DesignControls& c) {
    const int n = c.sldQtdTAVRO.Value();
    const SetControls& set1 = c.set[1];
    const SetControls& set2 = c.set[2];
    const double wi = c.edtLargIniAmb1.Value();
    const double p1 = set1.edtPosicao->Value();
    const double p2 = set2.edtPosicao->Value();

    int ambientes = 1;
    if (c.gbAmbAtivo(2).Checked()) ambientes = c.gbAmbAtivo(3).Checked() ? 3 : 2;

    LinhasDados d;
    auto& l = d.linhas_;
    l[1] = "Comprimento total: <b>" + Real(c.edtCompAmb(1).Value()) + "m </b>";
    l[2] = "Altura inicial: <b>" + Real(c.edtAltIniAmb(1).Value()) + "m </b>";
    l[3] = "Largura inicial: <b>" + Real(wi) + "m </b>";
    l[4] = "Distância inicial: <b>" + Real(c.edtDistAmb(1).Value()) + "m </b>";
    l[5] = "Altura final: <b>" + Real(c.edtAltFinAmb(1).Value()) + "m </b>";
    l[6] = "Largura final: <b>" + Real(c.edtLargFinAmb1.Value()) + "m </b>";
    l[7] = "Número de ambientes: <b> " + std::to_string(ambientes) + " </b>";
    l[8] = "Quantidade de Lines: <b>" + std::to_string(n) + " </b>";
    l[9] = "Altura do bumper: <b>" + Real(c.edtAlturaRig.Value()) + "m </b>";
    l[10] = "Quantidade de bumper: <b>" + std::to_string(n) + "</b>";
    l[11] = "Quantidade de SBQ50: <b>" + std::to_string(n * c.edtSubs.Value()) + "</b>";
    l[12] = "Quantidade de KDX12: <b>" + std::to_string(n * c.edtCaixas.Value()) + " </b>";
    l[13] = "Distância entre lines: <b>" + FormatWidth(wi - (p1 + p2 + kLarguraConjuntos), 3, 2) +
            "m </b>";
    l[14] = n > 1 ? "<b>Tavro 1 (RIGHT) </b>" : "<b>Tavro 1 (MONO) </b>";
    l[15] = "Ângulo do line: <b>" + Real(set1.edtAngulo->Value()) + "º </b>";
    l[16] = "Posicao: <b>" + Real(p1) + "m </b>";
    l[17] = "<b>Tavro 2 (LEFT) </b>";
    l[18] = "Ângulo do line: <b>" + Real(set2.edtAngulo->Value()) + "º </b>";
    l[19] = "Posicao: <b>" + Real(p2) + "m </b>";
    return d;
}

} // namespace tavro::report
