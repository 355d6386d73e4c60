#include "shell/Projeto.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/NumberFormat.h"
#include "base/Rounding.h"
#include "shell/Utf8.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// The value an edit would hold for `v`, so that a length far beyond the range
// reaches the slider as the edit's limit instead of overflowing millimetres.
double NaFaixa(double v, const NumericEdit& e) {
    return std::clamp(v, e.Min(), e.Max());
}

// A raised zone lies within zone 1: its slider reaches no further than zone 1
// or its own edit, the edit shows what the slider holds, and the zone ends
// before the far wall. Every load sets these limits afresh, so a Reset or a
// new mode never keeps the limits of the venue before it.
void CarregaZonaElevada(DesignControls& c, int k, double comp, double dist, double altIni,
                        double altFin) {
    const double comp1 = c.edtCompAmb(1).Value();
    Slider& sld = c.sldCompAmb(k);
    NumericEdit& edt = c.edtCompAmb(k);
    sld.SetMax(MetresToMm(std::min(comp1, edt.Max())));
    sld.SetValue(MetresToMm(NaFaixa(comp, edt)));
    edt.SetValue(comp);
    if (MetresToMm(edt.Value()) != sld.Value()) edt.SetValue(sld.Value() / 1000.0);
    NumericEdit& inicio = c.edtDistAmb(k);
    inicio.SetValue(dist);
    if (inicio.Value() + edt.Value() > comp1) inicio.SetValue(comp1 - edt.Value());
    c.edtAltIniAmb(k).SetValue(altIni);
    c.edtAltFinAmb(k).SetValue(altFin);
}

} // namespace

void PreenchePadrao(TProjeto& p, int fixacao, DesignState& estado) {
    p.NomeProjeto.clear();
    p.CompAmb1 = 15.0;
    p.DistAmb1 = 0.0;
    p.AltIniAmb1 = 0.0;
    p.AltFinAmb1 = 0.0;
    p.LargIniAmb1 = 10.0;
    p.LargFinAmb1 = 10.0;
    p.Amb2Ativo = false;
    p.CompAmb2 = 5.0;
    p.DistAmb2 = 0.0;
    p.AltIniAmb2 = 3.0;
    p.AltFinAmb2 = 3.0;
    p.Amb3Ativo = false;
    p.CompAmb3 = 5.0;
    p.DistAmb3 = 0.0;
    p.AltIniAmb3 = 6.0;
    p.AltFinAmb3 = 6.0;
    p.PosicaoXRigMm = kPosicaoXRigMm;
    p.AlturaRigMm = fixacao == kFixacaoFlown ? 5000 : 0;
    p.Furo = 3;
    p.Fixacao = static_cast<int16_t>(fixacao);
    p.QtdSubs = 1;
    p.QtdCaixas = 10;
    p.AngulosCaixas.fill(0.0);
    p.AlturaOuvinte = 1.2;
    p.QtdTAVRO = 1;
    p.AnguloTAVRO1 = 0.0;
    p.PosicaoTAVRO1 = 0.0;
    p.AnguloTAVRO2 = 0.0;
    p.PosicaoTAVRO2 = 0.0;
    estado.CentraConjuntos();
}

void CarregaAmbienteEConjuntos(const TProjeto& p, DesignControls& c) {
    // Zone 1.
    c.sldCompAmb(1).SetValue(MetresToMm(NaFaixa(p.CompAmb1, c.edtCompAmb(1))));
    c.edtCompAmb(1).SetValue(p.CompAmb1);
    c.edtDistAmb(1).SetValue(p.DistAmb1);
    c.edtAltIniAmb(1).SetValue(p.AltIniAmb1);
    c.edtAltFinAmb(1).SetValue(p.AltFinAmb1);
    c.edtLargIniAmb1.SetValue(p.LargIniAmb1);
    c.edtLargFinAmb1.SetValue(p.LargFinAmb1);

    // Zones 2 and 3; zone 3 can only be on while zone 2 is.
    c.gbAmbAtivo(2).SetChecked(p.Amb2Ativo);
    CarregaZonaElevada(c, 2, p.CompAmb2, p.DistAmb2, p.AltIniAmb2, p.AltFinAmb2);
    c.gbAmbAtivo(3).SetChecked(p.Amb3Ativo);
    CarregaZonaElevada(c, 3, p.CompAmb3, p.DistAmb3, p.AltIniAmb3, p.AltFinAmb3);
    if (c.gbAmbAtivo(3).Checked() && !c.gbAmbAtivo(2).Checked()) c.gbAmbAtivo(3).SetChecked(false);
    c.gbAmbAtivo(3).SetCheckBoxVisible(c.gbAmbAtivo(2).Checked());

    // Plan-view sets.
    c.sldQtdTAVRO.SetValue(p.QtdTAVRO);
    c.Set(1).gbTAVRO->SetCaption(c.sldQtdTAVRO.Value() > 1 ? "TAVRO 1 (RIGHT)" : "TAVRO 1 (MONO)");
    // The position sliders take the ranges of the zone just loaded, not those
    // the last plan view gave them for the old zone (a position in a wider
    // zone would be cut to them and lost).
    c.AjustaFaixasDosConjuntos();
    const double angulos[3] = {0, p.AnguloTAVRO1, p.AnguloTAVRO2};
    const double posicoes[3] = {0, p.PosicaoTAVRO1, p.PosicaoTAVRO2};
    for (int k = 1; k <= 2; ++k) {
        SetControls& s = c.Set(k);
        s.edtAngulo->SetValue(angulos[k]);
        s.sldAngulo->SetValue(RoundHalfEven(NaFaixa(angulos[k], *s.edtAngulo)));
        s.edtPosicao->SetValue(posicoes[k]);
        s.sldPosicao->SetValue(MetresToMm(NaFaixa(posicoes[k], *s.edtPosicao)));
        // The edits show what the sliders hold: a fraction of a degree or a
        // position beyond the stage edge is not what the set is placed at.
        if (s.edtAngulo->Value() != s.sldAngulo->Value()) s.edtAngulo->SetValue(s.sldAngulo->Value());
        // Set 2 with one set stands nowhere: its slider's range says nothing
        // about it, and its edit keeps what the record holds (the report's
        // distance between the sets reads it).
        if (k > c.sldQtdTAVRO.Value()) continue;
        // Nor a fraction of a millimetre: the set is placed, and every later
        // rebuild of the plan view (the report's among them) writes its edit,
        // from the slider's whole millimetres. The window itself only ever
        // writes that value, so what it saved opens unchanged.
        if (s.edtPosicao->Value() != s.sldPosicao->Value() / 1000.0)
            s.edtPosicao->SetValue(s.sldPosicao->Value() / 1000.0);
    }
}

void CarregaFixacao(const TProjeto& p, DesignControls& c, DesignState& estado) {
    estado.PosicaoXRigMm = p.PosicaoXRigMm;
    c.rgFixacao.SetItemIndex(p.Fixacao);
    // A hung rig trims between 2,5 and 15 m and has a hole and the automatic
    // fit; a stack stands 0 to 5 m high and has neither.
    const bool suspenso = p.Fixacao == kFixacaoFlown;
    const int minimoMm = suspenso ? 2500 : 0;
    const int maximoMm = suspenso ? 15000 : 5000;
    // The drawing is placed at this height: it must be one the height
    // controls can show, or the rig would hang where no control says.
    estado.AlturaRigMm = std::clamp<int32_t>(p.AlturaRigMm, minimoMm, maximoMm);
    c.btnAutomatico.SetEnabled(suspenso);
    c.edtAlturaRig.SetRange(minimoMm / 1000.0, maximoMm / 1000.0);
    c.edtAlturaRig.SetValue(estado.AlturaRigMm / 1000.0);
    c.sldAlturaRig.SetRange(minimoMm, maximoMm);
    c.sldAlturaRig.SetValue(estado.AlturaRigMm);
    c.sldAlturaRig.SetEnabled(true);
    c.edtFuro.SetEnabled(suspenso);
    c.edtAlturaOuvinte.SetValue(p.AlturaOuvinte);
}

std::array<int, 12> AngulosArredondados(const TProjeto& p) {
    std::array<int, 12> a{};
    for (int i = 0; i < 12; ++i) {
        const double maximo = i == 0 ? 6.0 : 14.0;
        a[i] = RoundHalfEven(std::clamp(p.AngulosCaixas[i], 0.0, maximo));
    }
    return a;
}

TProjeto CapturaProjeto(const DesignControls& c, const DesignState& estado, std::string nome,
                        bool soConfirmados) {
    auto valor = [soConfirmados](const NumericEdit& e) {
        return soConfirmados ? e.CommittedValue() : e.Value();
    };
    TProjeto p;
    p.NomeProjeto = PrimeirosCaracteres(nome, kNomeProjetoMax);
    p.CompAmb1 = valor(c.edtCompAmb(1));
    p.DistAmb1 = valor(c.edtDistAmb(1));
    p.AltIniAmb1 = valor(c.edtAltIniAmb(1));
    p.AltFinAmb1 = valor(c.edtAltFinAmb(1));
    p.LargIniAmb1 = valor(c.edtLargIniAmb1);
    p.LargFinAmb1 = valor(c.edtLargFinAmb1);
    p.Amb2Ativo = c.gbAmbAtivo(2).Checked();
    p.CompAmb2 = valor(c.edtCompAmb(2));
    p.DistAmb2 = valor(c.edtDistAmb(2));
    p.AltIniAmb2 = valor(c.edtAltIniAmb(2));
    p.AltFinAmb2 = valor(c.edtAltFinAmb(2));
    p.Amb3Ativo = c.gbAmbAtivo(3).Checked();
    p.CompAmb3 = valor(c.edtCompAmb(3));
    p.DistAmb3 = valor(c.edtDistAmb(3));
    p.AltIniAmb3 = valor(c.edtAltIniAmb(3));
    p.AltFinAmb3 = valor(c.edtAltFinAmb(3));
    p.PosicaoXRigMm = estado.PosicaoXRigMm;
    p.AlturaRigMm = estado.AlturaRigMm;
    p.Fixacao = static_cast<int16_t>(c.rgFixacao.ItemIndex());
    p.Furo = static_cast<int16_t>(c.edtFuro.Value());
    p.QtdSubs = c.edtSubs.Value();
    p.QtdCaixas = c.edtCaixas.Value();
    // The splays the drawing shows, not the controls: a control may hold a
    // typed odd value its handler has not yet turned into a splay.
    p.AngulosCaixas.fill(0.0);
    for (int k = 1; k <= kMaxCaixas; ++k)
        p.AngulosCaixas[k - 1] = estado.AnguloCaixa[k];
    p.AlturaOuvinte = valor(c.edtAlturaOuvinte);
    p.QtdTAVRO = static_cast<int16_t>(c.sldQtdTAVRO.Value());
    const SetControls& s1 = c.set[1];
    const SetControls& s2 = c.set[2];
    p.AnguloTAVRO1 = valor(*s1.edtAngulo);
    p.PosicaoTAVRO1 = valor(*s1.edtPosicao);
    p.AnguloTAVRO2 = valor(*s2.edtAngulo);
    p.PosicaoTAVRO2 = valor(*s2.edtPosicao);
    return p;
}

namespace {

// Each field of the record by the label it has in the window: the user reads
// a message about his file in the words on the screen, not the record's.
std::string RotuloDoCampo(const std::string& campo) {
    static const std::pair<const char*, const char*> kRotulos[] = {
        {"QtdCaixas", "Caixas"},
        {"QtdSubs", "SBQ50 (Qtde.)"},
        {"Furo", "Furo"},
        {"Fixacao", "Fixação"},
        {"QtdTAVRO", "Conjuntos (Qtde.)"},
        {"PosicaoXRigMm", "Posição do rig"},
        {"AlturaOuvinte", "Altura do ouvinte"},
        {"AnguloTAVRO1", "TAVRO 1: Ângulo"},
        {"PosicaoTAVRO1", "TAVRO 1: Posição"},
        {"AnguloTAVRO2", "TAVRO 2: Ângulo"},
        {"PosicaoTAVRO2", "TAVRO 2: Posição"},
    };
    for (const auto& [nome, rotulo] : kRotulos)
        if (campo == nome) return rotulo;
    // The zones' fields: "CompAmb2" is "Ambiente 2: Comprimento total".
    static const std::pair<const char*, const char*> kZona[] = {
        {"CompAmb", "Comprimento total"}, {"DistAmb", "Distância inicial"},
        {"AltIniAmb", "Altura inicial"},  {"AltFinAmb", "Altura final"},
        {"LargIniAmb", "Largura inicial"}, {"LargFinAmb", "Largura final"},
    };
    for (const auto& [prefixo, rotulo] : kZona) {
        const std::string p = prefixo;
        if (campo.size() == p.size() + 1 && campo.compare(0, p.size(), p) == 0)
            return "Ambiente " + campo.substr(p.size()) + ": " + rotulo;
    }
    // "AngulosCaixas[3]": the splay under box tab 3.
    const std::string caixas = "AngulosCaixas[";
    if (campo.compare(0, caixas.size(), caixas) == 0 && campo.back() == ']')
        return "Caixa " + campo.substr(caixas.size(), campo.size() - caixas.size() - 1) + ": Graus";
    return campo;
}

} // namespace

std::vector<ProblemaProjeto> ValidaProjeto(const TProjeto& p) {
    std::vector<ProblemaProjeto> v;
    auto fora = [&v](const char* campo, long long valor, const std::string& motivo) {
        v.push_back({campo, std::to_string(valor), motivo, RotuloDoCampo(campo)});
    };
    if (p.QtdCaixas < 1 || p.QtdCaixas > kMaxCaixas)
        fora("QtdCaixas", p.QtdCaixas, "o número de caixas vai de 1 a 12");
    if (p.QtdSubs < 0 || p.QtdSubs > 2)
        fora("QtdSubs", p.QtdSubs, "o número de subwoofers vai de 0 a 2");
    else if (p.QtdCaixas >= 1 && p.QtdCaixas <= kMaxCaixas &&
             p.QtdCaixas > kMaxCaixas - 2 * p.QtdSubs)
        fora("QtdCaixas", p.QtdCaixas,
             "com " + std::to_string(p.QtdSubs) + " subwoofer(s) cabem no máximo " +
                 std::to_string(kMaxCaixas - 2 * p.QtdSubs) + " caixas");
    if (p.Furo < 1 || p.Furo > 7) fora("Furo", p.Furo, "o furo do bumper vai de 1 a 7");
    if (p.Fixacao != kFixacaoFlown && p.Fixacao != kFixacaoStacked)
        fora("Fixacao", p.Fixacao, "a fixação é 0 (FLOWN) ou 1 (STACKED)");
    if (p.QtdTAVRO < 1 || p.QtdTAVRO > 2)
        fora("QtdTAVRO", p.QtdTAVRO, "o número de conjuntos é 1 ou 2");
    // Nothing in the window moves the rig along the venue: any other value
    // is a file the program did not write, and would hang the rig anywhere.
    if (p.PosicaoXRigMm != kPosicaoXRigMm)
        fora("PosicaoXRigMm", p.PosicaoXRigMm,
             "o rig fica sempre a " + std::to_string(kPosicaoXRigMm) +
                 " mm (300 mm atrás da borda do palco)");

    const std::pair<const char*, double> reais[] = {
        {"CompAmb1", p.CompAmb1},           {"DistAmb1", p.DistAmb1},
        {"AltIniAmb1", p.AltIniAmb1},       {"AltFinAmb1", p.AltFinAmb1},
        {"LargIniAmb1", p.LargIniAmb1},     {"LargFinAmb1", p.LargFinAmb1},
        {"CompAmb2", p.CompAmb2},           {"DistAmb2", p.DistAmb2},
        {"AltIniAmb2", p.AltIniAmb2},       {"AltFinAmb2", p.AltFinAmb2},
        {"CompAmb3", p.CompAmb3},           {"DistAmb3", p.DistAmb3},
        {"AltIniAmb3", p.AltIniAmb3},       {"AltFinAmb3", p.AltFinAmb3},
        {"AlturaOuvinte", p.AlturaOuvinte}, {"AnguloTAVRO1", p.AnguloTAVRO1},
        {"PosicaoTAVRO1", p.PosicaoTAVRO1}, {"AnguloTAVRO2", p.AnguloTAVRO2},
        {"PosicaoTAVRO2", p.PosicaoTAVRO2},
    };
    for (const auto& [campo, valor] : reais)
        if (!std::isfinite(valor))
            v.push_back({campo, FormatGeneral(valor), "não é um número finito", RotuloDoCampo(campo)});
    for (int k = 1; k <= kMaxCaixas; ++k) {
        const double a = p.AngulosCaixas[k - 1];
        if (std::isfinite(a)) continue;
        const std::string campo = "AngulosCaixas[" + std::to_string(k) + "]";
        v.push_back({campo, FormatGeneral(a), "não é um número finito", RotuloDoCampo(campo)});
    }
    return v;
}

namespace {

std::string Descreve(const ProblemaProjeto& p) {
    return p.rotulo + " = " + p.valor + ": " + p.motivo;
}

} // namespace

std::string DescreveProblemas(const std::vector<ProblemaProjeto>& problemas) {
    std::string t;
    const std::size_t n = std::min(problemas.size(), kMaxProblemasDescritos);
    for (std::size_t i = 0; i < n; ++i) {
        if (!t.empty()) t += '\n';
        t += Descreve(problemas[i]);
    }
    if (problemas.size() > n) t += "\ne mais " + std::to_string(problemas.size() - n);
    return t;
}

std::string ResumeProblemas(const std::vector<ProblemaProjeto>& problemas) {
    if (problemas.empty()) return {};
    std::string t = Descreve(problemas.front());
    if (problemas.size() > 1)
        t += " (e mais " + std::to_string(problemas.size() - 1) +
             (problemas.size() == 2 ? " campo)" : " campos)");
    return t;
}

} // namespace tavro
