#include "documents/ReportData.h"

#include "base/Errors.h"
#include "shell/NumberFormat.h"
#include "shell/Projeto.h"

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

LinhasDados MontaLinhasDados(const TProjeto& p) {
    const int n = p.QtdTAVRO;
    const double wi = p.LargIniAmb1;
    const double p1 = p.PosicaoTAVRO1;
    const double p2 = p.PosicaoTAVRO2;

    // Environment 3 counts only with environment 2 active: Amb3Ativo alone still gives 1.
    int ambientes = 1;
    if (p.Amb2Ativo) ambientes = p.Amb3Ativo ? 3 : 2;

    LinhasDados d;
    auto& l = d.linhas_;
    l[1] = "Comprimento total: <b>" + Real(p.CompAmb1) + "m </b>";
    l[2] = "Altura inicial: <b>" + Real(p.AltIniAmb1) + "m </b>";
    l[3] = "Largura inicial: <b>" + Real(wi) + "m </b>";
    l[4] = "Distância inicial: <b>" + Real(p.DistAmb1) + "m </b>";
    l[5] = "Altura final: <b>" + Real(p.AltFinAmb1) + "m </b>";
    l[6] = "Largura final: <b>" + Real(p.LargFinAmb1) + "m </b>";
    l[7] = "Número de ambientes: <b> " + std::to_string(ambientes) + " </b>";
    l[8] = "Quantidade de Lines: <b>" + std::to_string(n) + " </b>";
    // The stored height is in millimetres: 4500 reads as 4.5m.
    l[9] = "Altura do bumper: <b>" + Real(p.AlturaRigMm / 1000.0) + "m </b>";
    l[10] = "Quantidade de bumper: <b>" + std::to_string(n) + "</b>";
    // Two sets with three subs each give 6.
    l[11] = "Quantidade de SBQ50: <b>" + std::to_string(n * p.QtdSubs) + "</b>";
    l[12] = "Quantidade de KDX12: <b>" + std::to_string(n * p.QtdCaixas) + " </b>";
    // With a start width of 10, positions 2 and 2: 10 - (2 + 2 + 0.62) = 5.38.
    l[13] = "Distância entre lines: <b>" + FormatWidth(wi - (p1 + p2 + kLarguraConjuntos), 3, 2) +
            "m </b>";
    l[14] = n > 1 ? "<b>Tavro 1 (RIGHT) </b>" : "<b>Tavro 1 (MONO) </b>";
    l[15] = "Ângulo do line: <b>" + Real(p.AnguloTAVRO1) + "º </b>";
    l[16] = "Posicao: <b>" + Real(p1) + "m </b>";
    l[17] = "<b>Tavro 2 (LEFT) </b>";
    l[18] = "Ângulo do line: <b>" + Real(p.AnguloTAVRO2) + "º </b>";
    l[19] = "Posicao: <b>" + Real(p2) + "m </b>";
    return d;
}

} // namespace tavro::report
