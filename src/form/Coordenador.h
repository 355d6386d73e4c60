#pragma once
// The form's redraw chain: each request of a part runs the siblings it names,
// in the order the window has always run them. The parts only see the
// Redesenho interface; this is the one place that knows them all.

#include "shell/Redesenho.h"

namespace tavro {

class MainForm;

class Coordenador final : public Redesenho {
public:
    explicit Coordenador(MainForm& form) : f_(form) {}

    void ApagaMapa() override;
    void ConjuntosMudaram() override;
    void RetiraMapa() override;
    void AtualizaLinhasSugeridas() override;
    void AtualizaLinhasDoRig() override;
    void AtualizaMenusDeLinhas() override;
    void AtualizaCotas() override;
    void ZoomAuto() override;
    void AtualizaVistaSuperior() override;
    void ReiniciaFisica() override;
    void ParaFisica() override;
    bool FisicaRodando() override;
    void RigAssentou() override;
    void MantemFolgaDoPiso() override;
    void Reinicia(bool reset) override;
    void GiraCaixa(int k, double graus) override;
    void GiraBumper(double graus) override;
    void AtualizaLinhaAtual(int caixa) override;
    void MarcaTodasLinhasAtuais() override;
    void MarcaTodasLinhasSugeridas() override;
    void AlternaLinhasAtuais() override;
    void AlternaLinhasSugeridas() override;

private:
    MainForm& f_;
};

} // namespace tavro
