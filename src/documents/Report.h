#pragma once
// The report command of the application menu ("Impressão" > "Gerar PDF"):
// asks for a project name when there is none and for the file, composes the
// four A4 pages of the design (overview, rig schematic, side view, plan view)
// as drawing commands, puts the window back as it was, and has the platform
// write the PDF and open it.

#include "documents/DrawCommands.h"
#include "documents/ReportWindow.h"

#include <string>

namespace tavro {

class Relatorio {
public:
    static constexpr const char* kTituloDialogo = "Salvar PDF";
    static constexpr const char* kFiltroDialogo = "Arquivos PDF|*.PDF";
    static constexpr const char* kExtensao = "pdf";

    explicit Relatorio(const ReportWindow& window);
    Relatorio(const Relatorio&) = delete;
    Relatorio& operator=(const Relatorio&) = delete;

    /// Calls into the map, the colour scale, the labels and the height
    /// dimension; the form wires them.
    ReportHooks hooks;

    /// "Gerar PDF". Cancelling the name prompt makes the report without a
    /// name; cancelling the file dialog changes nothing. Whatever happens,
    /// the ribbon page, the settings panels, the labels and the map end as
    /// they were (a map shown before is drawn again, one the report drew is
    /// taken away); an error is raised again after that, and no file is
    /// written.
    void bsAppMenuPageListBox1Items1Click();

    /// Pages 1 to 4 of the design as it stands. For pages 3 and 4 it brings
    /// each view to the front and rolls its panel up, as the command does,
    /// and leaves them so.
    report::Document Compoe();

    /// True while the command runs (it lets the window handle its messages
    /// on the way; a second report does not start meanwhile).
    bool EmAndamento() const { return emAndamento_; }

private:
    struct Estado {
        int pagina = 0;
        bool lateralRecolhido = false;
        bool superiorRecolhido = false;
        bool mapa = false;
    };
    void PedeNome();
    void Restaura(const Estado& e);

    ReportWindow w_;
    bool emAndamento_ = false;
};

} // namespace tavro
