#pragma once
// The fixed parts of the report pages: the page header with the three
// pictures and frames, page 1 with its texts, and page 2, the schematic of
// the rig. Each draws onto a report canvas from plain inputs.

#include "documents/ReportCanvas.h"

#include <array>
#include <string>

namespace tavro::report {

class LinhasDados;

/// Resource names of the header pictures: the maker's logo, the picture of
/// the product line and the product's logo.
inline constexpr const char* kLogoFabricante = "logoquorvel";
inline constexpr const char* kFiguraLinha = "tavroline12series";
inline constexpr const char* kLogoProduto = "logovirella";

/// The three pictures and the header, body and data frames, placed for the
/// orientation of the page being drawn. Frames use the current pen.
void DesenhaCabecalho(ReportCanvas& canvas, Orientation orientation);

/// A bold heading in a white gap cut into a frame's edge: the gap is
/// filled white with a white pen, the text written at `texto`, and the pen
/// is black again afterwards.
void DesenhaTituloNaMoldura(ReportCanvas& canvas, const PageRect& lacuna, PagePoint texto,
                            const std::string& titulo);

/// The venue heading of a data frame ("DADOS DO AMBIENTE" in its gap) and the
/// two thin lines that part the frame's three columns, from `topo` to `base`.
void DesenhaCabecalhoDados(ReportCanvas& canvas, const PageRect& lacuna, PagePoint texto,
                           double divisa1, double divisa2, double topo, double base);

/// Data lines `primeira` .. `primeira + quantas - 1` one under another from
/// (x, y), `passo` apart.
void DesenhaLinhasDados(ReportCanvas& canvas, const LinhasDados& dados, int primeira, int quantas,
                        double x, double y, double passo);

/// Page 1, on a page already begun: header, overview, safety notes and the
/// notice on specifications.
void DesenhaPagina1(ReportCanvas& canvas);

/// The fixed texts of page 1; paragraphs are separated by CR LF CR LF.
struct TextosPagina1 {
    std::string titulo;
    std::string visaoGeral;
    std::string seguranca;
    std::string aviso;
};
const TextosPagina1& Pagina1();

/// What the rig schematic of page 2 is drawn from.
struct EsquemaRig {
    int fixacao = 0;               ///< 0 hung (FLOWN), 1 standing (STACKED)
    double anguloBumper = 0;       ///< bumper tilt from the physics, degrees, clockwise
    int furo = 3;                  ///< chosen pick-up hole, 1 to 7
    int subs = 0;                  ///< subwoofers drawn, 0 to 2
    int caixas = 1;                ///< boxes drawn, 1 to 12
    std::array<int, 13> angulos{}; ///< splay of box k at [k], whole degrees
    int conjuntos = 1;             ///< sets in the plan view, 1 or 2
    std::string nome;              ///< project name
};

/// Where page 2's rig drawing stands: in the body frame below the title's gap,
/// right of the column of box labels, above the part counts, and far enough
/// from the frame's right edge for the labels beside the subwoofers and the
/// first box.
inline constexpr PageRect kAreaDoEsquema{330, 170, 685, 900};

/// How a drawing is brought into an area: p becomes p x escala + (dx, dy).
struct EncaixeDoEsquema {
    double escala = 1.0;
    double dx = 0.0;
    double dy = 0.0;
    PagePoint Aplica(PagePoint p) const { return {p.x * escala + dx, p.y * escala + dy}; }
    friend bool operator==(const EncaixeDoEsquema&, const EncaixeDoEsquema&) = default;
};

/// The fit of a drawing of extent `extensao` into `area`: none when it lies
/// inside; else reduced only as far as it must be to fit, and moved the least
/// that brings it in.
EncaixeDoEsquema EncaixaNaArea(const PageRect& extensao, const PageRect& area);

/// Page 2, on a page already begun: header, rig schematic with its labels,
/// the part counts, the project title and the venue data block. The rig is
/// fitted into kAreaDoEsquema. A hole outside 1..7, a count outside its
/// range, is a RangeError.
void DesenhaPagina2(ReportCanvas& canvas, const EsquemaRig& rig, const LinhasDados& dados);

/// `p` turned about `c` by `graus`; on the page (y down) a positive angle
/// turns clockwise as seen.
PagePoint GiraSobre(PagePoint p, PagePoint c, double graus);

/// Centroid of a closed polygon (the last vertex joins the first).
PagePoint CentroPoligono(const std::vector<PagePoint>& pontos);

} // namespace tavro::report
