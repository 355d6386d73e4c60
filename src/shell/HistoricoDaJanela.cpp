#include "shell/HistoricoDaJanela.h"

#include "shell/UMain.h"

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

void HistoricoDaJanela::Desfazer() {
    if (!PodeAgir() || !h_.PodeDesfazer()) return;
    Aplica(h_.Desfaz());
}

void HistoricoDaJanela::Refazer() {
    if (!PodeAgir() || !h_.PodeRefazer()) return;
    Aplica(h_.Refaz());
}

void HistoricoDaJanela::Aplica(const TProjeto& p) {
    struct Aplicando {
        bool& b;
        explicit Aplicando(bool& v) : b(v) { b = true; }
        ~Aplicando() { b = false; }
    } aplicando(aplicando_);
    TProjeto projeto = p;
    // The name belongs to the file, not to an edit.
    projeto.NomeProjeto = f_.ProjetoPadrao.NomeProjeto;
    f_.AplicaDesenho(projeto);
    h_.AjustaAtual(f_.CapturaProjeto());
    Atualiza();
}

void HistoricoDaJanela::Atualiza() {
    btnDesfazer.SetEnabled(h_.PodeDesfazer());
    btnRefazer.SetEnabled(h_.PodeRefazer());
    lblModificado.SetCaption(f_.arquivos.Modificado() ? "*" : "");
}

} // namespace tavro
