#pragma once
// The form's redraw chain: for each event a part reports, the steps of the
// other parts that follow it, in the order the window has always run them.
// The parts only see the Redesenho interface; this is the one place that
// knows them all, and the one place where the order after an edit is written.

#include "shell/Redesenho.h"

namespace tavro {

class MainForm;

class Coordenador final : public Redesenho {
public:
    explicit Coordenador(MainForm& form) : f_(form) {}

    // Events.
    void DesenhoVaiMudar() override;
    void AberturaMudou(bool girou) override;
    void CaixaGirou() override;
    void RigGirou() override;
    void ContagemVaiMudar() override;
    void CaixasMudaram() override;
    void SubsMudaram() override;
    void FuroMudou() override;
    void AlturaConfirmada() override;
    void AlturaEditada() override;
    void FixacaoMudou() override;
    void ReinicioPedido() override;
    void RigAssentou() override;
    void PilhaNoLugar() override;
    void RigReconstruido() override;
    void ZonaMudou() override;
    void ComprimentoMudou() override;
    void ComprimentoConfirmado() override;
    void LegendasAlternadas() override;
    void PaginaVaiMudar(bool comEntrada) override;
    void PaginaMudou() override;
    void CanvasRedimensionado() override;
    void ConjuntosMudaram() override;
    void VistaSuperiorReconstruida() override;

    // Operations.
    void ApagaMapa() override;
    void ZoomAuto() override;
    void ReiniciaFisica() override;
    void ParaFisica() override;
    bool FisicaRodando() override;
    void MantemFolgaDoPiso() override;
    RetratoDoDesenho Retrata() override;
    void Restaura(const RetratoDoDesenho& retrato) override;
    void GiraCaixa(int k, double graus) override;
    void GiraBumper(double graus) override;
    void AtualizaLinhasSugeridas() override;
    void AtualizaLinhaAtual(int caixa) override;
    void MarcaTodasLinhasAtuais() override;
    void MarcaTodasLinhasSugeridas() override;
    void AlternaLinhasAtuais() override;
    void AlternaLinhasSugeridas() override;

private:
    /// The window was closed (possibly inside a handler that let messages
    /// in): no event runs its chain on the destroyed form.
    bool Encerrado() const;

    // Steps shared by several chains.

    /// Raises a hung rig that came too close to the floor; true when it did.
    bool MantemFolga();
    /// The trim height moved: suggested lines and the height dimension follow.
    void AlturaMudou();
    /// The drawn rig moved or turned: suggested, then current lines.
    void LinhasDoRig();
    /// The design counts changed: the trim keeps the floor clear, the
    /// physics hangs the new rig, the side view shows it.
    void ContagemMudou(bool caixas);

    MainForm& f_;
};

} // namespace tavro
