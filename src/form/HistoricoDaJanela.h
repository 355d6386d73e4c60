#pragma once
// Undo and redo of the window's design. After every user action has run to
// its end (an edit left, a slider let go, a click, a page change, with every
// redraw it set off), the design on screen is compared with the last one the
// history holds and recorded when it differs; typing and dragging are one
// step, taken when they end. Going back or forward applies the record as an
// opened file is applied, but leaves the view as the user set it.

#include "shell/Controls.h"
#include "shell/Historico.h"

namespace tavro {

class MainForm;

class HistoricoDaJanela {
public:
    static constexpr const char* kDicaDesfazer = "Desfazer (Ctrl+Z)";
    static constexpr const char* kDicaRefazer = "Refazer (Ctrl+Y)";

    explicit HistoricoDaJanela(MainForm& form);
    ~HistoricoDaJanela();
    HistoricoDaJanela(const HistoricoDaJanela&) = delete;
    HistoricoDaJanela& operator=(const HistoricoDaJanela&) = delete;

    /// A new history holding only the design on screen (the window built,
    /// a file opened).
    void Inicia();
    /// One step back or forward; nothing when there is none, while a long
    /// command runs, or before the window is built.
    void Desfazer();
    void Refazer();

    const HistoricoDeProjeto& Estados() const { return h_; }

    /// The rig settled lower than the floor allows and the window raised its
    /// trim: the raise belongs to the step that set the physics off. When the
    /// height is all that differs from the step recorded last, that step
    /// takes it (undo would otherwise go back to a height the next settle
    /// raises again, and never get past it).
    void AlturaElevadaAoAssentar();

    /// The two buttons beside the application menu; enabled when there is a
    /// step to take.
    Button btnDesfazer{"btnDesfazer", "Desfazer"};
    Button btnRefazer{"btnRefazer", "Refazer"};
    /// "*" while the design differs from the one last opened or saved,
    /// empty otherwise; the window's title shows it.
    Label lblModificado{"lblModificado", ""};

private:
    void AoTerminar(bool encerrouEdicao);
    void Aplica(const TProjeto& p);
    /// Buttons and the unsaved mark as the history and the file now stand.
    void Atualiza();
    bool PodeAgir() const;

    MainForm& f_;
    HistoricoDeProjeto h_;
    int token_ = 0;
    bool ativo_ = false;
    bool aplicando_ = false;
};

} // namespace tavro
