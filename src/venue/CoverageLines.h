#pragma once
// Where each box points and where it should point: the current directivity
// line (the box's axis), the two coverage-angle lines 8 degrees either side,
// and the suggested directivity line to the box's share of the audience; the
// ribbon switches and the per-box visibility menu.

#include "geometry/Point.h"
#include "shell/DesignControls.h"
#include "shell/ModeloRig.h"

#include <array>
#include <cstdint>

namespace tavro {

class MenuItem;
class PopupMenu;
class Redesenho;
class Ribbon;
struct DesignState;
struct DrawingComponents;
struct ModeloPlateia;
struct SideViewObjects;

/// The audience chord: from the start of zone 1's listener line to the end of
/// the last active zone's listener line.
struct CordaPlateia {
    IPoint inicio;
    IPoint fim;
};
CordaPlateia CordaDaPlateia(const ModeloPlateia& plateia);

/// A line as the side view draws it, whole millimetres.
struct LinhaDesenhada {
    IPoint inicio;
    IPoint fim;
};

/// The side-view room the lines are clipped to: the far wall at x =
/// comprimentoMm, the top at alturaMm (AlturaDoQuadroMm), the floor at 0.
struct QuadroLateral {
    int comprimentoMm = 0;
    int alturaMm = 0;
};

/// The middles of a box's back and front faces as the lines take them: from
/// the outline's vertices in whole millimetres, as the box is drawn.
RPoint MeioTraseiroDesenhado(const ModeloCaixa& caixa);
RPoint MeioFrontalDesenhado(const ModeloCaixa& caixa);
/// Where a box's coverage lines are turned about: its apex from the faces'
/// middles above, in whole millimetres.
IPoint ApiceDesenhado(const ModeloCaixa& caixa);

/// The room as the controls give it: the venue slider's length, the top from
/// the rig slider's maximum and the boxes of `rig`.
QuadroLateral QuadroDaJanela(const DesignControls& c, const ModeloRig& rig);

/// The bumper's turn plus the splays of boxes 1..caixa as the state holds
/// them (the `giroGraus` of LinhaAtualDaCaixa).
double GiroDaCaixa(const DesignState& estado, int caixa);

/// A box's current directivity line: from the middle of its front face along
/// its axis, about a tenth of the way to the end of zone 1's listener line
/// (`fimOuvinte1`) plus 170 box lengths, clipped to the room. `giroGraus` is
/// the bumper's turn plus the box's splays and those above it as the window
/// sums them: at 0 the line is drawn exactly level.
LinhaDesenhada LinhaAtualDaCaixa(const ModeloCaixa& caixa, double giroGraus, IPoint fimOuvinte1,
                                 const QuadroLateral& quadro);

/// A box's suggested directivity line: from the middle of its back face to
/// its target `alvo` on the audience chord.
LinhaDesenhada LinhaSugeridaDaCaixa(const ModeloCaixa& caixa, IPoint alvo);

/// Where each box's suggested line ends: the chord cut into `qtdCaixas` equal
/// slices, box k at the middle of its slice, box 1 of a hung array at the
/// farthest and of a stack at the nearest. Index k for box k.
std::array<IPoint, kMaxCaixas + 1> AlvosSugeridos(const CordaPlateia& corda, int qtdCaixas,
                                                  bool empilhado);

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
