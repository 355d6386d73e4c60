#pragma once
// How a part of the window tells the others that it changed the design. The
// form's coordinator implements it: for each event it runs, in one place, what
// follows that change in the other parts, so a part never reaches a sibling
// directly, never orders a sibling's steps, and no sibling calls back into a
// part half-way through its own work.

#include "shell/Projeto.h"

namespace tavro {

/// What a long command (the automatic fit, a coverage strategy) drives step
/// by step: the drawing, its lines and the physics.
class OperacoesDoDesenho {
public:
    virtual ~OperacoesDoDesenho() = default;

    /// Takes the map off as a design edit does (Redesenho::DesenhoVaiMudar).
    virtual void ApagaMapa() = 0;
    /// Fits the view in front.
    virtual void ZoomAuto() = 0;
    /// Restarts the rig physics from the controls (flown) or redraws the
    /// lines of a stack.
    virtual void ReiniciaFisica() = 0;
    /// Abandons a running simulation without a result: nothing steps and
    /// nothing settles until the next restart.
    virtual void ParaFisica() = 0;
    /// The physics still steps: false once a failed step has stopped it for
    /// good, or when asked from inside a step (that step ends only after the
    /// asker's wait), when no result will ever come. Asked by a wait for the
    /// settle at every turn; while true, the next step is on its way.
    virtual bool FisicaRodando() = 0;
    /// Raises the trim of a hung rig whose lowest box came closer than 100 mm
    /// to the floor (the automatic fit, once it has chosen its hole).
    virtual void MantemFolgaDoPiso() = 0;
    /// What is on screen, for a long command to put back when it fails
    /// (the automatic fit).
    virtual RetratoDoDesenho Retrata() = 0;
    virtual void Restaura(const RetratoDoDesenho& retrato) = 0;

    /// Turns box k and the boxes below it by `graus` (as a splay edit does,
    /// physics restart included).
    virtual void GiraCaixa(int k, double graus) = 0;
    /// Turns the whole drawn rig to `graus` and refreshes its lines.
    virtual void GiraBumper(double graus) = 0;
    /// Suggested lines of every box (the current and coverage lines first).
    virtual void AtualizaLinhasSugeridas() = 0;
    /// The current line of box k (and every coverage line).
    virtual void AtualizaLinhaAtual(int caixa) = 0;
    /// "Marcar Todas" of the current or the suggested lines' menu.
    virtual void MarcaTodasLinhasAtuais() = 0;
    virtual void MarcaTodasLinhasSugeridas() = 0;
    /// Ribbon buttons 6 and 7: the current or the suggested lines on or off.
    virtual void AlternaLinhasAtuais() = 0;
    virtual void AlternaLinhasSugeridas() = 0;
};

/// The events the parts report; the operations stay for the long commands.
class Redesenho : public OperacoesDoDesenho {
public:
    // ------------------------------------------------------------------ events
    // A part reports each once it has done its own share of the change; the
    // three "...VaiMudar" before it starts, when what follows must see the
    // window as it was.

    /// What a shown sound-pressure map was drawn from is about to change (the
    /// design, the lines shown). Reported before the part changes anything:
    /// taking the map off fits the view to the drawing as it still is. With
    /// "Manter o mapa atualizado" on, the map is drawn again for the new
    /// design once the rig has settled.
    virtual void DesenhoVaiMudar() = 0;

    /// A drawn box and those below it turned about its hinge.
    virtual void CaixaGirou() = 0;
    /// The whole drawn rig turned by another bumper angle.
    virtual void RigGirou() = 0;
    /// The splay of a box was written (`girou`: and the drawn box and those
    /// below it turned with it).
    virtual void AberturaMudou(bool girou) = 0;
    /// The box count or the subwoofer count is about to change.
    virtual void ContagemVaiMudar() = 0;
    /// The drawn boxes, or the drawn subwoofers, are the new count.
    virtual void CaixasMudaram() = 0;
    virtual void SubsMudaram() = 0;
    /// The pick-up hole changed.
    virtual void FuroMudou() = 0;
    /// A trim height was committed (the edit left, the slider let go) and the
    /// drawing put at it.
    virtual void AlturaConfirmada() = 0;
    /// The height edit holds another value (typed or set from the slider).
    virtual void AlturaEditada() = 0;
    /// The user chose another fixing mode.
    virtual void FixacaoMudou() = 0;
    /// The Reset command.
    virtual void ReinicioPedido() = 0;
    /// The physics put the rig to sleep: the drawing turns by the hanging angle.
    virtual void RigAssentou() = 0;
    /// A stacked rig took its place at once: nothing hangs, so no simulation runs.
    virtual void PilhaNoLugar() = 0;
    /// The side view was built again from a record.
    virtual void RigReconstruido() = 0;

    /// A zone's floor and listener lines moved (a value entered, a zone on or
    /// off, the listener height, a design's zones placed).
    virtual void ZonaMudou() = 0;
    /// The venue's length moved with its slider: the lines follow at once,
    /// the view is fitted when the slider is let go.
    virtual void ComprimentoMudou() = 0;
    /// The venue's length was entered in its edit.
    virtual void ComprimentoConfirmado() = 0;
    /// The labels were switched on or off.
    virtual void LegendasAlternadas() = 0;

    /// The ribbon is about to change page; `comEntrada` is false when the
    /// program itself changes it and the window's pending input must wait.
    virtual void PaginaVaiMudar(bool comEntrada) = 0;
    /// The ribbon's page changed.
    virtual void PaginaMudou() = 0;
    /// A settings panel rolled up or down: the canvas above it changed size.
    virtual void CanvasRedimensionado() = 0;
    /// The number of sets changed: the plan view is rebuilt as the ribbon
    /// does before it changes page (the map off, the mouse pointer left where
    /// it was), but the page stays, so a shown map is a design edit's map
    /// (drawn again for the new sets when it is kept up to date).
    virtual void ConjuntosMudaram() = 0;
    /// The plan view was built again from the controls.
    virtual void VistaSuperiorReconstruida() = 0;
};

} // namespace tavro
