#include "form/Coordenador.h"

#include "form/MainForm.h"

namespace tavro {

void Coordenador::ApagaMapa() {
    f_.MapaDesatualizado();
}

void Coordenador::ConjuntosMudaram() {
    const bool comMapa = f_.estado.EscalaVisivel;
    f_.appearance.bsRibbon1ChangingPage();
    if (comMapa) f_.RedesenhaMapaDepois();
}

void Coordenador::RetiraMapa() {
    f_.ApagaMapa();
}

void Coordenador::AtualizaLinhasSugeridas() {
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
}

void Coordenador::AtualizaLinhasDoRig() {
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.lines.AtualizaLinhasDirectividadeAtual(0);
}

void Coordenador::AtualizaMenusDeLinhas() {
    f_.lines.AtualizaEntradasDosMenus();
}

void Coordenador::AtualizaCotas() {
    f_.venue.AtualizaCotas();
}

void Coordenador::ZoomAuto() {
    f_.zoom.ZoomAuto();
}

void Coordenador::AtualizaVistaSuperior() {
    f_.vistaSuperior.AtualizaVistaSuperior();
}

void Coordenador::ReiniciaFisica() {
    f_.physics.ResetBumper();
}

void Coordenador::ParaFisica() {
    f_.physics.Abandona();
}

bool Coordenador::FisicaRodando() {
    return f_.physics.PodeAvancar();
}

void Coordenador::RigAssentou() {
    f_.placement.GiraBumper(-f_.estado.AnguloBumper);
    // The fit hangs the rig from hole after hole; it keeps the floor clear
    // once, for the hole it chooses.
    if (!f_.ajuste.Ajustando() && f_.placement.MantemFolgaDoPiso())
        f_.historico.AlturaElevadaAoAssentar();
    f_.venue.AtualizaCotas();
    // A map kept up to date is drawn for the rig as it now hangs.
    f_.RedesenhaMapaPendente();
}

void Coordenador::MantemFolgaDoPiso() {
    f_.placement.MantemFolgaDoPiso();
}

void Coordenador::Reinicia(bool reset) {
    f_.Reinicia(reset);
}

void Coordenador::GiraCaixa(int k, double graus) {
    f_.placement.GiraCaixa(k, graus);
}

void Coordenador::GiraBumper(double graus) {
    f_.placement.GiraBumper(graus);
}

void Coordenador::AtualizaLinhaAtual(int caixa) {
    f_.lines.AtualizaLinhasDirectividadeAtual(caixa);
}

void Coordenador::MarcaTodasLinhasAtuais() {
    f_.lines.miDirectividadeAtualMarcarTodasClick();
}

void Coordenador::MarcaTodasLinhasSugeridas() {
    f_.lines.miDirectividadeSugeridaMarcarTodasClick();
}

void Coordenador::AlternaLinhasAtuais() {
    f_.lines.bsRibbon1Buttons6Click();
}

void Coordenador::AlternaLinhasSugeridas() {
    f_.lines.bsRibbon1Buttons7Click();
}

} // namespace tavro
