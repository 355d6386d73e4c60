#include "documents/Arquivos.h"

#include "documents/Cp1252.h"
#include "documents/ProjectFile.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "base/Errors.h"
#include "shell/Menus.h"
#include "shell/Platform.h"
#include "shell/Projeto.h"
#include "shell/Utf8.h"

#include <exception>

namespace tavro {

namespace {

std::string TextoDoErro(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Erro desconhecido";
    }
}

} // namespace

Arquivos::Arquivos(const ArquivosJanela& janela) : grava(GravaArquivoSeguro), w_(janela) {}

TProjeto Arquivos::Captura() const {
    return CapturaProjeto(w_.ctl, w_.estado, w_.projeto.NomeProjeto);
}

bool Arquivos::Modificado() const {
    return !(Captura() == referencia_);
}

void Arquivos::MarcaComoGravado() {
    referencia_ = Captura();
}

void Arquivos::DefineArquivoAtual(const std::string& caminho) {
    arquivoAtual_ = caminho;
    lblArquivo.SetCaption(NomeDoArquivo(caminho));
    lblArquivo.SetHint(caminho);
}

// ---------------------------------------------------------------- saving

bool Arquivos::PedeNome() {
    std::string texto = w_.projeto.NomeProjeto;
    for (;;) {
        const auto resposta = w_.platform.InputQuery(kTituloNome, kPerguntaNome, texto);
        if (!resposta) return false;
        const std::string nome = PrimeirosCaracteres(*resposta, kNomeProjetoMax);
        const std::string fora = CaracteresForaDoCp1252(nome);
        if (fora.empty()) {
            w_.projeto.NomeProjeto = nome;
            return true;
        }
        // The file keeps one byte a character; a name it would change is
        // sent back to be mended rather than written differently.
        w_.platform.ShowError("O nome do projeto não pode ter estes caracteres: " + fora +
                              "\nO arquivo .tvp guarda só as letras e os sinais do alfabeto "
                              "latino (Windows-1252). Troque ou apague esses caracteres.");
        texto = *resposta;
    }
}

bool Arquivos::Salva() {
    if (!PedeNome()) return false;
    // What the file will hold stays in the design record even when the file
    // dialog is cancelled.
    w_.projeto = Captura();
    const auto caminho = w_.platform.SaveFileName(kTituloSalvar, kFiltro, kExtensao, arquivoAtual_);
    if (!caminho) return false;

    RegistroProjeto novo = registro_;
    try {
        GravaCampos(w_.projeto, novo);
        grava(*caminho, novo);
    } catch (const std::exception& e) {
        w_.platform.ShowError(e.what());
        return false;
    }
    registro_ = novo;
    referencia_ = w_.projeto;
    DefineArquivoAtual(*caminho);
    return true;
}

void Arquivos::GravaEm(const std::string& caminho) {
    w_.projeto = Captura();
    RegistroProjeto novo = registro_;
    GravaCampos(w_.projeto, novo);
    grava(caminho, novo);
    registro_ = novo;
    referencia_ = w_.projeto;
    DefineArquivoAtual(caminho);
}

// --------------------------------------------------------------- opening

void Arquivos::bsAppMenuPageListBox2Items0Click() {
    // Asked before the file dialog: a user who keeps his changes has no
    // file to choose.
    if (!ConfirmaAlteracoes()) return;
    // The dialog starts where the current file is.
    const std::string pasta =
        arquivoAtual_.empty() ? "" : arquivoAtual_.substr(0, arquivoAtual_.find_last_of('/') + 1);
    const auto caminho = w_.platform.OpenFileName(kTituloAbrir, kFiltro, kExtensao, pasta);
    if (!caminho) return;
    AbreArquivo(*caminho);
}

bool Arquivos::AbreArquivo(const std::string& caminho) {
    RegistroProjeto r;
    try {
        r = LeArquivoProjeto(caminho);
    } catch (const std::exception& e) {
        w_.platform.ShowError(e.what());
        return false;
    }
    return AbreBytes(r, caminho);
}

bool Arquivos::AbreDoUsuario(const std::string& caminho) {
    return ConfirmaAlteracoes() && AbreArquivo(caminho);
}

bool Arquivos::AbreBytes(std::span<const std::uint8_t> bytes, const std::string& caminho) {
    // Everything is read and checked before the first thing changes.
    RegistroProjeto r;
    TProjeto lido;
    try {
        r = RegistroDosBytes(bytes, caminho);
        lido = LeCampos(r);
    } catch (const std::exception& e) {
        w_.platform.ShowError(e.what());
        return false;
    }
    if (const auto problemas = ValidaProjeto(lido); !problemas.empty()) {
        const std::string porque = "Não foi possível abrir o projeto \"" + caminho +
                                   "\": o arquivo tem valores que o programa não aceita";
        w_.platform.ShowErrorResumido(porque + ".\n" + DescreveProblemas(problemas),
                                      porque + ": " + ResumeProblemas(problemas) + ".");
        return false;
    }
    return Aplica(r, lido, caminho);
}

bool Arquivos::Aplica(const RegistroProjeto& registro, const TProjeto& lido,
                      const std::string& caminho) {
    const RetratoDoDesenho antes = w_.carga.Retrata();
    try {
        w_.carga.Aplica(lido);
    } catch (...) {
        const std::string erro = TextoDoErro(std::current_exception());
        // Half a design is never left on screen: the one before comes back,
        // with the record, the plan view's pending centring and the page.
        try {
            w_.carga.Restaura(antes);
        } catch (...) {
            // The first failure is the one the user needs to read.
        }
        w_.platform.ShowError("Não foi possível abrir o projeto \"" + caminho + "\": " + erro +
                              "\nO projeto anterior continua na tela.");
        return false;
    }
    registro_ = registro;
    referencia_ = Captura();
    DefineArquivoAtual(caminho);
    w_.carga.ProjetoAberto();
    return true;
}

// ------------------------------------------- before the design goes

bool Arquivos::ConfirmaAlteracoes() {
    if (!Modificado()) return true;
    switch (w_.platform.AskSaveChanges(kPerguntaSalvar)) {
    case SaveChangesAnswer::Save: return Salva();
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

} // namespace tavro
