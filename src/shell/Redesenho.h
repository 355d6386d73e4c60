#pragma once
// What a part of the window asks of the others after it changed the design.
// The form's coordinator implements it and runs the chain each call names, so a
// part never reaches a sibling directly and no sibling calls back into a part
// half-way through its own work.

namespace tavro {

class Redesenho {
public:
    virtual ~Redesenho() = default;

    /// The design changed under a shown sound-pressure map: it is taken off,
    /// and with "Manter o mapa atualizado" on it is drawn again for the new
    /// design once the rig has settled.
    virtual void ApagaMapa() = 0;
    /// Takes the map off for good whatever that setting says: the canvas
    /// changed page or size, so the map is not the user's view any more.
    virtual void RetiraMapa() = 0;

    /// Suggested lines of every box (the current and coverage lines first).
    virtual void AtualizaLinhasSugeridas() = 0;
    /// Suggested, then current lines of every box: the chain after the drawn
    /// rig moved or turned.
    virtual void AtualizaLinhasDoRig() = 0;
    /// The per-box entries of the line menus follow the boxes drawn.
    virtual void AtualizaMenusDeLinhas() = 0;
    /// The height dimension follows the lowest (hung) or highest (stacked) box.
    virtual void AtualizaCotas() = 0;
    /// Fits the view in front.
    virtual void ZoomAuto() = 0;

    /// Rebuilds the plan view from the controls.
    virtual void AtualizaVistaSuperior() = 0;
    /// The number of sets changed: the plan view is rebuilt as the ribbon
    /// does before it changes page (the map off, the mouse pointer left
    /// where it was), but the page stays, so a shown map is a design edit's map
    /// (drawn again for the new sets when it is kept up to date).
    virtual void ConjuntosMudaram() = 0;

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
    /// The physics put the rig to sleep: turn the drawing by the hanging angle.
    virtual void RigAssentou() = 0;
    /// Raises the trim of a hung rig whose lowest box came closer than 100 mm
    /// to the floor (the automatic fit, once it has chosen its hole).
    virtual void MantemFolgaDoPiso() = 0;

    /// The default design for the fixing mode in the controls, applied as a
    /// whole; `reset` (the Reset command) also brings the side view and the
    /// first zone tab to the front.
    virtual void Reinicia(bool reset) = 0;

    // The automatic fit turns the drawing and refreshes single lines itself.

    /// Turns box k and the boxes below it by `graus` (as a splay edit does,
    /// physics restart included).
    virtual void GiraCaixa(int k, double graus) = 0;
    /// Turns the whole drawn rig to `graus` and refreshes its lines.
    virtual void GiraBumper(double graus) = 0;
    /// The current line of box k (and every coverage line).
    virtual void AtualizaLinhaAtual(int caixa) = 0;
    /// "Marcar Todas" of the current or the suggested lines' menu.
    virtual void MarcaTodasLinhasAtuais() = 0;
    virtual void MarcaTodasLinhasSugeridas() = 0;
    /// Ribbon buttons 6 and 7: the current or the suggested lines on or off.
    virtual void AlternaLinhasAtuais() = 0;
    virtual void AlternaLinhasSugeridas() = 0;
};

} // namespace tavro
