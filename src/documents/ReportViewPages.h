#pragma once
// Pages 3 and 4 of the report: the side view and the plan view as they are
// on screen, each with its sound-pressure map and colour scale. For each view
// the report brings the view to the front, has the map drawn, adds rulers
// that measure the venue, takes two pictures of the canvas (the map area as
// an image, the drawing over it as vector graphics), removes the rulers
// again, and lays the pictures, the scale, the header and the data block out
// on a landscape page.

#include <functional>
#include "documents/ReportCanvas.h"
#include "documents/ReportWindow.h"

#include <memory>

namespace tavro::report {

class LinhasDados;

/// A picture's size in pixels.
struct Tamanho {
    int largura = 0;
    int altura = 0;
    friend bool operator==(const Tamanho&, const Tamanho&) = default;
};

/// Shrinks both sides together by 2 % (each rounded, ties to even) while
/// either is larger than allowed, so the picture keeps its proportions.
Tamanho Reduz(Tamanho t, int larguraMax, int alturaMax);

/// Largest colour scale.
inline constexpr int kEscalaLarguraMax = 100;
inline constexpr int kEscalaAlturaMax = 450;
/// Where the colour scale begins: the widest one ends 10 pixels inside the
/// right edge of the page's body frame (x = 1090).
inline constexpr int kEscalaEsquerda = 980;
/// The band the view picture is centred in: from 10 pixels inside the body
/// frame's left edge (x = 30) to 10 pixels short of the colour scale, so
/// that picture and scale stand side by side within the frame.
inline constexpr int kFiguraEsquerda = 40;
inline constexpr int kFiguraLarguraMax = kEscalaEsquerda - 10 - kFiguraEsquerda;
inline constexpr int kFiguraAlturaMax = 460;

/// Where a view picture of (already reduced) size `t` stands: centred in
/// the band kFiguraLarguraMax wide from x = kFiguraEsquerda and 460 high
/// from y = 170.
PageRect RetanguloFigura(Tamanho t);
/// Where a colour scale of (already reduced) size `t` stands: top left at
/// (kEscalaEsquerda, 170), at the right of the view picture.
PageRect RetanguloEscala(Tamanho t);

/// What one view page shows: the map area (drawn as an image), the drawing
/// (vector, over the map, in the same frame), the colour bar and its labels.
/// Any may be missing.
struct FotosVista {
    std::shared_ptr<const ScenePicture> mapa;
    std::shared_ptr<const ScenePicture> desenho;
    std::shared_ptr<const RasterImage> barra;
    std::shared_ptr<const VectorPicture> rotulos;
};

class ReportViewPages {
public:
    /// `deixaAgir` lets the window handle its messages (and throws when the
    /// report must stop there).
    ReportViewPages(const ReportWindow& window, const ReportHooks& hooks,
                    std::function<void()> deixaAgir);

    /// Brings view `v` (0 side, 1 plan) to the front with its settings panel
    /// rolled up, has the map drawn when it is not shown, and takes the
    /// pictures. The rulers, their numbers and the plan view's strip exist
    /// only while the pictures are taken, and the zone outline's pen is given
    /// back, whatever happens. The rulers and the strip are as long and wide
    /// as the design's zone 1.
    FotosVista TiraFotos(int v, const TProjeto& projeto);

    /// Begins a landscape page and draws view `v`'s page on it.
    static void DesenhaPagina(ReportCanvas& canvas, int v, const FotosVista& fotos,
                              const LinhasDados& dados, int conjuntos);

private:
    ReportWindow w_;
    const ReportHooks& hooks_;
    std::function<void()> deixaAgir_;
};

} // namespace tavro::report
