#pragma once
// The sound-pressure map: on request, the covered area of the active view is
// coloured by distance from the array (one area for the array's fan in the
// side view, one per set in the plan view), with the colour bar and its level
// labels beside the canvas. The map is a snapshot of what it is built from
// (OrigemDoMapa). With "Manter o mapa atualizado" on, an edit of that leaves
// it on the canvas and the form has it drawn again in place (Redesenha, no
// refit) once the rig hangs still; with it off, the edit takes it off
// (ApagaEscala) and the user asks for it anew.
//
// The same areas can instead show the estimated level of the boxes
// (NivelEstimado.h), which moves when a splay moves, or, in the side view,
// the prediction by frequency band (acoustics/), computed away from the
// window's thread; the user picks the kind of map and the band on ribbon
// button 2's menu, and the choice holds for the next maps.

#include "drawing/ObjectKinds.h"
#include "drawing/ObjectStore.h"
#include "geometry/Point.h"
#include "levels/LevelScale.h"
#include "shell/Menus.h"
#include "shell/Projeto.h"
#include "venue/MapaPrevisao.h"
#include "venue/RespostaNosLugares.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tavro {

class DesignControls;
class GradPolygonCreator;
class Platform;
class Ribbon;
class WidthPanel;
struct DesignState;
struct DrawingComponents;
struct PlanViewObjects;
struct SideViewObjects;

/// The two front corners and the front-face middle of one box as drawn.
struct FrenteCaixa {
    IPoint v3;   ///< vertex 3, the upper front corner when flown
    IPoint v6;   ///< vertex 6, the lower front corner when flown
    RPoint meio; ///< the middle of the front face (MeioFrontalDesenhado)
};

/// The outline of the side-view area, first point the source point: the
/// source, one face run of the array, the end of the upper ray, the frame
/// corners between the rays, the end of the lower ray and the other face
/// run. `caixas` holds boxes 1..N in order; `fimA`, `fimB` are the rays'
/// ends; L and H the frame's length and height.
std::vector<IPoint> PontosAreaLateral(std::span<const FrenteCaixa> caixas, bool empilhado,
                                      RPoint fimA, RPoint fimB, int L, int H);

/// The part of the side-view area `area` that lies in the room and in front
/// of the array: x from `xFrente` (the rearmost point of the array's front)
/// to the far wall L, y from the floor to the top H. An area already inside
/// comes back unchanged; a clipped one keeps its source point first when
/// that point is inside. Fewer than three points when nothing is left.
std::vector<IPoint> RecortaAreaNaSala(std::span<const IPoint> area, int xFrente, int L, int H);

/// What the map colours: distance from the array, the estimated level, or
/// the predicted level in a band (the plan view shows the estimated level
/// for it: the prediction is of the side view's plane).
enum class TipoMapa { Distancia, NivelEstimado, Previsao };

/// Everything a drawn map is made from: the design on screen (typed values
/// as typed), the angle the drawn rig hangs at, the lines shown, the view and
/// the map's own settings. The same origin draws the same map.
struct OrigemDoMapa {
    TProjeto projeto;
    double anguloBumper = 0;
    int qtdCaixas = 0, qtdSubs = 0;
    bool atualOculta = false, coberturaOculta = false, sugeridaOculta = false;
    std::uint16_t mascaraAtual = 0, mascaraCobertura = 0, mascaraSugerida = 0;
    int pagina = 0;
    TipoMapa tipo = TipoMapa::Distancia;
    Banda banda = Banda::Oitava1k;
    CondicoesDoAr ar;

    friend bool operator==(const OrigemDoMapa&, const OrigemDoMapa&) = default;
};

class MapaSpl {
public:
    /// What the map reads and writes; the form owns all of it.
    struct Partes {
        DesignControls& ctl;
        DesignState& estado;
        DrawingComponents& cd;
        SideViewObjects& obj;
        PlanViewObjects& planObj;
        Ribbon& ribbon;
        WidthPanel& pnEscala1;
        WidthPanel& pnEscala2;
        /// The report's picture of the scale labels.
        VectorPicture& metafile;
        Platform& platform;
        /// Refits the active view.
        std::function<void()> zoomAuto;
    };

    /// Width of the scale panel while the map is shown.
    static constexpr int kLarguraPainel = 100;

    explicit MapaSpl(Partes p);

    /// Draws the map in the active view and the scale beside it.
    void DesenhaEscala();
    /// Draws a shown map again where it is, for the design as it is now,
    /// without refitting the views: the map of a design edited under it. A
    /// map still showing what it is drawn from only loses its fading; the
    /// prediction's old area stays until the new one has its first levels.
    void Redesenha();
    /// The shown map no longer shows the design on screen (an edit, a rig
    /// not yet at rest): false when no map is shown.
    bool Desatualizado() const;
    /// Fades the areas of a shown map that is out of date, until Redesenha.
    void Esmaece();
    /// Removes the map of the active view and hides both scale panels.
    void ApagaEscala();
    /// Ribbon button 2: the map on or off.
    void bsRibbon1Buttons2Click();

    /// The kind of map the next DesenhaEscala draws; a shown map is drawn
    /// again in the new kind at once.
    void EscolheTipo(TipoMapa tipo);
    TipoMapa Tipo() const { return tipo_; }
    /// The drop-down menu of ribbon button 2: "Distância", "Nível estimado",
    /// "Previsão" and the prediction's band chooser "Banda".
    PopupMenu mapaPopup{"mapaPopup"};
    MenuItem& miMapaDistancia() { return mapaPopup.Item(0); }
    MenuItem& miMapaNivelEstimado() { return mapaPopup.Item(1); }
    MenuItem& miMapaPrevisao() { return mapaPopup.Item(2); }
    /// The band entries, in the order of Banda.
    MenuItem& miBanda() { return mapaPopup.Item(3); }
    /// "Manter o mapa atualizado": a design edit draws a shown map again
    /// once the rig has settled instead of only taking it off. On at first.
    MenuItem& miManterMapa() { return mapaPopup.Item(4); }
    bool ManterAtualizado() const { return manter_; }
    void SetManterAtualizado(bool manter);

    /// The band the prediction map is read in; a shown prediction map is
    /// computed again in it at once.
    void EscolheBanda(Banda b);
    /// The prediction's band, air and computation.
    MapaPrevisao previsao;
    /// Takes the computation's latest pass onto the map (the window's
    /// thread, when told the pass is there); false when none was waiting.
    bool RecebePrevisao();
    /// Waits for the running computation to finish and takes its last pass
    /// (a caller that wants the fine map now: the report, the tests).
    void EsperaPrevisao();
    /// The prediction map's level at side-view point (x, y) mm, in its band:
    /// nothing where no prediction map is shown or the point is outside it.
    std::optional<double> NivelPrevistoEm(double x, double y) const;

    /// A click on the side view at (x, y) mm: with a map shown there, the
    /// response adds that point; otherwise nothing.
    void CliqueLateral(double x, double y);
    const std::optional<RPoint>& PontoClicado() const { return clicado_; }
    /// The response panel shows beside the side view: the prediction map is
    /// shown there.
    bool MostraResposta() const;
    /// The third-octave response of the rig on screen, in the fields' air,
    /// at the first, middle and last seat and the clicked point; empty
    /// without a box.
    std::vector<CurvaResposta> Respostas() const;

    /// Texts are measured in the label font with `m` from now on (the ui's
    /// screen font); null goes back to the built-in estimate. `m` must
    /// outlive its use here.
    void SetTextMeasure(const TextMeasure* m) { medida_ = m ? m : &estimada_; }

    /// The areas the last DesenhaEscala made: the side view's one area or
    /// the plan view's set 1, and the plan view's set 2.
    ObjectRef<GradientPolygonObject> Gradiente1;
    ObjectRef<GradientPolygonObject> Gradiente2;
    /// The scale images of the side-view and plan-view pages.
    ScaleImage imgEscala1Top{"imgEscala1Top"};
    ScaleImage imgEscala2Top{"imgEscala2Top"};

    /// Gradient distance D (millimetres along the fan's axis) and the same
    /// length in side-view pixels, from the last DesenhaEscala.
    double DistanciaGradiente() const { return distancia_; }
    double DistanciaGradientePixels() const { return distanciaPixels_; }

private:
    bool PaginaLateral() const;
    /// What a map drawn now would be drawn from.
    OrigemDoMapa OrigemAgora() const;
    /// The areas and the scale of the active view for the design as it is,
    /// `EscalaVisivel` set; no refit.
    void Constroi();
    /// Deletes the areas of the active view, named or still unnamed, and a
    /// kept old prediction area.
    void RemoveAreas();
    /// The side view's prediction area becomes the kept old area while a new
    /// one is computed; an area with nothing computed yet is deleted instead
    /// (the old area kept before it stays).
    void GuardaAreaAnterior();
    void RemoveAreaAnterior();
    int AlturaFrame() const;
    int ComprimentoFrame() const;
    /// Widens the fan's boundary rays and clips them to the frame; false
    /// when the side view lacks the lines or boxes they come from.
    bool RaiosLimite(RSegment& a, RSegment& b);
    /// The fan's axis in LinhaEixo and its length D.
    void EixoEDistancia(const RSegment& a, const RSegment& b);
    void AreaLateral(const RSegment& a, const RSegment& b);
    void AreasPlanta();
    /// One plan-view area from the set symbol and its two coverage lines.
    GradientPolygonObject* AreaConjunto(int conjunto, IPoint p1, IPoint p2);
    GradientPolygonObject* CriaArea(GradPolygonCreator& criador, std::span<const IPoint> pontos,
                                    const std::string& nome);
    void DesenhaNiveisAtivos();
    /// The estimated levels onto the areas just made and the level bar beside
    /// them, for the side view or the plan view.
    void AplicaNiveisLaterais();
    void AplicaNiveisPlanta();
    void DesenhaEscalaNivelAtiva(double maximoDb);
    /// Starts the prediction of the side view's area.
    void IniciaPrevisaoLateral();
    /// The air or the band changed: a shown prediction map follows.
    void PrevisaoMudou();

    Partes p_;
    /// What the shown map was drawn from.
    std::optional<OrigemDoMapa> origem_;
    /// The old prediction area shown until the new one has levels.
    ObjectRef<GradientPolygonObject> anterior_;
    TipoMapa tipo_ = TipoMapa::Distancia;
    bool manter_ = true;
    std::optional<RPoint> clicado_;
    EstimatedTextMeasure estimada_{kFonteEscala.height};
    const TextMeasure* medida_ = &estimada_;
    double distancia_ = 0.0;
    double distanciaPixels_ = 0.0;
};

} // namespace tavro
