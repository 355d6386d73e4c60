#include "venue/MapaSpl.h"

#include "acoustics/PistoesDoRig.h"
#include "base/Rounding.h"
#include "drawing/DrawingComponents.h"
#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "drawing/SideViewObjects.h"
#include "drawing/Turns.h"
#include "geometry/UTrig.h"
#include "levels/LevelMapScale.h"
#include "planview/PlanViewObjects.h"
#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Menus.h"
#include "shell/ModelosDaJanela.h"
#include "shell/Platform.h"
#include "venue/CoverageLines.h"
#include "venue/NivelPlateia.h"
#include "venue/Venue.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>

namespace tavro {

namespace {

// The fan is the outer boxes' axes widened by the coverage half-angle.
constexpr double kAlargamentoGraus = 8.0;
constexpr int kImagemMapaApagado = 2;
constexpr int kImagemMapaVisivel = 10;

IPoint Arredonda(const RPoint& p) {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// Restores the pointer however the drawing ends.
class CursorGuardado {
public:
    explicit CursorGuardado(Platform& p) : p_(p) { p_.SaveCursorPos(); }
    ~CursorGuardado() { p_.RestoreCursorPos(); }
    CursorGuardado(const CursorGuardado&) = delete;
    CursorGuardado& operator=(const CursorGuardado&) = delete;

private:
    Platform& p_;
};

void ApagaPorNome(ObjectStore& store, const std::string& nome) {
    PolygonObject* alvo = FindPolygon(store, nome);
    if (!alvo) return;
    store.ClearMarks();
    alvo->Mark();
    store.DeleteMarked();
}

} // namespace

std::vector<IPoint> PontosAreaLateral(std::span<const FrenteCaixa> caixas, bool empilhado,
                                      RPoint fimA, RPoint fimB, int L, int H) {
    std::vector<IPoint> pontos;
    const int n = static_cast<int>(caixas.size());
    if (n == 0) return pontos;
    auto caixa = [&caixas](int k) -> const FrenteCaixa& {
        return caixas[static_cast<std::size_t>(k - 1)];
    };
    // The source is the middle of the array's front: the joint of the two
    // middle boxes for an even count, the middle box's face for an odd one.
    const bool par = n % 2 == 0;
    const int k = par ? n / 2 : n / 2 + 1;
    pontos.push_back(par ? caixa(k).v6 : Arredonda(caixa(k).meio));

    if (empilhado) {
        for (int i = k; i <= n; ++i)
            pontos.push_back(caixa(i).v6);
    } else {
        for (int i = k; i >= 1; --i)
            pontos.push_back(caixa(i).v3);
    }

    const IPoint a = Arredonda(fimA);
    const IPoint b = Arredonda(fimB);
    pontos.push_back(a);
    // Frame corners between the rays' ends.
    if (a.y > 0 && b.y > 0) {
        if (a.x < L && a.y >= H && b.y < H) pontos.push_back({L, H});
    } else if (a.x < L && a.y >= H && b.y <= 0) {
        pontos.push_back({L, H});
    }
    if (a.x < L && a.y >= H && b.y <= 0) pontos.push_back({L, a.y});
    if (a.y > 0) pontos.push_back({L, 0});
    pontos.push_back(b);

    if (empilhado) {
        for (int i = 1; i <= k; ++i)
            pontos.push_back(caixa(i).v3);
    } else {
        for (int i = n; i >= k; --i)
            pontos.push_back(caixa(i).v6);
    }
    return pontos;
}

std::vector<IPoint> RecortaAreaNaSala(std::span<const IPoint> area, int xFrente, int L, int H) {
    struct P {
        double x, y;
    };
    // One side of the room at a time, each a half-plane with its border
    // counted inside, so that an area already in the room passes through
    // point for point.
    struct Lado {
        bool vertical; ///< a border x = c, else y = c
        double c;
        bool abaixo; ///< inside is at or below c, else at or above it
        bool Dentro(P p) const {
            const double v = vertical ? p.x : p.y;
            return abaixo ? v <= c : v >= c;
        }
        P Cruza(P a, P b) const {
            if (vertical) return {c, a.y + (c - a.x) * (b.y - a.y) / (b.x - a.x)};
            return {a.x + (c - a.y) * (b.x - a.x) / (b.y - a.y), c};
        }
    };
    const Lado lados[] = {{true, double(xFrente), false},
                          {true, double(L), true},
                          {false, 0.0, false},
                          {false, double(H), true}};
    std::vector<P> pontos;
    pontos.reserve(area.size());
    for (IPoint q : area)
        pontos.push_back({double(q.x), double(q.y)});
    for (const Lado& lado : lados) {
        if (pontos.empty()) break;
        std::vector<P> dentro;
        P anterior = pontos.back();
        for (const P& atual : pontos) {
            const bool a = lado.Dentro(anterior), b = lado.Dentro(atual);
            if (a != b) dentro.push_back(lado.Cruza(anterior, atual));
            if (b) dentro.push_back(atual);
            anterior = atual;
        }
        pontos = std::move(dentro);
    }
    std::vector<IPoint> recortada;
    recortada.reserve(pontos.size());
    for (const P& q : pontos)
        recortada.push_back({RoundHalfEven(q.x), RoundHalfEven(q.y)});
    // The source point is where the colours are measured from: it leads the
    // list again when a crossing was put ahead of it.
    if (!area.empty()) {
        const auto fonte = std::find(recortada.begin(), recortada.end(), area.front());
        if (fonte != recortada.end()) std::rotate(recortada.begin(), fonte, recortada.end());
    }
    return recortada;
}

MapaSpl::MapaSpl(Partes p) : p_(std::move(p)) {
    // The main part of button 2 still shows and hides the map; its menu
    // says which map.
    const struct {
        const char* nome;
        const char* titulo;
        TipoMapa tipo;
    } entradas[] = {{"miMapaDistancia", "Distância", TipoMapa::Distancia},
                    {"miMapaNivelEstimado", "Nível estimado", TipoMapa::NivelEstimado},
                    {"miMapaPrevisao", "Previsão", TipoMapa::Previsao}};
    for (const auto& e : entradas) {
        MenuItem& item = mapaPopup.Add(e.nome, e.titulo);
        item.SetCheckable(true);
        item.SetChecked(e.tipo == tipo_);
        item.OnClick = [this, tipo = e.tipo](Control&) { EscolheTipo(tipo); };
    }
    MenuItem& bandas = mapaPopup.Add("miBanda", "Banda");
    for (const Banda b : kTodasAsBandas) {
        MenuItem& item = bandas.Add("miBanda" + std::to_string(static_cast<int>(b)),
                                    std::string(RotuloDaBanda(b)));
        item.SetCheckable(true);
        item.SetChecked(b == previsao.BandaEscolhida());
        item.OnClick = [this, b](Control&) { EscolheBanda(b); };
    }
    MenuItem& manter = mapaPopup.Add("miManterMapa", "Manter o mapa atualizado");
    manter.SetCheckable(true);
    manter.SetChecked(manter_);
    manter.OnClick = [this](Control&) { SetManterAtualizado(!manter_); };
    p_.ribbon.Button(2).SetDropDownMenu(&mapaPopup);
    // A shown prediction follows the air as it is typed.
    previsao.edtTemperatura.OnChange = [this](Control&) { PrevisaoMudou(); };
    previsao.edtUmidade.OnChange = [this](Control&) { PrevisaoMudou(); };
}

void MapaSpl::EscolheTipo(TipoMapa tipo) {
    tipo_ = tipo;
    miMapaDistancia().SetChecked(tipo == TipoMapa::Distancia);
    miMapaNivelEstimado().SetChecked(tipo == TipoMapa::NivelEstimado);
    miMapaPrevisao().SetChecked(tipo == TipoMapa::Previsao);
    if (p_.estado.EscalaVisivel) DesenhaEscala();
}

void MapaSpl::SetManterAtualizado(bool manter) {
    manter_ = manter;
    miManterMapa().SetChecked(manter);
}

void MapaSpl::EscolheBanda(Banda b) {
    previsao.SetBanda(b);
    for (const Banda outra : kTodasAsBandas)
        miBanda().Item(static_cast<int>(outra)).SetChecked(outra == b);
    PrevisaoMudou();
}

void MapaSpl::PrevisaoMudou() {
    if (!p_.estado.EscalaVisivel || tipo_ != TipoMapa::Previsao || !PaginaLateral()) return;
    // The map of the old band or air stays until the new one is computed.
    Redesenha();
}

bool MapaSpl::PaginaLateral() const {
    return p_.ribbon.ActivePage() == 0;
}

int MapaSpl::ComprimentoFrame() const {
    return p_.ctl.sldCompAmb(1).Value();
}

int MapaSpl::AlturaFrame() const {
    // The same room the aiming lines are clipped to: it holds a raised stack too.
    return AlturaDoQuadroMm(p_.ctl.sldAlturaRig.Max(), ModeloRigDaJanela(p_.ctl, p_.estado));
}

void MapaSpl::bsRibbon1Buttons2Click() {
    if (p_.estado.EscalaVisivel) {
        // The user put the map away: the point clicked on it goes too.
        clicado_.reset();
        ApagaEscala();
    } else
        DesenhaEscala();
}

void MapaSpl::ApagaEscala() {
    previsao.Cancela();
    p_.pnEscala1.SetWidth(0);
    p_.pnEscala2.SetWidth(0);
    RemoveAreas();
    origem_.reset();
    p_.estado.EscalaVisivel = false;
    p_.ribbon.Button(2).SetImageIndex(kImagemMapaApagado);
    if (p_.zoomAuto) p_.zoomAuto();
}

void MapaSpl::RemoveAreas() {
    if (PaginaLateral()) {
        ApagaPorNome(p_.cd.cdDataModule1, nomes::Gradiente(1));
        ApagaPorNome(p_.cd.cdDataModule1, nomes::kGradienteNovo);
        RemoveAreaAnterior();
        p_.cd.cdDrawbox1.Repaint();
    } else {
        ApagaPorNome(p_.cd.cdDataModule2, nomes::Gradiente(1));
        ApagaPorNome(p_.cd.cdDataModule2, nomes::Gradiente(2));
        ApagaPorNome(p_.cd.cdDataModule2, nomes::kGradienteNovo);
        p_.cd.cdDrawbox2.Repaint();
    }
}

void MapaSpl::RemoveAreaAnterior() {
    GradientPolygonObject* anterior = anterior_.Get();
    anterior_.Reset();
    if (!anterior) return;
    ObjectStore& store = *anterior->Store();
    store.ClearMarks();
    anterior->Mark();
    store.DeleteMarked();
}

void MapaSpl::GuardaAreaAnterior() {
    ObjectStore& side = p_.cd.cdDataModule1;
    auto* atual = dynamic_cast<GradientPolygonObject*>(FindPolygon(side, nomes::Gradiente(1)));
    const bool temNiveis = atual && atual->Niveis() && !atual->Niveis()->niveis.empty();
    if (!temNiveis) {
        // Nothing of it is painted yet: the area kept before it (if any)
        // is still the map on screen.
        ApagaPorNome(side, nomes::Gradiente(1));
    } else {
        RemoveAreaAnterior();
        atual->SetName(nomes::kGradienteAnterior);
        anterior_ = atual;
    }
    ApagaPorNome(side, nomes::kGradienteNovo);
}

OrigemDoMapa MapaSpl::OrigemAgora() const {
    const DesignState& s = p_.estado;
    OrigemDoMapa o;
    o.projeto = CapturaProjeto(p_.ctl, s, "");
    o.anguloBumper = s.AnguloBumperAplicado;
    o.qtdCaixas = s.QtdCaixas;
    o.qtdSubs = s.QtdSubs;
    o.atualOculta = s.AtualOculta;
    o.coberturaOculta = s.CoberturaOculta;
    o.sugeridaOculta = s.SugeridaOculta;
    o.mascaraAtual = s.MascaraAtual;
    o.mascaraCobertura = s.MascaraCobertura;
    o.mascaraSugerida = s.MascaraSugerida;
    o.pagina = p_.ribbon.ActivePage();
    o.tipo = tipo_;
    o.banda = previsao.BandaEscolhida();
    o.ar = previsao.Ar();
    return o;
}

bool MapaSpl::Desatualizado() const {
    return p_.estado.EscalaVisivel && !(origem_ && *origem_ == OrigemAgora());
}

void MapaSpl::Esmaece() {
    if (!Desatualizado()) return;
    const bool lateral = PaginaLateral();
    ObjectStore& store = lateral ? p_.cd.cdDataModule1 : p_.cd.cdDataModule2;
    bool mudou = false;
    store.ForEach([&mudou](DrawObject& o) {
        auto* area = dynamic_cast<GradientPolygonObject*>(&o);
        if (!area || area->Esmaecida()) return;
        area->SetEsmaecida(true);
        mudou = true;
    });
    if (mudou) (lateral ? p_.cd.cdDrawbox1 : p_.cd.cdDrawbox2).Repaint();
}

void MapaSpl::Redesenha() {
    if (!p_.estado.EscalaVisivel) return;
    if (!Desatualizado()) {
        // Faded while the design was being changed back, or while the rig
        // swung into the hang it had: what it shows is on screen again.
        for (GradientPolygonObject* area : {Gradiente1.Get(), Gradiente2.Get()})
            if (area) area->SetEsmaecida(false);
        for (Drawbox* canvas : {&p_.cd.cdDrawbox1, &p_.cd.cdDrawbox2})
            canvas->Repaint();
        return;
    }
    CursorGuardado cursor(p_.platform);
    // The prediction takes a while: its old area stays until the new one has
    // levels. The other maps are made at once, in place of the old.
    if (tipo_ == TipoMapa::Previsao && PaginaLateral())
        GuardaAreaAnterior();
    else
        RemoveAreas();
    Constroi();
    for (Drawbox* canvas : {&p_.cd.cdDrawbox1, &p_.cd.cdDrawbox2})
        canvas->Repaint();
}

void MapaSpl::DesenhaEscala() {
    CursorGuardado cursor(p_.platform);
    if (p_.estado.EscalaVisivel) ApagaEscala();
    Constroi();
    for (Drawbox* canvas : {&p_.cd.cdDrawbox1, &p_.cd.cdDrawbox2}) {
        canvas->SetZoomFactor(0);
        canvas->Repaint();
    }
}

void MapaSpl::Constroi() {
    const bool lateral = PaginaLateral();
    (lateral ? p_.pnEscala1 : p_.pnEscala2).SetWidth(kLarguraPainel);
    // A previous map's areas may still lie in the other view's store; the
    // labels must come from the areas made now or from none.
    Gradiente1.Reset();
    Gradiente2.Reset();
    distancia_ = 0.0;
    distanciaPixels_ = 0.0;

    try {
        RSegment a, b;
        const bool temLeque = RaiosLimite(a, b);
        if (temLeque) EixoEDistancia(a, b);
        if (lateral) {
            if (temLeque) AreaLateral(a, b);
        } else {
            AreasPlanta();
        }
    } catch (...) {
        // A map that could not be built leaves neither half an area nor a
        // bar that no flag says is shown.
        previsao.Cancela();
        RemoveAreas();
        p_.pnEscala1.SetWidth(0);
        p_.pnEscala2.SetWidth(0);
        origem_.reset();
        p_.estado.EscalaVisivel = false;
        p_.ribbon.Button(2).SetImageIndex(kImagemMapaApagado);
        throw;
    }
    origem_ = OrigemAgora();

    if (tipo_ == TipoMapa::Previsao && lateral) {
        IniciaPrevisaoLateral();
    } else if (tipo_ != TipoMapa::Distancia) {
        if (lateral)
            AplicaNiveisLaterais();
        else
            AplicaNiveisPlanta();
    } else {
        DesenhaNiveisAtivos();
    }

    if (LineObject* eixo = p_.obj.LinhaEixo.Get()) eixo->SetEnd(eixo->Start());
    p_.estado.EscalaVisivel = true;
    p_.ribbon.Button(2).SetImageIndex(kImagemMapaVisivel);
}

bool MapaSpl::RaiosLimite(RSegment& a, RSegment& b) {
    SideViewObjects& o = p_.obj;
    ObjectStore& side = p_.cd.cdDataModule1;
    const int q = p_.estado.QtdCaixas;
    const bool empilhado = p_.ctl.rgFixacao.ItemIndex() == kFixacaoStacked;
    LineObject* sup = o.LinhaLimiteSuperior.Get();
    LineObject* inf = o.LinhaLimiteInferior.Get();
    const LineObject* primeira = o.LinhaAtual[1].Get();
    const LineObject* ultima = q >= 1 && q <= kMaxCaixas ? o.LinhaAtual[q].Get() : nullptr;
    const PolygonObject* caixa1 = FindPolygon(side, nomes::Caixa(1));
    const PolygonObject* caixaQ = FindPolygon(side, nomes::Caixa(q));
    if (!sup || !inf || !primeira || !ultima || !caixa1 || !caixaQ) return false;
    const ModeloRig rig = ModeloRigDaJanela(p_.ctl, p_.estado);
    if (q > rig.qtdCaixas) return false;

    // The rays start as the outer boxes' current lines as drawn (a map drawn
    // while the rig swings is drawn on the lines shown until it settles), the
    // upper one the top box's axis: box 1 hung, box Q stacked.
    const LineObject& deCima = empilhado ? *ultima : *primeira;
    const LineObject& deBaixo = empilhado ? *primeira : *ultima;
    sup->SetStart(deCima.Start());
    sup->SetEnd(deCima.End());
    inf->SetStart(deBaixo.Start());
    inf->SetEnd(deBaixo.End());

    // Box 1 always turns the upper ray and box Q the lower one, whatever the
    // mounting.
    GiraSobrePonto(*sup, ApiceDesenhado(rig.Caixa(1)), kAlargamentoGraus);
    GiraSobrePonto(*inf, ApiceDesenhado(rig.Caixa(q)), -kAlargamentoGraus);

    a = {ParaReal(sup->Start()), ParaReal(sup->End())};
    b = {ParaReal(inf->Start()), ParaReal(inf->End())};
    limitaLinha(a, ComprimentoFrame(), AlturaFrame());
    limitaLinha(b, ComprimentoFrame(), AlturaFrame());
    return true;
}

void MapaSpl::EixoEDistancia(const RSegment& a, const RSegment& b) {
    LineObject* eixo = p_.obj.LinhaEixo.Get();
    if (!eixo) return;
    const RPoint m = MidPoint(a.P1.x, a.P1.y, b.P1.x, b.P1.y);
    const int alfa = TruncToInt(SegmentAngle(a.P1.x, a.P1.y, b.P1.x, b.P1.y));
    const IPoint centro = Arredonda(m);
    eixo->SetStart(centro);
    eixo->SetEnd({centro.x + 1000, centro.y});
    RSegment x{ParaReal(eixo->Start()), ParaReal(eixo->End())};
    if (alfa != 90 && alfa != 270) {
        // Square to the line joining the rays' starts, then clipped from the
        // middle outwards.
        GiraSobrePonto(*eixo, centro, alfa - 90);
        x = {ParaReal(eixo->End()), ParaReal(centro)};
    }
    limitaLinha(x, ComprimentoFrame(), AlturaFrame());
    eixo->SetEnd(Arredonda(x.P2));
    const IPoint i = eixo->Start();
    const IPoint f = eixo->End();
    distancia_ = PointDistance(i.x, i.y, f.x, f.y);
    distanciaPixels_ = p_.cd.cdDrawbox1.LengthToPixels(RoundHalfEven(distancia_));
}

GradientPolygonObject* MapaSpl::CriaArea(GradPolygonCreator& criador,
                                         std::span<const IPoint> pontos, const std::string& nome) {
    criador.SetGradDistance(distancia_);
    criador.SetGradDistPixels(distanciaPixels_);
    criador.SetCaixas(p_.ctl.edtCaixas.Value());
    GradientPolygonObject* area = criador.MakePolygon(pontos);
    area->SetName(nome);
    area->RedrawArea();
    return area;
}

void MapaSpl::AreaLateral(const RSegment& a, const RSegment& b) {
    ObjectStore& side = p_.cd.cdDataModule1;
    const int n = p_.ctl.edtCaixas.Value();
    const ModeloRig rig = ModeloRigDaJanela(p_.ctl, p_.estado);
    std::vector<FrenteCaixa> caixas;
    for (int k = 1; k <= n; ++k) {
        // A box that is not drawn leaves nothing to build the face from.
        if (!FindPolygon(side, nomes::Caixa(k)) || k > rig.qtdCaixas) return;
        const ModeloCaixa& c = rig.Caixa(k);
        caixas.push_back({PontoDesenhado(c.contorno[3]), PontoDesenhado(c.contorno[6]),
                          MeioFrontalDesenhado(c)});
    }
    const bool empilhado = p_.ctl.rgFixacao.ItemIndex() == kFixacaoStacked;
    const int L = ComprimentoFrame();
    const int H = AlturaFrame();
    // A ray that leaves the array backwards (boxes splayed past a right
    // angle) meets the floor or the top behind the stage; the fan is cut at
    // the rearmost point of the array's front and at the room's bounds.
    double xFrente = std::numeric_limits<double>::infinity();
    for (const FrenteCaixa& f : caixas)
        xFrente = std::min({xFrente, double(f.v3.x), double(f.v6.x), f.meio.x});
    const std::vector<IPoint> pontos =
        RecortaAreaNaSala(PontosAreaLateral(caixas, empilhado, a.P2, b.P2, L, H),
                          static_cast<int>(std::floor(xFrente)), L, H);
    // Nothing of the fan in the room: no area.
    if (pontos.size() < 3) return;
    Gradiente1 = CriaArea(*p_.cd.cdGradPolygons1, pontos, nomes::Gradiente(1));
}

void MapaSpl::AreasPlanta() {
    const DesignControls& c = p_.ctl;
    const int wi = MetresToMm(c.edtLargIniAmb1.Value());
    const int wf = MetresToMm(c.edtLargFinAmb1.Value());
    const int l = MetresToMm(c.edtCompAmb(1).Value());
    const int h = RoundHalfEven(std::abs(static_cast<double>(wf) - wi) / 2.0);
    // The far edge of zone 1, the narrower end centred on the wider one.
    const IPoint p1 = wf < wi ? IPoint{l, wf + h} : IPoint{l, wf};
    const IPoint p2 = wf < wi ? IPoint{l, h} : IPoint{l, 0};

    Gradiente1 = AreaConjunto(1, p1, p2);
    if (c.sldQtdTAVRO.Value() > 1) Gradiente2 = AreaConjunto(2, p1, p2);
}

GradientPolygonObject* MapaSpl::AreaConjunto(int conjunto, IPoint p1, IPoint p2) {
    // The lines are made with the set's symbol: a set without them is not drawn.
    const LineObject* l1 = p_.planObj.LinhasTAVRO[static_cast<std::size_t>(2 * conjunto - 1)].Get();
    const LineObject* l2 = p_.planObj.LinhasTAVRO[static_cast<std::size_t>(2 * conjunto)].Get();
    if (!l1 || !l2) return nullptr;

    auto cruzaBorda = [p1, p2](const LineObject& linha) {
        double x = 0, y = 0;
        return IntersectionPoint(x, y, linha.Start().x, linha.Start().y, linha.End().x,
                                 linha.End().y, p1.x, p1.y, p2.x, p2.y);
    };
    std::vector<IPoint> pontos;
    pontos.push_back(PontoDesenhado(ModeloConjuntoDaJanela(p_.estado, conjunto).frente));
    pontos.push_back(l1->Start());
    pontos.push_back(l1->End());
    // A coverage line that leaves the zone through a side, not the far edge,
    // needs that far corner to close the area.
    if (!cruzaBorda(*l1)) pontos.push_back(p1);
    if (!cruzaBorda(*l2)) pontos.push_back(p2);
    pontos.push_back(l2->End());
    pontos.push_back(l2->Start());
    return CriaArea(*p_.cd.cdGradPolygons2, pontos, nomes::Gradiente(conjunto));
}

void MapaSpl::DesenhaNiveisAtivos() {
    const bool lateral = PaginaLateral();
    ScaleImage& imagem = lateral ? imgEscala1Top : imgEscala2Top;
    const Drawbox& canvas = lateral ? p_.cd.cdDrawbox1 : p_.cd.cdDrawbox2;
    const GradientPolygonObject* g = Gradiente1.Get();
    ScalePicture quadro;
    try {
        // The scale panel stands beside the canvas, as high as it.
        DesenhaNiveis(g ? &g->Gradient() : nullptr, p_.ctl.edtCaixas.Value(),
                      p_.ctl.sldQtdTAVRO.Value() > 1, *medida_, kLarguraPainel,
                      canvas.ViewportHeight(), quadro, p_.metafile);
    } catch (const std::exception& e) {
        // The labels drawn so far stay, and the map is still drawn.
        p_.platform.ShowError(std::string("Erro: ") + e.what());
    }
    imagem.SetPicture(std::move(quadro));
}

namespace {

// The loudest cell whose centre lies inside the area and is not `perto`.
template <class Perto>
double MaximoDentro(const GradeNivel& g, const GradientPolygonObject& area, Perto&& perto) {
    double maximo = -std::numeric_limits<double>::infinity();
    for (int j = 0; j < g.linhas; ++j) {
        const double y = g.CentroY(j);
        for (const auto& [de, ate] : TrechosDentro(area.Vertices(), y)) {
            // The cells whose centres lie in the stretch.
            const int i0 = std::max(0, static_cast<int>(std::ceil((de - g.x0) / g.passoMm - 0.5)));
            const int i1 = std::min(g.colunas - 1,
                                    static_cast<int>(std::floor((ate - g.x0) / g.passoMm - 0.5)));
            for (int i = i0; i <= i1; ++i)
                if (!perto(g.CentroX(i), y))
                    maximo = std::max(maximo, static_cast<double>(g.Nivel(i, j)));
        }
    }
    return maximo;
}

double MaximoDentro(const GradeNivel& g, const GradientPolygonObject& area) {
    return MaximoDentro(g, area, [](double, double) { return false; });
}

// Right in front of the boxes the level climbs without bound; the bands are
// set by the rest of the fan, and that air shows in the loudest band.
constexpr double kPertoDasCaixasMm = 3000.0;

} // namespace

void MapaSpl::AplicaNiveisLaterais() {
    GradientPolygonObject* area = Gradiente1.Get();
    const std::vector<FonteCaixa> fontes = FontesDoRig(ModeloRigDaJanela(p_.ctl, p_.estado));
    double maximo = -std::numeric_limits<double>::infinity();
    if (area && !fontes.empty()) {
        const double acrescimo = AcrescimoConjuntosDb(p_.ctl.sldQtdTAVRO.Value());
        auto grade = std::make_shared<GradeNivel>(AvaliaGradeDoContorno(
            area->Vertices(), kPassoGradeMm, [&fontes, acrescimo](double x, double y) {
                return NivelLateral(fontes, x, y) + acrescimo;
            }));
        auto pertoDeUma = [&fontes](double x, double y) {
            return std::any_of(fontes.begin(), fontes.end(), [x, y](const FonteCaixa& f) {
                const double dx = x - f.x, dy = y - f.y;
                return dx * dx + dy * dy < kPertoDasCaixasMm * kPertoDasCaixasMm;
            });
        };
        maximo = MaximoDentro(*grade, *area, pertoDeUma);
        // A fan too short to reach past the boxes' own air takes all of it.
        if (!std::isfinite(maximo)) maximo = MaximoDentro(*grade, *area);
        grade->escala = EscalaAte(maximo);
        area->SetNiveis(std::move(grade));
        area->RedrawArea();
    }
    DesenhaEscalaNivelAtiva(maximo);
}

void MapaSpl::AplicaNiveisPlanta() {
    const std::vector<FonteCaixa> fontes = FontesDoRig(ModeloRigDaJanela(p_.ctl, p_.estado));
    std::vector<FonteConjunto> conjuntos;
    for (int k = 1; k <= std::min(p_.ctl.sldQtdTAVRO.Value(), 2); ++k) {
        // Its source is the symbol as drawn.
        if (!p_.planObj.ConjuntoDesenhado(k)) continue;
        const ModeloConjunto conjunto = ModeloConjuntoDaJanela(p_.estado, k);
        const RPoint centro = ParaReal(PontoDesenhado(conjunto.centro));
        const RPoint frente = ParaReal(PontoDesenhado(conjunto.frente));
        const double n = std::hypot(frente.x - centro.x, frente.y - centro.y);
        if (n <= 0.0) continue;
        conjuntos.push_back(
            {centro.x, centro.y, (frente.x - centro.x) / n, (frente.y - centro.y) / n});
    }
    const LinhaDeEscuta escuta = EscutaZona1(ModeloPlateiaDaJanela(p_.ctl, p_.estado));
    double maximo = -std::numeric_limits<double>::infinity();
    std::vector<std::pair<GradientPolygonObject*, std::shared_ptr<GradeNivel>>> feitas;
    for (GradientPolygonObject* area : {Gradiente1.Get(), Gradiente2.Get()}) {
        if (!area || fontes.empty() || conjuntos.empty()) continue;
        auto grade = std::make_shared<GradeNivel>(AvaliaGradeDoContorno(
            area->Vertices(), kPassoGradeMm, [&fontes, &conjuntos, &escuta](double x, double y) {
                return NivelPlanta(fontes, conjuntos, escuta, x, y);
            }));
        // The whole area is audience at listener height.
        maximo = std::max(maximo, MaximoDentro(*grade, *area));
        feitas.emplace_back(area, std::move(grade));
    }
    // Both sets' areas show the same sum, in the same bands.
    for (auto& [area, grade] : feitas) {
        grade->escala = EscalaAte(maximo);
        area->SetNiveis(std::move(grade));
        area->RedrawArea();
    }
    DesenhaEscalaNivelAtiva(maximo);
}

void MapaSpl::DesenhaEscalaNivelAtiva(double maximoDb) {
    const bool lateral = PaginaLateral();
    ScaleImage& imagem = lateral ? imgEscala1Top : imgEscala2Top;
    const Drawbox& canvas = lateral ? p_.cd.cdDrawbox1 : p_.cd.cdDrawbox2;
    ScalePicture quadro;
    // A map with nothing estimated on it (no box, no set) shows the bands unlabelled.
    const EscalaNivel escala = EscalaAte(maximoDb);
    const std::string nota = tipo_ == TipoMapa::Previsao && lateral
                                 ? NotaPrevisao(previsao.Ar(), previsao.BandaEscolhida())
                                 : NotaNivelEstimado(!lateral, p_.ctl.sldQtdTAVRO.Value() > 1);
    DesenhaEscalaNivel(std::isfinite(maximoDb) ? &escala : nullptr, nota, *medida_, kLarguraPainel,
                       canvas.ViewportHeight(), quadro, p_.metafile);
    imagem.SetPicture(std::move(quadro));
}

void MapaSpl::IniciaPrevisaoLateral() {
    GradientPolygonObject* area = Gradiente1.Get();
    const std::vector<Pistao> fontes = PistoesDoRig(ModeloRigDaJanela(p_.ctl, p_.estado));
    if (!area || fontes.empty()) {
        // Nothing to compute: no old map stands in for it either.
        previsao.Cancela();
        RemoveAreaAnterior();
        DesenhaEscalaNivelAtiva(-std::numeric_limits<double>::infinity());
        return;
    }
    // Until the first pass comes the area is left unpainted rather than in
    // the distance colours, which would read as a prediction; an old map
    // kept under it shows meanwhile, with its own bands on the bar.
    area->SetNiveis(std::make_shared<GradeNivel>());
    area->RedrawArea();
    if (!anterior_) DesenhaEscalaNivelAtiva(-std::numeric_limits<double>::infinity());
    previsao.Inicia(std::make_shared<const Previsao>(fontes, previsao.Ar()), area->Vertices());
    p_.cd.cdDrawbox1.Repaint();
}

bool MapaSpl::RecebePrevisao() {
    std::optional<GradePrevisao> pronta = previsao.Retira();
    if (!pronta) return false;
    GradientPolygonObject* area = Gradiente1.Get();
    if (!area || !p_.estado.EscalaVisivel || tipo_ != TipoMapa::Previsao || !PaginaLateral())
        return false;
    // The same cells the estimated map is painted from.
    auto grade = std::make_shared<GradeNivel>();
    grade->x0 = pronta->x0;
    grade->y0 = pronta->y0;
    grade->passoMm = pronta->passoMm;
    grade->colunas = pronta->colunas;
    grade->linhas = pronta->linhas;
    grade->niveis = std::move(pronta->niveis);
    grade->id = GradeNivel::NovoId();
    const std::shared_ptr<const Previsao>& p = previsao.PrevisaoAtual();
    auto pertoDeUma = [&p](double x, double y) {
        if (!p) return false;
        return std::any_of(p->Fontes().begin(), p->Fontes().end(), [x, y](const Pistao& f) {
            const double dx = x - f.x, dy = y - f.y;
            return dx * dx + dy * dy < kPertoDasCaixasMm * kPertoDasCaixasMm;
        });
    };
    double maximo = MaximoDentro(*grade, *area, pertoDeUma);
    if (!std::isfinite(maximo)) maximo = MaximoDentro(*grade, *area);
    grade->escala = EscalaAte(maximo);
    area->SetNiveis(std::move(grade));
    area->RedrawArea();
    // The new map is there: the old one it replaces goes.
    RemoveAreaAnterior();
    DesenhaEscalaNivelAtiva(maximo);
    p_.cd.cdDrawbox1.Repaint();
    return true;
}

void MapaSpl::EsperaPrevisao() {
    previsao.Espera();
    RecebePrevisao();
}

void MapaSpl::CliqueLateral(double x, double y) {
    if (!p_.estado.EscalaVisivel || !PaginaLateral()) return;
    clicado_ = RPoint{x, y};
}

bool MapaSpl::MostraResposta() const {
    return p_.estado.EscalaVisivel && tipo_ == TipoMapa::Previsao && PaginaLateral();
}

std::vector<CurvaResposta> MapaSpl::Respostas() const {
    const std::vector<Pistao> fontes = PistoesDoRig(ModeloRigDaJanela(p_.ctl, p_.estado));
    if (fontes.empty()) return {};
    const Previsao previsaoDoRig(fontes, previsao.Ar());
    const std::vector<LugarDaResposta> lugares =
        LugaresDaResposta(ModeloPlateiaDaJanela(p_.ctl, p_.estado), clicado_);
    return RespostasNosLugares(previsaoDoRig, lugares);
}

std::optional<double> MapaSpl::NivelPrevistoEm(double x, double y) const {
    if (!p_.estado.EscalaVisivel || tipo_ != TipoMapa::Previsao || !PaginaLateral())
        return std::nullopt;
    const GradientPolygonObject* area = Gradiente1.Get();
    if (!area || !area->Niveis() || area->Niveis()->niveis.empty()) return std::nullopt;
    if (!DentroDoContorno(area->Vertices(), x, y)) return std::nullopt;
    const double nivel = area->Niveis()->NivelEm(x, y);
    if (!std::isfinite(nivel)) return std::nullopt;
    return nivel;
}

} // namespace tavro
