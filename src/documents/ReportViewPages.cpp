#include "documents/ReportViewPages.h"

#include "documents/ReportData.h"
#include "documents/ReportPages.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/Platform.h"
#include "shell/Projeto.h"
#include "base/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tavro::report {

namespace {

// The plan view's strip behind the start edge of zone 1, in millimetres.
constexpr int kFundoFaixa = 2000;

// The objects that exist only while the pictures of a view are taken: the
// two ruler lines with their numbers and, in the plan view, the dotted strip
// and the black zone outline. Whatever ends the taking of the pictures, they
// go and the outline gets its pen colour back.
class Temporarios {
public:
    Temporarios(DrawingComponents& cd, ObjectStore& store, bool planta)
        : cd_(cd), store_(store), planta_(planta) {
        cd_.cdLinhaRegua->SetStore(&store);
        cd_.cdTextRegua->SetStore(&store);
    }
    Temporarios(const Temporarios&) = delete;
    Temporarios& operator=(const Temporarios&) = delete;

    ~Temporarios() { Remove(); }

    /// The horizontal ruler along the venue, `comprimento` metres long, a
    /// number at every whole metre; the vertical one up to `altura` mm.
    void Reguas(double comprimento, std::optional<int> altura) {
        horizontal_ = cd_.cdLinhaRegua->MakeLine({0, 0}, {MetresToMm(comprimento), 0});
        const int metros = RoundHalfEven(comprimento);
        for (int i = 1; i <= metros; ++i)
            cd_.cdTextRegua->MakeText({1000 * i, 20}, std::to_string(i));
        if (!altura) return;
        LineObject* linha = cd_.cdLinhaRegua->MakeLine({0, 0}, {0, *altura});
        vertical_ = linha;
        const int n = RoundHalfEven(*altura / 1000.0);
        for (int i = 1; i <= n; ++i)
            cd_.cdTextRegua->MakeAttached(*linha, 100, 1000 * i - 180, std::to_string(i));
    }

    /// The zone outline in black, and the dotted strip that closes it behind
    /// its start edge.
    void ContornoEFaixa(double larguraIni, double larguraFim) {
        LineCreator& local = *cd_.cdLinesLocal;
        corContorno_ = local.Generator().pen.color;
        local.Generator().pen.color = kBlack;
        local.RestyleObjects();
        const int wi = MetresToMm(larguraIni);
        const int wf = MetresToMm(larguraFim);
        const int h = RoundHalfEven(std::abs(wf - wi) / 2.0);
        std::vector<IPoint> faixa;
        if (larguraFim < larguraIni)
            faixa = {{0, wi}, {-kFundoFaixa, wi}, {-kFundoFaixa, 0}, {0, 0}};
        else
            faixa = {{0, wi + h}, {-kFundoFaixa, wi + h}, {-kFundoFaixa, h}, {0, h}};
        cd_.cdLinesLocal2->MakePolyline(faixa);
    }

    void Remove() {
        if (corContorno_) {
            cd_.cdLinesLocal->Generator().pen.color = *corContorno_;
            cd_.cdLinesLocal->RestyleObjects();
            corContorno_.reset();
        }
        // Marks left by an interrupted picture must not take real objects along.
        store_.ClearMarks();
        if (LineObject* l = horizontal_.Get()) l->Mark();
        if (LineObject* l = vertical_.Get()) l->Mark();
        const auto texto = cd_.cdTextRegua->Id();
        const auto faixa = cd_.cdLinesLocal2->Id();
        store_.ForEach([&](DrawObject& o) {
            MarkByCreatorID(o, texto);
            if (planta_) MarkByCreatorID(o, faixa);
        });
        if (store_.MarkedCount() > 0) store_.DeleteMarked();
        horizontal_.Reset();
        vertical_.Reset();
    }

private:
    DrawingComponents& cd_;
    ObjectStore& store_;
    bool planta_;
    ObjectRef<LineObject> horizontal_;
    ObjectRef<LineObject> vertical_;
    std::optional<Rgb> corContorno_;
};

void Marca(ObjectStore& store, const std::string& nome) {
    if (PolygonObject* p = FindPolygon(store, nome)) p->Mark();
}

std::shared_ptr<ScenePicture> CopiaMarcados(const Drawbox& canvas, ObjectStore& store) {
    auto foto = ScenePicture::CopyMarked(canvas);
    store.ClearMarks();
    return foto;
}

} // namespace

Tamanho Reduz(Tamanho t, int larguraMax, int alturaMax) {
    while (t.altura > alturaMax || t.largura > larguraMax) {
        t.largura = RoundHalfEven(t.largura * 0.98);
        t.altura = RoundHalfEven(t.altura * 0.98);
    }
    return t;
}

PageRect RetanguloFigura(Tamanho t) {
    const int offX = (kFiguraLarguraMax - t.largura) / 2 + kFiguraEsquerda;
    const int offY = (kFiguraAlturaMax - t.altura) / 2 + 170;
    return {static_cast<double>(offX), static_cast<double>(offY),
            static_cast<double>(offX + t.largura), static_cast<double>(offY + t.altura)};
}

PageRect RetanguloEscala(Tamanho t) {
    return {static_cast<double>(kEscalaEsquerda), 170, static_cast<double>(kEscalaEsquerda) + t.largura,
            170.0 + t.altura};
}

ReportViewPages::ReportViewPages(const ReportWindow& window, const ReportHooks& hooks,
                                 std::function<void()> deixaAgir)
    : w_(window), hooks_(hooks), deixaAgir_(std::move(deixaAgir)) {}

FotosVista ReportViewPages::TiraFotos(int v, const TProjeto& projeto) {
    const bool planta = v == 1;
    DrawingComponents& cd = w_.cd;
    ObjectStore& store = planta ? cd.cdDataModule2 : cd.cdDataModule1;
    Drawbox& canvas = planta ? cd.cdDrawbox2 : cd.cdDrawbox1;
    RollPanel& painel = planta ? w_.pnVistaSuperior : w_.pnVistaLateral;

    // The view in front, on the larger canvas; each change runs the
    // window's own handlers (a shown map goes, the view is refitted).
    w_.ribbon.SetActivePage(v);
    painel.SetRolledUp(true);
    deixaAgir_();
    if (!w_.estado.EscalaVisivel && hooks_.DesenhaEscala) hooks_.DesenhaEscala();
    deixaAgir_();

    FotosVista fotos;
    if (hooks_.ImagemEscala) fotos.barra = hooks_.ImagemEscala();
    if (hooks_.FiguraRotulosEscala) fotos.rotulos = hooks_.FiguraRotulosEscala();

    Temporarios temp(cd, store, planta);
    std::optional<int> altura;
    if (const PolygonObject* ancora = FindPolygon(store, nomes::SinglePoint(2)))
        altura = ancora->ReferenceY();
    temp.Reguas(projeto.CompAmb1, altura);

    // The map area with the two anchors that span the view.
    store.ClearMarks();
    Marca(store, nomes::Gradiente(1));
    if (planta) Marca(store, nomes::Gradiente(2));
    Marca(store, nomes::SinglePoint(2));
    Marca(store, nomes::SinglePoint(3));
    std::shared_ptr<ScenePicture> mapa = CopiaMarcados(canvas, store);

    if (planta) temp.ContornoEFaixa(projeto.LargIniAmb1, projeto.LargFinAmb1);
    store.ForEach([](DrawObject& o) {
        // The map is in the image beneath; a second copy would hide it.
        if (o.Kind() != ObjectKind::GradientPolygon) MarkVisible(o);
    });
    std::shared_ptr<ScenePicture> desenho = CopiaMarcados(canvas, store);
    temp.Remove();

    // Both pictures in one frame, so that the map lies under its drawing.
    if (mapa && desenho) mapa->UseFrameOf(*desenho);
    fotos.mapa = std::move(mapa);
    fotos.desenho = std::move(desenho);
    return fotos;
}

void ReportViewPages::DesenhaPagina(ReportCanvas& canvas, int v, const FotosVista& fotos,
                                    const LinhasDados& dados, int conjuntos) {
    Tamanho t;
    if (fotos.desenho) t = {fotos.desenho->Width(), fotos.desenho->Height()};
    t = Reduz(t, kFiguraLarguraMax, kFiguraAlturaMax);

    canvas.NewPage(Orientation::Landscape);
    const PageRect figura = RetanguloFigura(t);
    if (fotos.mapa) canvas.DrawScene(figura, fotos.mapa, true);
    if (fotos.desenho) canvas.DrawScene(figura, fotos.desenho, false);

    if (fotos.rotulos) {
        const Tamanho e = Reduz({fotos.rotulos->width, fotos.rotulos->height}, kEscalaLarguraMax,
                                kEscalaAlturaMax);
        const PageRect escala = RetanguloEscala(e);
        if (fotos.barra) canvas.DrawImage(escala, fotos.barra);
        canvas.DrawVector(escala, fotos.rotulos);
    }

    canvas.SetPenWidth(2);
    DesenhaCabecalho(canvas, Orientation::Landscape);

    DesenhaCabecalhoDados(canvas, {470, 640, 640, 660}, {480, 640}, 370, 720, 665, 735);
    if (v == 0) {
        DesenhaLinhasDados(canvas, dados, 1, 3, 100, 660, 30);
        DesenhaLinhasDados(canvas, dados, 4, 3, 460, 660, 30);
        DesenhaLinhasDados(canvas, dados, 7, 3, 800, 660, 30);
        return;
    }
    DesenhaLinhasDados(canvas, dados, 10, 4, 100, 660, 20);
    DesenhaLinhasDados(canvas, dados, 14, 3, 460, 660, 30);
    if (conjuntos > 1) DesenhaLinhasDados(canvas, dados, 17, 3, 800, 660, 30);
}

} // namespace tavro::report
