#include "form/HistoricoDaJanela.h"
#include "shell/MarcaDeEscopo.h"

#include "form/MainForm.h"

namespace tavro {

HistoricoDaJanela::HistoricoDaJanela(MainForm& form) : f_(form) {
    btnDesfazer.SetHint(kDicaDesfazer);
    btnRefazer.SetHint(kDicaRefazer);
    btnDesfazer.OnClick = [this](Control&) { Desfazer(); };
    btnRefazer.OnClick = [this](Control&) { Refazer(); };
    btnDesfazer.SetEnabled(false);
    btnRefazer.SetEnabled(false);
    token_ = ControlEvent::AoTerminar([this](bool encerrou) { AoTerminar(encerrou); });
}

HistoricoDaJanela::~HistoricoDaJanela() { ControlEvent::RemoveAoTerminar(token_); }

void HistoricoDaJanela::Inicia() {
    ativo_ = true;
    h_.Reinicia(f_.CapturaProjeto());
    Atualiza();
}

bool HistoricoDaJanela::PodeAgir() const {
    // The report and the fit change the design while they run and put their
    // own result in place at the end; their end is one step.
    return ativo_ && !aplicando_ && !f_.Ocupado() && !f_.ajuste.EmCurso() &&
           !f_.estado.Carregando;
}

void HistoricoDaJanela::AoTerminar(bool encerrouEdicao) {
    if (!PodeAgir()) return;
    // Ticks and keystrokes end no step, but the mark may still move (a
    // slider dragged back to where it was saved).
    if (encerrouEdicao) h_.Registra(f_.CapturaProjeto());
    Atualiza();
}

void HistoricoDaJanela::AlturaElevadaAoAssentar() {
    if (!ativo_ || aplicando_) return;
    const TProjeto agora = f_.CapturaProjeto();
    TProjeto registrado = h_.Atual();
    registrado.NomeProjeto = agora.NomeProjeto;
    registrado.AlturaRigMm = agora.AlturaRigMm;
    if (registrado == agora) h_.AjustaAtual(agora);
}

void HistoricoDaJanela::Desfazer() {
    if (!PodeAgir()) return;
    // Text being typed is entered first, as leaving its edit would enter it;
    // that entry is the step this undo takes back.
    f_.ConfirmaEdicaoEmUso();
    // A change still in the user's hands (a slider held, a key pressed in
    // the middle of a drag) is a step of its own first: undo takes it back
    // and redo brings it again, as for any other edit.
    h_.Registra(f_.CapturaProjeto());
    if (h_.PodeDesfazer()) Aplica(h_.Desfaz());
    Atualiza();
}

void HistoricoDaJanela::Refazer() {
    if (!PodeAgir()) return;
    // A change in progress (text being typed, entered now) is a new edit:
    // what could be redone is gone.
    f_.ConfirmaEdicaoEmUso();
    h_.Registra(f_.CapturaProjeto());
    if (h_.PodeRefazer()) Aplica(h_.Refaz());
    Atualiza();
}

void HistoricoDaJanela::Aplica(const TProjeto& p) {
    const MarcaDeEscopo aplicando(aplicando_);
    TProjeto projeto = p;
    // The name belongs to the file, not to an edit.
    projeto.NomeProjeto = f_.ProjetoPadrao.NomeProjeto;
    f_.Aplica(projeto, MotivoAplicacao::Historico);
    h_.AjustaAtual(f_.CapturaProjeto());
    Atualiza();
}

void HistoricoDaJanela::Atualiza() {
    btnDesfazer.SetEnabled(h_.PodeDesfazer());
    btnRefazer.SetEnabled(h_.PodeRefazer());
    lblModificado.SetCaption(f_.arquivos.Modificado() ? "*" : "");
}

} // namespace tavro
