#pragma once
// The report command of the application menu ("Impressão" > "Gerar PDF"):
// asks for a project name when there is none and for the file, composes the
// four A4 pages of the design (overview, rig schematic, side view, plan view)
// as drawing commands, puts the window back as it was, and has the platform
// write the PDF and open it.

#include "documents/DrawCommands.h"
#include "documents/ReportWindow.h"
#include "shell/Controls.h"

#include <string>

namespace tavro {

class Relatorio {
public:
    static constexpr const char* kTituloDialogo = "Salvar PDF";
    static constexpr const char* kFiltroDialogo = "Arquivos PDF|*.PDF";
    static constexpr const char* kExtensao = "pdf";
    static constexpr const char* kPdfGravado = "PDF gravado em ";
    static constexpr const char* kSemVisualizador = "(nenhum visualizador de PDF pôde ser aberto)";

    explicit Relatorio(const ReportWindow& window);
    Relatorio(const Relatorio&) = delete;
    Relatorio& operator=(const Relatorio&) = delete;

    /// Calls into the map, the colour scale, the labels and the height
    /// dimension; the form wires them.
    ReportHooks hooks;

    /// What the last "Gerar PDF" wrote: "PDF gravado em <caminho>", with a
    /// word when no viewer could show it; its hint is the file's path. Empty
    /// until a report is written, and again while the next one is made.
    Label lblPdfGravado{"lblPdfGravado", ""};

    /// "Gerar PDF": asks for the file, then, when the project has no name,
    /// for the name. Cancelling the name prompt makes the report without a
    /// name; cancelling the file dialog changes nothing and asks nothing
    /// more. Whatever happens,
    /// the ribbon page, the settings panels, the labels and the map end as
    /// they were (a map shown before is drawn again, one the report drew is
    /// taken away); an error is raised again after that, and no file is
    /// written.
    void bsAppMenuPageListBox1Items1Click();

    /// The command after its dialogs: composes the report of the design as
    /// it stands into `arquivo`, puts the window back as it was and leaves
    /// the file unopened (runs without a desktop use it). False, with
    /// nothing written, while another report is running; an error is raised
    /// again once the window is back, and no file is left under that name.
    bool Gera(const std::string& arquivo);

    /// Pages 1 to 4 of the design as it stands. For pages 3 and 4 it brings
    /// each view to the front and rolls its panel up, as the command does,
    /// and leaves them so.
    report::Document Compoe();

    /// True while the command runs (it lets the window handle its messages
    /// on the way; a second report does not start meanwhile).
    bool EmAndamento() const { return emAndamento_; }
    /// The window is closing: a report under way stops at its next pause,
    /// touches nothing more and writes nothing.
    void Interrompe() { interrompido_ = true; }

private:
    struct Estado {
        int pagina = 0;
        bool lateralRecolhido = false;
        bool superiorRecolhido = false;
        bool mapa = false;
    };
    void PedeNome();
    void Restaura(const Estado& e);
    /// Lets the window handle its messages; throws Interrompido when the
    /// window closed meanwhile.
    void DeixaAJanelaAgir();
    struct Interrompido {};

    ReportWindow w_;
    bool emAndamento_ = false;
    bool interrompido_ = false;
};

} // namespace tavro
