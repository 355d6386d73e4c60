#include "shell/Projeto.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Rounding.h"

#include <algorithm>

namespace tavro {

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
    p.PosicaoXRigMm = -300;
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
    estado.AnguloAnteriorTAVRO1 = -90.0;
    estado.AnguloAnteriorTAVRO2 = -90.0;
}

void CarregaAmbienteEConjuntos(const TProjeto& p, DesignControls& c) {
    // Zone 1.
    c.sldCompAmb(1).SetValue(MetresToMm(p.CompAmb1));
    c.edtCompAmb(1).SetValue(p.CompAmb1);
    c.edtDistAmb(1).SetValue(p.DistAmb1);
    c.edtAltIniAmb(1).SetValue(p.AltIniAmb1);
    c.edtAltFinAmb(1).SetValue(p.AltFinAmb1);
    c.edtLargIniAmb1.SetValue(p.LargIniAmb1);
    c.edtLargFinAmb1.SetValue(p.LargFinAmb1);

    // Zone 2.
    c.gbAmbAtivo(2).SetChecked(p.Amb2Ativo);
    c.sldCompAmb(2).SetValue(MetresToMm(p.CompAmb2));
    c.edtCompAmb(2).SetValue(p.CompAmb2);
    c.edtDistAmb(2).SetValue(p.DistAmb2);
    c.edtAltIniAmb(2).SetValue(p.AltIniAmb2);
    c.edtAltFinAmb(2).SetValue(p.AltFinAmb2);

    // Zone 3 can only be on while zone 2 is.
    c.gbAmbAtivo(3).SetChecked(p.Amb3Ativo);
    c.sldCompAmb(3).SetValue(MetresToMm(p.CompAmb3));
    c.edtCompAmb(3).SetValue(p.CompAmb3);
    c.edtDistAmb(3).SetValue(p.DistAmb3);
    c.edtAltIniAmb(3).SetValue(p.AltIniAmb3);
    c.edtAltFinAmb(3).SetValue(p.AltFinAmb3);
    if (c.gbAmbAtivo(3).Checked() && !c.gbAmbAtivo(2).Checked()) c.gbAmbAtivo(3).SetChecked(false);
    c.gbAmbAtivo(3).SetCheckBoxVisible(c.gbAmbAtivo(2).Checked());

    // Plan-view sets.
    c.sldQtdTAVRO.SetValue(p.QtdTAVRO);
    c.Set(1).gbTAVRO->SetCaption(c.sldQtdTAVRO.Value() > 1 ? "TAVRO 1 (RIGHT)" : "TAVRO 1 (MONO)");
    // The position sliders still have the ranges the last plan view gave them
    // for the old zone; a position in a wider zone just loaded would be cut to
    // them and lost. They take any position the widest zone allows until the
    // next plan-view build fits them to this one.
    const int maisLargo = TruncToInt(c.edtLargIniAmb1.Max() * 1000);
    const double angulos[3] = {0, p.AnguloTAVRO1, p.AnguloTAVRO2};
    const double posicoes[3] = {0, p.PosicaoTAVRO1, p.PosicaoTAVRO2};
    for (int k = 1; k <= 2; ++k) {
        SetControls& s = c.Set(k);
        s.edtAngulo->SetValue(angulos[k]);
        s.sldAngulo->SetValue(RoundHalfEven(angulos[k]));
        s.edtPosicao->SetValue(posicoes[k]);
        s.sldPosicao->SetMax(std::max(s.sldPosicao->Max(), maisLargo));
        s.sldPosicao->SetValue(MetresToMm(posicoes[k]));
    }
}

void CarregaFixacao(const TProjeto& p, DesignControls& c, DesignState& estado) {
    estado.PosicaoXRigMm = p.PosicaoXRigMm;
    c.rgFixacao.SetItemIndex(p.Fixacao);
    estado.AlturaRigMm = p.AlturaRigMm;
    // A hung rig trims between 2,5 and 15 m and has a hole and the automatic
    // fit; a stack stands 0 to 5 m high and has neither.
    const bool suspenso = p.Fixacao == kFixacaoFlown;
    const int minimoMm = suspenso ? 2500 : 0;
    const int maximoMm = suspenso ? 15000 : 5000;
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
    for (int i = 0; i < 12; ++i) a[i] = RoundHalfEven(p.AngulosCaixas[i]);
    return a;
}

} // namespace tavro
