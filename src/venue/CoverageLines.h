#pragma once
// Where each box points and where it should point: the current directivity
// line (the box's axis), the two coverage-angle lines 8 degrees either side,
// and the suggested directivity line to the box's share of the audience; the
// ribbon switches and the per-box visibility menu.

#include "geometry/Point.h"
#include "shell/ModeloRig.h"

#include <cstdint>
#include <optional>

namespace tavro {

class DesignControls;
class MenuItem;
class PopupMenu;
class Redesenho;
class Ribbon;
struct DesignState;
struct DrawingComponents;
struct SideViewObjects;

/// The audience chord: from the start of zone 1's listener line to the end of
/// the last active zone's listener line.
struct CordaPlateia {
    IPoint inicio;
    IPoint fim;
};
/// Nothing while a listener line it needs is missing.
std::optional<CordaPlateia> CordaDaPlateia(const DesignControls& c, const SideViewObjects& obj);

class CoverageLines {
public:
    /// Coverage half-angle of a box, degrees, and the ScaleSegment factor
    /// from a box's back and front middles to its apex: the array model's.
    static constexpr double kMeioAnguloCobertura = ::tavro::kMeioAnguloCobertura;
    static constexpr double kFatorApice = ::tavro::kFatorApice;

    /// Builds the per-box menu and wires ribbon buttons 5 to 7.
    CoverageLines(const DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                  SideViewObjects& obj, Ribbon& ribbon, PopupMenu& visibilidadePopup,
                  Redesenho& redesenho);

    /// Box 0 updates every box's current line, box k only box k's; then the
    /// coverage lines of all boxes.
    void AtualizaLinhasDirectividadeAtual(int caixa);
    /// All boxes' coverage lines (the argument is not used).
    void AtualizaLinhasAnguloCobertura(int caixa);
    /// The current lines first, then box 0 updates every suggested line, box k only box k's.
    void AtualizaLinhasDirectividadeSugerida(int caixa);

    /// Ribbon buttons 5 to 7: the three line kinds on or off.
    void bsRibbon1Buttons5Click();
    void bsRibbon1Buttons6Click();
    void bsRibbon1Buttons7Click();

    /// Before the per-box menu shows: a kind hidden from the ribbon has its
    /// submenu disabled, and every box entry's check mark is brought in line
    /// with the mask it stands for.
    void visibilidadePopupPopup();
    /// Box entries of the three submenus are visible exactly for the boxes drawn.
    void AtualizaEntradasDosMenus();

    /// "Marcar Todas", "Desmarcar Todas" and the twelve box entries (one
    /// handler each, the entry's Tag says the box) of the three submenus.
    void miAnguloCoberturaMarcarTodasClick();
    void miAnguloCoberturaDesmarcarTodasClick();
    void miAnguloCoberturaCaixa1Click(MenuItem& entrada);
    void miDirectividadeAtualMarcarTodasClick();
    void miDirectividadeAtualDesmarcarTodasClick();
    void miDirectividadeAtualCaixa1Click(MenuItem& entrada);
    void miDirectividadeSugeridaMarcarTodasClick();
    void miDirectividadeSugeridaDesmarcarTodasClick();
    void miDirectividadeSugeridaCaixa1Click(MenuItem& entrada);

    MenuItem& miAnguloCobertura();
    MenuItem& miDirectividadeAtual();
    MenuItem& miDirectividadeSugerida();

    /// The three kinds of line, each with its ribbon switch and submenu.
    enum class Tipo { Cobertura, Atual, Sugerida };
    /// A kind on or off, as its ribbon button does.
    void AlternaTipo(Tipo tipo);
    /// Every box's line of a kind shown (`marcar`) or hidden, as the
    /// submenu's "Marcar Todas" and "Desmarcar Todas" do.
    void MarcaTodas(Tipo tipo, bool marcar);

private:
    void ConstroiMenu();
    void AtualizaTipo(Tipo tipo, int caixa);
    std::uint16_t& Mascara(Tipo tipo);
    /// The per-box choice of a kind: its mask, or the saved one while the
    /// kind is hidden from the ribbon.
    std::uint16_t Escolha(Tipo tipo) const;
    MenuItem& Submenu(Tipo tipo);
    void AlternaCaixa(Tipo tipo, MenuItem& entrada);

    const DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    Ribbon& ribbon_;
    PopupMenu& menu_;
    Redesenho& redesenho_;
};

} // namespace tavro
