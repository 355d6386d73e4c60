#pragma once
// The "Arquivos" page of the application menu: "Abrir" and "Salvar" of a
// project file, and what the window knows about the file it shows (its name
// for the ribbon, and whether the design differs from the one last opened or
// saved, so that closing can ask first).
//
// An open reads and checks the whole record before it changes anything: a
// file that cannot be read, is short, or holds values the drawing cannot take
// is refused with a message naming it, and the design, the physics and the
// page in front stay as they were. A save writes beside the old file and
// renames over it, so a failed save leaves the old file whole.

#include "documents/ProjectFile.h"
#include "shell/Controls.h"
#include "shell/Projeto.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tavro {

class DesignControls;
class Platform;
class Ribbon;
struct DesignState;
struct TProjeto;

/// What opening a project needs from the rest of the window; the form
/// implements it with the parts that do each step.
class CargaDoProjeto {
public:
    virtual ~CargaDoProjeto() = default;
    /// Puts the record on screen as an opened file: in `ProjetoPadrao` and
    /// the controls, the side view rebuilt with the view state of a new
    /// design and in front, the zones placed, the physics restarted. Throws
    /// when a step fails, with whatever it had changed left as it is.
    virtual void Aplica(const TProjeto& projeto) = 0;
    /// The file's design is on screen: what came before is no longer undone.
    virtual void ProjetoAberto() = 0;
    /// What is on screen, taken before the load, and put back when the load
    /// fails, so that the design before comes back whole.
    virtual RetratoDoDesenho Retrata() const = 0;
    virtual void Restaura(const RetratoDoDesenho& retrato) = 0;
};

/// What the file commands read and change in the window, handed over by the form.
struct ArquivosJanela {
    Platform& platform;
    DesignControls& ctl;
    DesignState& estado;
    /// `ProjetoPadrao`: filled by a save and by an open.
    TProjeto& projeto;
    Ribbon& ribbon;
    CargaDoProjeto& carga;
};

class Arquivos {
public:
    static constexpr const char* kFiltro = "Arquivos .TVP|*.tvp";
    static constexpr const char* kExtensao = "tvp";
    static constexpr const char* kTituloSalvar = "Salvar configuração";
    static constexpr const char* kTituloAbrir = "Abrir arquivo";
    static constexpr const char* kTituloNome = "Projeto";
    static constexpr const char* kPerguntaNome = "Digite o nome e o local do projeto:";
    static constexpr const char* kPerguntaSalvar = "Salvar as alterações do projeto?";

    using Gravador = std::function<void(const std::string&, std::span<const std::uint8_t>)>;

    explicit Arquivos(const ArquivosJanela& janela);
    Arquivos(const Arquivos&) = delete;
    Arquivos& operator=(const Arquivos&) = delete;

    /// "Abrir": offers to save the changes on screen, then asks for a file
    /// and opens it. A cancel at either question changes nothing.
    void bsAppMenuPageListBox2Items0Click();
    /// "Salvar": asks for the name, then for the file, and writes it.
    void bsAppMenuPageListBox2Items1Click() { Salva(); }

    /// Opens a project file (the command line, a file dropped on the window,
    /// "Abrir" after its dialog). True when the design on screen is now the
    /// file's; otherwise the error was shown and nothing changed.
    bool AbreArquivo(const std::string& caminho);
    /// A file the user hands the running window (dropped on it, or passed by
    /// the desktop): the changes on screen are offered a save first, as
    /// "Abrir" does. False when the user cancelled or the open failed.
    bool AbreDoUsuario(const std::string& caminho);
    /// The same with the file's bytes already read; `caminho` names the file
    /// in messages and becomes the current file.
    bool AbreBytes(std::span<const std::uint8_t> bytes, const std::string& caminho);

    /// The "Salvar" command. True only when the file was written; a cancel
    /// or a failure (shown to the user) is false.
    bool Salva();
    /// Writes the design on screen to `caminho` with nothing asked (the
    /// command line's --salva): the record as the last open left it, with
    /// the design's fields in place. A FileError when it cannot be written.
    void GravaEm(const std::string& caminho);

    /// The design on screen differs from the one last opened or saved (or,
    /// before either, from the one the window started with).
    bool Modificado() const;
    /// The design on screen is the one to compare with from now on (the
    /// window calls it once its first design is built).
    void MarcaComoGravado();
    /// Before the design on screen goes (the window closes, another file is
    /// opened): when it has changes, asks whether to save them. True when it
    /// may go (nothing to save, saved, or not to be saved); false when the
    /// user cancelled or the save did not happen.
    bool ConfirmaAlteracoes();

    /// The last file opened or saved; empty before either.
    const std::string& ArquivoAtual() const { return arquivoAtual_; }
    /// The record as the last open or save left it: its padding and the name
    /// area past the name are kept as they came from the file.
    const RegistroProjeto& Registro() const { return registro_; }

    /// The current file's name for the ribbon's caption; its hint is the
    /// whole path.
    Label lblArquivo{"lblArquivo", ""};

    /// Writes a file's bytes; GravaArquivoSeguro unless a test replaces it.
    Gravador grava;

private:
    /// Asks for the name until it is one the file can hold. False on cancel.
    bool PedeNome();
    /// Steps 2 to 10 of an open with a checked record; puts the design back
    /// when a step fails.
    bool Aplica(const RegistroProjeto& registro, const TProjeto& lido, const std::string& caminho);
    TProjeto Captura() const;
    void DefineArquivoAtual(const std::string& caminho);

    ArquivosJanela w_;
    RegistroProjeto registro_{};
    std::string arquivoAtual_;
    TProjeto referencia_;
};

} // namespace tavro
