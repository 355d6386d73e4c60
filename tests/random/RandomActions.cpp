#include "RandomActions.h"

#include "aiming/AvaliacaoDaPlateia.h"
#include "base/Rounding.h"
#include "documents/ProjectFile.h"
#include "drawing/OutlineReference.h"
#include "drawing/SceneLookup.h"
#include "drawing/SceneNames.h"
#include "geometry/UTrig.h"
#include "physics/EquilibrioDoRig.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"
#include "shell/ModelosDaJanela.h"
#include "shell/NumberFormat.h"
#include "shell/Utf8.h"
#include "support/ControlSnapshot.h"
#include "support/RetratoDoMapa.h"
#include "venue/MapaSpl.h"
#include "venue/NivelPlateia.h"
#include "venue/RespostaNosLugares.h"
#include "venue/Venue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

namespace tavro::test {

namespace {

// ------------------------------------------------------------ names of things

const char* NomeTipo(TipoAcao t) {
    switch (t) {
    case TipoAcao::Texto: return "texto";
    case TipoAcao::TextoTrilha: return "trilha";
    case TipoAcao::PassoTrilha: return "seta";
    case TipoAcao::Desliza: return "desliza";
    case TipoAcao::PassoDeslizador: return "passo";
    case TipoAcao::Marca: return "marca";
    case TipoAcao::Radio: return "radio";
    case TipoAcao::Botao: return "botao";
    case TipoAcao::Pagina: return "pagina";
    case TipoAcao::Menu: return "menu";
    case TipoAcao::Tecla: return "tecla";
    case TipoAcao::Tique: return "tique";
    case TipoAcao::Assenta: return "assenta";
    case TipoAcao::Rola: return "rola";
    case TipoAcao::Aba: return "aba";
    case TipoAcao::Automatico: return "automatico";
    case TipoAcao::Salva: return "salva";
    case TipoAcao::Abre: return "abre";
    case TipoAcao::Relatorio: return "relatorio";
    case TipoAcao::Desfaz: return "desfaz";
    case TipoAcao::Carga: return "carga";
    case TipoAcao::Solta: return "solta";
    case TipoAcao::Estrategia: return "estrategia";
    case TipoAcao::Clique: return "clique";
    case TipoAcao::Troca: return "troca";
    }
    return "?";
}

// Controls of the window by name, as the actions name them.
struct Registro {
    std::map<std::string, NumericEdit*> edits;
    std::map<std::string, TrackEdit*> trilhas;
    std::map<std::string, Slider*> deslizadores;
    std::map<std::string, GroupBox*> grupos;
    std::map<std::string, PageControl*> abas;
    std::map<std::string, RollPanel*> paineis;

    explicit Registro(MainForm& f) {
        DesignControls& c = f.ctl;
        auto e = [this](NumericEdit& x) { edits[x.Name()] = &x; };
        auto t = [this](TrackEdit& x) { trilhas[x.Name()] = &x; };
        auto s = [this](Slider& x) { deslizadores[x.Name()] = &x; };
        e(c.edtAlturaRig);
        e(c.edtAlturaOuvinte);
        e(c.edtLargIniAmb1);
        e(c.edtLargFinAmb1);
        for (int k = 1; k <= 3; ++k) {
            e(c.edtCompAmb(k));
            e(c.edtDistAmb(k));
            e(c.edtAltIniAmb(k));
            e(c.edtAltFinAmb(k));
            s(c.sldCompAmb(k));
        }
        for (int k = 2; k <= 3; ++k) grupos[c.gbAmbAtivo(k).Name()] = &c.gbAmbAtivo(k);
        s(c.sldAlturaRig);
        t(c.edtFuro);
        t(c.edtCaixas);
        t(c.edtSubs);
        t(c.sldQtdTAVRO);
        for (int k = 1; k <= kMaxCaixas; ++k) t(c.Angulo(k));
        for (int k = 1; k <= 2; ++k) {
            SetControls& x = c.Set(k);
            e(*x.edtAngulo);
            e(*x.edtPosicao);
            s(*x.sldAngulo);
            s(*x.sldPosicao);
        }
        abas[c.PageControlKDX10.Name()] = &c.PageControlKDX10;
        abas[c.PageControlAmbiente.Name()] = &c.PageControlAmbiente;
        // The air of the prediction, window settings beside the venue's.
        e(f.mapa.previsao.edtTemperatura);
        e(f.mapa.previsao.edtUmidade);
        paineis[f.pnVistaLateral.Name()] = &f.pnVistaLateral;
        paineis[f.pnVistaSuperior.Name()] = &f.pnVistaSuperior;
    }
};

template <class M> typename M::mapped_type Acha(const M& m, const std::string& nome) {
    const auto it = m.find(nome);
    return it == m.end() ? nullptr : it->second;
}

// A control the user can reach: shown and enabled, and for a splay control
// its tab is shown. Zone groups hold their controls; an unchecked raised zone
// disables them.
bool Livre(const Control& c) { return c.Visible() && c.Enabled(); }

// The zone controls sit on the zone's tab; a raised zone's fields work only
// while the zone is on.
bool ControleDaZonaLivre(MainForm& f, const std::string& nome) {
    const int aba = f.ctl.PageControlAmbiente.ActiveIndex();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        for (const char* p : {"edtCompAmb", "sldCompAmb", "edtDistAmb", "edtAltIniAmb",
                              "edtAltFinAmb", "gbAmb"}) {
            if (nome.rfind(p + n, 0) != 0) continue;
            const bool grupo = std::string(p) == "gbAmb";
            return aba == k - 1 && (k == 1 || grupo || f.ctl.gbAmbAtivo(k).Checked());
        }
    }
    if (nome == f.ctl.edtLargIniAmb1.Name() || nome == f.ctl.edtLargFinAmb1.Name()) return aba == 0;
    return true;
}

// Each ribbon page shows its own settings panel; a rolled-up panel shows none
// of its controls.
bool NoPainelVisivel(MainForm& f, const std::string& nome) {
    const bool doPlano = nome.find("TAVRO") != std::string::npos;
    if (doPlano) return f.bsRibbon1.ActivePage() == 1 && !f.pnVistaSuperior.RolledUp();
    return f.bsRibbon1.ActivePage() == 0 && !f.pnVistaLateral.RolledUp();
}

bool CaixaDeSplayLivre(MainForm& f, const std::string& nome) {
    for (int k = 1; k <= kMaxCaixas; ++k)
        if (nome == f.ctl.Angulo(k).Name()) return f.ctl.PageControlKDX10.TabVisible(k - 1);
    return true;
}

MenuItem* AchaEntrada(MenuItem& raiz, const std::string& nome, MenuItem** pai) {
    for (const auto& e : raiz.Items()) {
        if (e->Name() == nome) {
            *pai = &raiz;
            return e.get();
        }
        if (MenuItem* x = AchaEntrada(*e, nome, pai)) return x;
    }
    return nullptr;
}

// ----------------------------------------------------------------- checks

bool Utf8Valido(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) n = 0;
        else if ((c >> 5) == 0x6) n = 1;
        else if ((c >> 4) == 0xE) n = 2;
        else if ((c >> 3) == 0x1E) n = 3;
        else return false;
        if (i + n >= s.size() && n > 0) return false;
        for (std::size_t j = 1; j <= n; ++j)
            if ((static_cast<unsigned char>(s[i + j]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

constexpr int kCoordenadaSa = 10'000'000; // 10 km: nothing of a venue lies further out

void VerificaStore(const ObjectStore& store, const char* nome, std::vector<std::string>& falhas) {
    store.ForEach([&](DrawObject& o) {
        if (const auto b = o.Bounds()) {
            if (std::abs(b->minX) > kCoordenadaSa || std::abs(b->maxX) > kCoordenadaSa ||
                std::abs(b->minY) > kCoordenadaSa || std::abs(b->maxY) > kCoordenadaSa)
                falhas.push_back(std::string(nome) + ": objeto fora de qualquer sala (" +
                                 std::string(o.ClassName()) + ")");
        }
        if (auto* t = dynamic_cast<TextObject*>(&o); t && !Utf8Valido(t->Text()))
            falhas.push_back(std::string(nome) + ": rótulo que não é UTF-8");
    });
}

double DirecaoGraus(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / 3.14159265358979; }

double Diferenca(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return std::fabs(d);
}

using Pose = std::vector<std::vector<IPoint>>;

Pose PoseDoRig(MainForm& f) {
    Pose p;
    if (auto* b = f.obj.Bumper.Get()) p.push_back(b->Vertices());
    for (int m = 1; m <= f.estado.QtdSubs; ++m)
        if (auto* s = f.obj.Sub[m].Get()) p.push_back(s->Vertices());
    for (int k = 1; k <= f.estado.QtdCaixas; ++k)
        if (auto* c = f.obj.Caixa[k].Get()) p.push_back(c->Vertices());
    return p;
}

// The kind of map in force is the one ticked on button 2's menu; a shown
// level map has a grid that covers its area with a level in every cell
// inside it, a shown distance map none.
// Whatever the edits were, the drawing is what the models give for the
// design it holds: the record captured now and the bumper turn applied place
// every drawn vertex of the rig within a millimetre, and every active zone's
// floor and listener lines exactly.
void VerificaModelos(MainForm& m, std::vector<std::string>& falhas) {
    const TProjeto p = m.CapturaProjeto();
    const ModeloRig rig = CalculaModeloRig(p, m.estado.AnguloBumperAplicado);
    auto confere = [&](const PolygonObject* o, const Contorno& modelo, const std::string& parte) {
        if (!o || o->VertexCount() != static_cast<int>(modelo.size())) return;
        for (int i = 0; i < o->VertexCount(); ++i) {
            const RPoint v = modelo[static_cast<std::size_t>(i)];
            const IPoint d = o->Vertex(i);
            if (std::hypot(d.x - v.x, d.y - v.y) > 1.0) {
                falhas.push_back(parte + " vértice " + std::to_string(i) + " desenhado em (" +
                                 std::to_string(d.x) + ", " + std::to_string(d.y) +
                                 "), o modelo diz (" + FormatGeneral(v.x) + ", " +
                                 FormatGeneral(v.y) + ")");
                return;
            }
        }
    };
    confere(m.obj.Bumper.Get(), rig.bumper, "bumper");
    for (int n = 1; n <= std::min(rig.qtdSubs, m.estado.QtdSubs); ++n)
        confere(m.obj.Sub[n].Get(), rig.Sub(n), "sub " + std::to_string(n));
    for (int k = 1; k <= std::min(rig.qtdCaixas, m.estado.QtdCaixas); ++k)
        confere(m.obj.Caixa[k].Get(), rig.Caixa(k).contorno, "caixa " + std::to_string(k));

    const ModeloPlateia plateia = CalculaModeloPlateia(p);
    for (int k = 1; k <= 3; ++k) {
        const ZonaPlateia& z = plateia.Zona(k);
        if (!z.ativa) continue;
        const std::pair<const LineObject*, RSegment> linhas[] = {
            {m.obj.LinhaPiso[k].Get(), z.piso}, {m.obj.LinhaOuvinte[k].Get(), z.ouvinte}};
        for (const auto& [l, seg] : linhas) {
            if (!l) continue;
            const RSegment desenhada{{double(l->Start().x), double(l->Start().y)},
                                     {double(l->EndX()), double(l->EndY())}};
            if (!(desenhada == seg))
                falhas.push_back("zona " + std::to_string(k) + ": linha de (" +
                                 std::to_string(l->Start().x) + ", " +
                                 std::to_string(l->Start().y) + ") a (" +
                                 std::to_string(l->EndX()) + ", " + std::to_string(l->EndY()) +
                                 "), o modelo diz (" + FormatGeneral(seg.P1.x) + ", " +
                                 FormatGeneral(seg.P1.y) + ") a (" + FormatGeneral(seg.P2.x) +
                                 ", " + FormatGeneral(seg.P2.y) + ")");
        }
    }
}

// `rigParado`: the map shown was drawn with the rig at rest, where it still
// hangs; one drawn while the rig swung was clipped at the front it had then.
// A map kept up to date that waits to be drawn again (MapaPendente) still
// shows the design before the edit, in the room as it was then.
void VerificaMapaDeNivel(MainForm& m, bool rigParado, std::vector<std::string>& falhas) {
    // The estimated level and the prediction both colour by level.
    const bool nivel = m.mapa.Tipo() != TipoMapa::Distancia;
    if (m.mapa.miMapaNivelEstimado().Checked() != (m.mapa.Tipo() == TipoMapa::NivelEstimado) ||
        m.mapa.miMapaDistancia().Checked() != (m.mapa.Tipo() == TipoMapa::Distancia) ||
        m.mapa.miMapaPrevisao().Checked() != (m.mapa.Tipo() == TipoMapa::Previsao))
        falhas.push_back("menu do botão 2 não marca o tipo de mapa em vigor");
    for (const Banda b : kTodasAsBandas)
        if (m.mapa.miBanda().Item(static_cast<int>(b)).Checked() !=
            (b == m.mapa.previsao.BandaEscolhida()))
            falhas.push_back("menu de bandas não marca a banda em vigor");
    if (m.mapa.miManterMapa().Checked() != m.mapa.ManterAtualizado())
        falhas.push_back("\"Manter o mapa atualizado\" não marca o que vale");
    if (!m.estado.EscalaVisivel) return;
    ObjectStore& vista = m.bsRibbon1.ActivePage() == 0 ? m.cd.cdDataModule1 : m.cd.cdDataModule2;
    for (int k = 1; k <= 2; ++k) {
        const auto* area =
            dynamic_cast<const GradientPolygonObject*>(FindPolygon(vista, nomes::Gradiente(k)));
        if (!area) continue;
        const std::string n = "área " + std::to_string(k) + ": ";
        if (m.bsRibbon1.ActivePage() == 0 && !m.MapaPendente()) {
            // The side view's map stays in the room and never reaches
            // behind the array's front faces.
            const int L = m.ctl.sldCompAmb(1).Value();
            const int H =
                AlturaDoQuadroMm(m.ctl.sldAlturaRig.Max(), ModeloRigDaJanela(m.ctl, m.estado));
            int frente = rigParado ? L : std::numeric_limits<int>::min() / 2;
            for (int c = 1; rigParado && c <= m.estado.QtdCaixas; ++c)
                if (const PolygonObject* cx = m.obj.Caixa[c].Get())
                    // The front corners (3 and 6) as well as the face between them.
                    for (int v = 3; v <= 6; ++v) frente = std::min(frente, cx->Vertex(v).x);
            for (int i = 0; i < area->VertexCount(); ++i) {
                const IPoint v = area->Vertex(i);
                if (v.y < -1 || v.y > H + 1 || v.x > L + 1 || v.x < frente - 1) {
                    falhas.push_back(n + "vértice (" + std::to_string(v.x) + ", " +
                                     std::to_string(v.y) + ") fora da sala " + std::to_string(L) +
                                     " x " + std::to_string(H) + " ou atrás da frente " +
                                     std::to_string(frente));
                    break;
                }
            }
        }
        const GradeNivel* g = area->Niveis().get();
        if ((g != nullptr) != nivel) {
            falhas.push_back(n +
                             (nivel ? "mapa de nível sem níveis" : "mapa de distância com níveis"));
            continue;
        }
        if (!g) continue;
        // A prediction waits for its first pass with an empty grid.
        if (g->niveis.empty() && m.mapa.MostraResposta()) continue;
        const IRect b = *area->Bounds();
        if (g->x0 > b.minX || g->y0 > b.minY || g->x0 + g->Largura() < b.maxX ||
            g->y0 + g->Altura() < b.maxY)
            falhas.push_back(n + "a grade não cobre a área");
        if (g->niveis.size() != static_cast<std::size_t>(g->colunas) * g->linhas)
            falhas.push_back(n + "grade com número errado de células");
        // Cells too far outside the area to be painted hold nothing; the
        // others a level a loudspeaker can give.
        for (float v : g->niveis) {
            if (!std::isnan(v) && (!std::isfinite(v) || v < 0.0f || v > 200.0f)) {
                falhas.push_back(n + "nível fora do razoável: " + FormatGeneral(v));
                break;
            }
        }
        for (int j = 0; j < g->linhas; j += 7)
            for (int i = 0; i < g->colunas; i += 7)
                if (std::isnan(g->Nivel(i, j)) &&
                    DentroDoContorno(area->Vertices(), g->CentroX(i), g->CentroY(j))) {
                    falhas.push_back(n + "célula dentro da área sem nível");
                    i = g->colunas, j = g->linhas;
                }
        if (std::fmod(g->escala.topoDb, EscalaNivel::kPassoDb) != 0.0)
            falhas.push_back(n + "faixas fora dos múltiplos de 3 dB");
    }
}

} // namespace

// ------------------------------------------------------------ text of actions

std::string Descreve(const Acao& a) {
    std::ostringstream o;
    o << NomeTipo(a.tipo) << ' ' << (a.alvo.empty() ? "-" : a.alvo) << ' ' << a.valor << ' '
      << (a.solta ? 1 : 0) << ' ' << (a.ctrl ? 1 : 0) << ' ' << (a.alt ? 1 : 0) << " |" << a.texto;
    return o.str();
}

std::optional<Acao> LeAcao(const std::string& linha) {
    const auto barra = linha.find('|');
    if (barra == std::string::npos) return std::nullopt;
    std::istringstream in(linha.substr(0, barra));
    std::string tipo, alvo;
    Acao a;
    int solta = 1, ctrl = 0, alt = 0;
    if (!(in >> tipo >> alvo >> a.valor >> solta >> ctrl >> alt)) return std::nullopt;
    bool achou = false;
    for (int t = 0; t <= static_cast<int>(TipoAcao::Troca); ++t) {
        if (tipo == NomeTipo(static_cast<TipoAcao>(t))) {
            a.tipo = static_cast<TipoAcao>(t);
            achou = true;
        }
    }
    if (!achou) return std::nullopt;
    a.alvo = alvo == "-" ? "" : alvo;
    a.solta = solta != 0;
    a.ctrl = ctrl != 0;
    a.alt = alt != 0;
    a.texto = linha.substr(barra + 1);
    return a;
}

// ------------------------------------------------------------------- Mundo

Mundo::Mundo(double amostraJanelaNova, unsigned semente)
    : amostra_(amostraJanelaNova), sorteio_(semente) {}

bool Mundo::Alcancavel(const Acao& a) {
    MainForm& m = f();
    Registro r(m);
    switch (a.tipo) {
    case TipoAcao::Texto: {
        NumericEdit* e = Acha(r.edits, a.alvo);
        return e && Livre(*e) && ControleDaZonaLivre(m, a.alvo) && NoPainelVisivel(m, a.alvo);
    }
    case TipoAcao::TextoTrilha:
    case TipoAcao::PassoTrilha: {
        TrackEdit* t = Acha(r.trilhas, a.alvo);
        return t && Livre(*t) && CaixaDeSplayLivre(m, a.alvo) && NoPainelVisivel(m, a.alvo);
    }
    case TipoAcao::Desliza:
    case TipoAcao::PassoDeslizador: {
        Slider* s = Acha(r.deslizadores, a.alvo);
        return s && Livre(*s) && ControleDaZonaLivre(m, a.alvo) && NoPainelVisivel(m, a.alvo);
    }
    case TipoAcao::Marca: {
        GroupBox* g = Acha(r.grupos, a.alvo);
        return g && Livre(*g) && g->HasCheckBox() && g->CheckBoxVisible() &&
               ControleDaZonaLivre(m, a.alvo) && NoPainelVisivel(m, a.alvo);
    }
    case TipoAcao::Radio: return Livre(m.ctl.rgFixacao) && NoPainelVisivel(m, "rgFixacao");
    case TipoAcao::Botao: {
        if (a.valor < 0 || a.valor >= Ribbon::kButtonCount) return false;
        const RibbonButton& b = m.bsRibbon1.Button(a.valor);
        return Livre(b) && !b.Separator();
    }
    case TipoAcao::Pagina:
    case TipoAcao::Troca: return a.valor == 0 || a.valor == 1;
    case TipoAcao::Menu: return true; // checked after the menu opens
    case TipoAcao::Aba: {
        PageControl* p = Acha(r.abas, a.alvo);
        return p && a.valor >= 0 && a.valor < p->TabCount() && p->TabVisible(a.valor) &&
               NoPainelVisivel(m, a.alvo);
    }
    case TipoAcao::Rola: return Acha(r.paineis, a.alvo) != nullptr;
    case TipoAcao::Automatico:
        return Livre(m.ctl.btnAutomatico) && NoPainelVisivel(m, m.ctl.btnAutomatico.Name());
    case TipoAcao::Estrategia: {
        MenuItem* pai = nullptr;
        MenuItem* e = AchaEntrada(m.estrategias.popEstrategias, a.alvo, &pai);
        return e && Livre(*e) && Livre(m.estrategias.btnEstrategias) &&
               NoPainelVisivel(m, m.estrategias.btnEstrategias.Name()) && !arrastoAltura;
    }
    // The menu is out of reach while a slider is held.
    case TipoAcao::Relatorio: return !arrastoAltura;
    case TipoAcao::Desfaz:
    case TipoAcao::Tecla:
    case TipoAcao::Tique:
    case TipoAcao::Assenta:
    case TipoAcao::Salva:
    case TipoAcao::Abre:
    case TipoAcao::Carga:
    case TipoAcao::Solta: return true;
    case TipoAcao::Clique: return m.bsRibbon1.ActivePage() == 0;
    }
    return false;
}

void Mundo::Executa(const Acao& a) {
    ajustou_ = false;
    entradaNoBalanco_ = false;
    switch (a.tipo) {
    // Time passes: the loop turns, and the physics and the timers go on in it.
    case TipoAcao::Tique:
        laco().Voltas(a.valor);
        timersNoTique = timersDeJanelasFechadas_ + laco().TimersNoTique();
        return;
    case TipoAcao::Assenta:
        laco().Espera(500);
        timersNoTique = timersDeJanelasFechadas_ + laco().TimersNoTique();
        return;
    case TipoAcao::Carga: laco().custoTiqueUs = std::max(a.valor, 1); return;
    // The drop is handed over; the window takes it at its next turn.
    case TipoAcao::Solta: ExecutaSolta(a); return;
    // Two inputs, the second queued before the first is handled.
    case TipoAcao::Troca: ExecutaTroca(a); return;
    default: break;
    }
    // Input waits its turn behind what is pending: a tick of a swinging rig
    // handles it inside itself.
    laco().Executa([this, &a] {
        if (Alcancavel(a)) ExecutaEntrada(a);
    });
    timersNoTique = timersDeJanelasFechadas_ + laco().TimersNoTique();
}

void Mundo::ExecutaEntrada(const Acao& a) {
    MainForm& m = f();
    Registro r(m);
    if (m.estado.SimulacaoAtiva) entradaNoBalanco_ = true;
    // Any other input leaves the edit the user typed into, which enters its
    // text; undo, redo and save are keys and commands that must enter it themselves.
    if (!editPendente.empty() && a.tipo != TipoAcao::Desfaz && a.tipo != TipoAcao::Salva &&
        !(a.tipo == TipoAcao::Texto && a.alvo == editPendente)) {
        Acha(r.edits, editPendente)->UserExit();
        editPendente.clear();
    }
    switch (a.tipo) {
    case TipoAcao::Texto: {
        NumericEdit& e = *Acha(r.edits, a.alvo);
        e.UserSetText(a.texto);
        // Now and then the user stays in the edit: the text is entered by
        // whatever comes next (leaving it, or undo, redo and save, which
        // enter it themselves).
        if (a.solta) {
            e.UserExit();
            editPendente.clear();
        } else {
            editPendente = a.alvo;
        }
        break;
    }
    case TipoAcao::TextoTrilha: Acha(r.trilhas, a.alvo)->UserSetText(a.texto); break;
    case TipoAcao::PassoTrilha: {
        TrackEdit& t = *Acha(r.trilhas, a.alvo);
        t.UserSetValue(t.Value() + a.valor * t.Increment());
        break;
    }
    case TipoAcao::Desliza: {
        Slider& s = *Acha(r.deslizadores, a.alvo);
        s.SetValue(a.valor);
        if (&s == &m.ctl.sldAlturaRig) arrastoAltura = !a.solta;
        if (a.solta) s.UserRelease();
        break;
    }
    case TipoAcao::PassoDeslizador: {
        Slider& s = *Acha(r.deslizadores, a.alvo);
        s.SetValue(s.Value() + a.valor * s.Increment());
        if (&s == &m.ctl.sldAlturaRig) arrastoAltura = false;
        s.UserRelease();
        break;
    }
    case TipoAcao::Marca: Acha(r.grupos, a.alvo)->SetChecked(a.valor != 0); break;
    case TipoAcao::Radio: m.ctl.rgFixacao.SetItemIndex(a.valor); break;
    case TipoAcao::Botao:
        if (a.valor == 2 && m.estado.SimulacaoAtiva && !m.estado.EscalaVisivel) ++mapasNoBalanco;
        m.bsRibbon1.Button(a.valor).Click();
        break;
    case TipoAcao::Pagina: m.bsRibbon1.SetActivePage(a.valor); break;
    case TipoAcao::Menu: {
        for (PopupMenu* menu : {&m.visibilidadePopup, &m.gridPopupMenu, &m.mapa.mapaPopup}) {
            MenuItem* pai = nullptr;
            MenuItem* e = AchaEntrada(*menu, a.alvo, &pai);
            if (!e) continue;
            menu->Popup();
            if (Livre(*e) && pai && Livre(*pai)) e->Click();
        }
        break;
    }
    case TipoAcao::Tecla: m.teclado.FormKeyDown(a.valor, a.ctrl, a.alt); break;
    case TipoAcao::Clique: m.mapa.CliqueLateral(a.valor, std::atoi(a.texto.c_str())); break;
    case TipoAcao::Tique:
    case TipoAcao::Assenta:
    case TipoAcao::Carga:
    case TipoAcao::Solta:
    case TipoAcao::Troca: break; // not input: see Executa
    case TipoAcao::Rola: Acha(r.paineis, a.alvo)->SetRolledUp(a.valor != 0); break;
    case TipoAcao::Aba: Acha(r.abas, a.alvo)->UserSelect(a.valor); break;
    case TipoAcao::Automatico:
        ajustou_ = true;
        pausasAntes_ = janela().platform.pauses.size();
        if (m.physics.TimerFisica().InTick()) ++ajustesNoTique;
        m.ctl.btnAutomatico.Click();
        break;
    case TipoAcao::Salva: ExecutaSalva(a); break;
    case TipoAcao::Desfaz: ExecutaDesfaz(a); break;
    case TipoAcao::Estrategia: ExecutaEstrategia(a); break;
    case TipoAcao::Abre: ExecutaAbre(a); break;
    case TipoAcao::Relatorio:
        ++relatorios;
        // Checked as soon as the command returns: a click that came behind a
        // dropped file can be handled inside that file's open (leaving the
        // plan view turns the loop), and the open goes on afterwards to bring
        // the side view to the front and load its design, which is the
        // open's doing and not the report's.
        VerificaRelatorio(janela(), GeraRelatorio(janela(), a), falhasDosArquivos_);
        break;
    }
    // A release ends whatever drag of the height slider there was.
    if (a.tipo == TipoAcao::Desliza && a.alvo == m.ctl.sldAlturaRig.Name() && a.solta)
        arrastoAltura = false;
}

// ---------------------------------------------- input behind a page change

void Mundo::ExecutaTroca(const Acao& a) {
    Acao pagina;
    pagina.tipo = TipoAcao::Pagina;
    pagina.valor = a.valor;
    // The page's tab clicked; the change lets the window's pending messages
    // in before it builds the plan view, and what the user did right after
    // the click is among them.
    laco().Entrada([this, pagina] {
        if (Alcancavel(pagina)) ExecutaEntrada(pagina);
    });
    if (a.alvo == "fecha") {
        laco().Executa([this] { Fecha(); });
    } else {
        // A click into the edit and keys typed, the user still in it.
        Acao texto;
        texto.tipo = TipoAcao::Texto;
        texto.alvo = a.alvo;
        texto.texto = a.texto;
        texto.solta = false;
        laco().Executa([this, texto] {
            if (!Alcancavel(texto)) return;
            ++textosNaTroca;
            ExecutaEntrada(texto);
        });
    }
    timersNoTique = timersDeJanelasFechadas_ + laco().TimersNoTique();
    // Text the page change entered is no longer being typed.
    if (!editPendente.empty() && !f().Encerrado()) {
        const Registro r(f());
        if (const NumericEdit* e = Acha(r.edits, editPendente); e && !e->Digitando())
            editPendente.clear();
    }
    if (fechada_) {
        VerificaFechada();
        Reabre();
    }
}

void Mundo::Fecha() {
    MainForm& m = f();
    // A long command holds the window (its dialog is modal, or it runs
    // inside the command's handler): the close waits for it, as in the window.
    if (m.Ocupado() || m.ProgressDlg.IsOpen() || m.DlgEstrategia.IsOpen()) return;
    // Leaving the edit in use enters its text while the design is alive.
    if (!editPendente.empty()) {
        Acha(Registro(m).edits, editPendente)->UserExit();
        editPendente.clear();
    }
    FakePlatform& p = janela().platform;
    const SaveChangesAnswer resposta = p.saveChangesAnswer;
    p.saveChangesAnswer = SaveChangesAnswer::Discard;
    const bool pode = m.arquivos.ConfirmaAlteracoes();
    p.saveChangesAnswer = resposta;
    if (!pode) return;
    m.FormDestroy();
    fechada_ = true;
    ++fechadosNaTroca;
}

void Mundo::VerificaFechada() {
    MainForm& m = f();
    auto falha = [this](const std::string& t) {
        falhasDoFechamento_.push_back("janela fechada numa troca de página: " + t);
    };
    if (m.cd.cdDataModule1.Count() != 0)
        falha(std::to_string(m.cd.cdDataModule1.Count()) + " objetos na vista lateral");
    if (m.cd.cdDataModule2.Count() != 0)
        falha(std::to_string(m.cd.cdDataModule2.Count()) + " objetos na vista superior");
    for (const WindowTimer* t :
         {&m.tmrAllSleep, &m.tmrMapa, &m.tmrAtivaAutomatico, &m.tmrAtivaEstrategia})
        if (t->Enabled()) falha(t->Name() + " ligado");
    if (m.physics.TimerFisica().Enabled()) falha("a física continua");
    if (m.estado.SimulacaoAtiva) falha("SimulacaoAtiva ligado");
    if (m.MapaPendente()) falha("um mapa espera para ser desenhado");
    for (const std::string& e : janela().platform.errors) falha("erro mostrado: " + e);
    janela().platform.errors.clear();
}

void Mundo::Reabre() {
    timersDeJanelasFechadas_ += laco().TimersNoTique();
    laco_.reset();
    janela_.reset();
    janela_ = std::make_unique<HeadlessForm>();
    laco_ = std::make_unique<LacoDeEventos>(*janela_);
    fechada_ = false;
    arrastoAltura = false;
    editPendente.clear();
    mapaNoBalanco_ = false;
    entradaNoBalanco_ = false;
    imparesDeArquivos_.clear();
}

// ------------------------------------------------------------ strategies

void Mundo::ExecutaEstrategia(const Acao& a) {
    MainForm& m = f();
    MenuItem* pai = nullptr;
    MenuItem* entrada = AchaEntrada(m.estrategias.popEstrategias, a.alvo, &pai);
    auto falha = [this](const std::string& t) { falhasDaEstrategia_.push_back("estratégia: " + t); };
    auto semNome = [](TProjeto p) {
        p.NomeProjeto.clear();
        return p;
    };
    const HistoricoDeProjeto& h = m.historico.Estados();
    const TProjeto antes = m.CapturaProjeto();
    const bool emRepousoAntes = !m.estado.SimulacaoAtiva;
    const double anguloAntes = m.estado.AnguloBumperAplicado;
    // A change not yet let go (a slider held) becomes a step of its own when
    // the command ends the edit, before the strategy's step and whether or
    // not the strategy is cancelled; undo then comes back to it.
    const bool pendente =
        !m.Ocupado() && !m.ajuste.EmCurso() && !(semNome(antes) == h.Atual());
    // A full history drops its oldest step for each new one.
    auto ate = [](int n) { return std::min(n, HistoricoDeProjeto::kMaxPassos); };
    const int passos = ate(h.Passos() + (pendente ? 1 : 0));
    const int queda = entrada->Tag();
    // "Cancelar" pressed through the loop once the gauge gets there, as the
    // user's click waits its turn behind whatever is pending.
    bool pedido = false;
    const int inscricao = m.DlgEstrategia.Subscribe([&] {
        if (a.valor < 0 || pedido || !m.DlgEstrategia.IsOpen() || !m.DlgEstrategia.Cancelavel() ||
            m.DlgEstrategia.Progress() < a.valor)
            return;
        pedido = true;
        laco().Entrada([&m] { m.DlgEstrategia.Cancela(); });
    });
    m.estrategias.btnEstrategias.Click();
    entrada->Click();
    m.DlgEstrategia.Unsubscribe(inscricao);

    if (m.DlgEstrategia.IsOpen()) falha("o diálogo ficou aberto");
    if (m.estrategias.EmCurso()) falha("ainda em curso");
    if (m.tmrAtivaEstrategia.Enabled()) falha("tmrAtivaEstrategia ficou ligado");
    const auto& r = m.estrategias.Ultimo();
    if (m.DlgEstrategia.Cancelado()) {
        ++estrategiasCanceladas;
        if (r) falha("cancelada e com resultado");
        // Nothing changed: a rig at rest hangs where it hung; one that still
        // swung came to rest meanwhile, and only the floor may have raised it.
        TProjeto agora = m.CapturaProjeto();
        if (!emRepousoAntes) agora.AlturaRigMm = antes.AlturaRigMm;
        if (!(agora == antes)) falha("cancelada e o projeto mudou");
        if (emRepousoAntes && m.estado.AnguloBumperAplicado != anguloAntes)
            falha("cancelada e o rig virou");
        if (emRepousoAntes && h.Passos() != passos) falha("cancelada e o histórico andou");
        return;
    }
    if (pedido) {
        // The press came after the design was already being applied: too
        // late to stop it, so the strategy ends as if not pressed.
    }
    if (!r) {
        falha("terminou sem resultado");
        return;
    }
    ++estrategias;
    if (r->quedaDb != queda) falha("queda " + std::to_string(r->quedaDb));
    if (m.estado.SimulacaoAtiva) falha("o rig não assentou");
    if (r->depois.desvioDb > r->antes.desvioDb + 1e-9)
        falha("pior que o início: " + FormatGeneral(r->antes.desvioDb) + " -> " +
              FormatGeneral(r->depois.desvioDb));
    // The controls hold the design chosen (the floor may only raise it).
    TProjeto agora = m.CapturaProjeto();
    if (agora.AlturaRigMm < r->projeto.AlturaRigMm) falha("a altura baixou ao assentar");
    agora.AlturaRigMm = r->projeto.AlturaRigMm;
    if (!(agora == r->projeto)) falha("os controles não guardam o projeto escolhido");
    // Heard in the air the prediction panel sets, as the search heard it.
    if (std::fabs(r->depois.desvioDb - AvaliaPlateia(m.CapturaProjeto(),
                                                     m.estado.AnguloBumperAplicado, queda,
                                                     m.mapa.previsao.Ar())
                                           .desvioDb) > 1e-9)
        falha("o resultado não é o do rig em repouso");
    if (!r->alterado) {
        if (h.Passos() != passos) falha("nada mudou e o histórico andou");
        return;
    }
    // One step: undo brings the start back, redo the strategy's design.
    if (h.Passos() != ate(passos + 1)) {
        falha("passos " + std::to_string(passos) + " -> " + std::to_string(h.Passos()));
        return;
    }
    const TProjeto escolhido = semNome(m.CapturaProjeto());
    m.teclado.FormKeyDown(tecla::kZ, true, false);
    TProjeto voltou = semNome(m.CapturaProjeto());
    if (!emRepousoAntes) voltou.AlturaRigMm = antes.AlturaRigMm;
    if (!(voltou == semNome(antes))) falha("desfazer não voltou ao início");
    m.teclado.FormKeyDown(tecla::kY, true, false);
    if (!(semNome(m.CapturaProjeto()) == escolhido)) falha("refazer não voltou à estratégia");
}

// ------------------------------------------------------------ file actions

namespace {

// Names of every kind the prompt may get: plain, accented, one the file
// cannot hold (sent back, then mended), longer than the file keeps.
const char* const kNomes[] = {"Sala 1", "Ginásio São João – 2º", "Palco 中", ""};

} // namespace

void Mundo::ExecutaSalva(const Acao& a) {
    MainForm& m = f();
    FakePlatform& p = janela().platform;
    const int tipo = a.valor % 6;
    const bool sumida = a.alvo == "sumida";
    const std::string arquivo =
        sumida ? pasta_.Arquivo("sumida/projeto.tvp") : pasta_.Arquivo("projeto.tvp");
    std::string nome = tipo == 4 ? std::string(170, 'n') : kNomes[tipo % 4];
    const std::size_t errosAntes = p.errors.size();
    const TProjeto antes = m.ProjetoPadrao;
    p.answers.clear();
    p.saveAnswers.clear();
    // "Salvar" from the menu, as the user saves while still in an edit;
    // whether it saved is whether the file is there again.
    auto salva = [&] {
        if (editPendente.empty()) return m.arquivos.Salva();
        std::error_code erro;
        std::filesystem::remove(arquivo, erro);
        m.bsAppMenu1.Item(0).Item(1).Click();
        return std::filesystem::exists(arquivo, erro);
    };
    if (tipo == 5) {
        // The name prompt cancelled: nothing at all happens.
        const bool salvo = salva();
        if (salvo || !(m.ProjetoPadrao == antes))
            falhasDosArquivos_.push_back("salvar cancelado mudou o projeto");
        return;
    }
    p.answers.push_back(nome);
    if (tipo == 2) {
        nome = "Palco";
        p.answers.push_back(nome);
    }
    p.saveAnswers.push_back(arquivo);
    const bool textoPendente = !editPendente.empty();
    TProjeto naTela = m.CapturaProjeto();
    const bool salvo = salva();
    if (textoPendente) {
        // The save entered the typed text first: the file holds what the
        // screen shows with it entered, and the edit holds it no more.
        editPendente.clear();
        naTela = m.CapturaProjeto();
    }
    const std::size_t esperados = (tipo == 2 ? 1u : 0u) + (sumida ? 1u : 0u);
    if (p.errors.size() - errosAntes != esperados)
        falhasDosArquivos_.push_back("salvar mostrou " + std::to_string(p.errors.size() - errosAntes) +
                                     " erros, esperados " + std::to_string(esperados));
    p.errors.resize(errosAntes);
    if (salvo == sumida) falhasDosArquivos_.push_back(sumida ? "salvou numa pasta que não existe"
                                                             : "não salvou");
    if (!salvo) return;
    ++salvos;
    ultimoSalvo_ = arquivo;
    TProjeto esperado = naTela;
    esperado.NomeProjeto = PrimeirosCaracteres(nome, kNomeProjetoMax);
    const auto bytes = LeBytes(arquivo);
    if (bytes.size() != kTamanhoRegistro) {
        falhasDosArquivos_.push_back("arquivo salvo com " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    if (!(LeCampos(RegistroDosBytes(bytes, arquivo)) == esperado))
        falhasDosArquivos_.push_back("o arquivo salvo não é o projeto na tela");
    if (m.arquivos.Modificado()) falhasDosArquivos_.push_back("salvo e ainda modificado");
    // What was saved opens, in a new window, to the design that was on screen.
    ++reabertos;
    HeadlessForm nova;
    if (!nova.form->arquivos.AbreArquivo(arquivo)) {
        falhasDosArquivos_.push_back("a janela nova recusou o arquivo salvo");
        return;
    }
    if (!(nova.form->CapturaProjeto() == esperado))
        falhasDosArquivos_.push_back("o arquivo salvo abre numa janela nova com outro projeto");
}

std::vector<std::uint8_t> Mundo::BytesParaAbrir(const Acao& a) {
    const unsigned v = static_cast<unsigned>(a.valor);
    std::vector<std::uint8_t> salvo =
        ultimoSalvo_.empty() ? std::vector<std::uint8_t>{} : LeBytes(ultimoSalvo_);
    if (a.alvo == "salvo") return salvo;
    if (a.alvo == "curto") {
        salvo.resize(std::min<std::size_t>(salvo.size(), v % kTamanhoRegistro));
        return salvo;
    }
    if (a.alvo == "mutado" && salvo.size() == kTamanhoRegistro) {
        // One byte changed: often a value out of range, sometimes one that loads.
        salvo[v % kTamanhoRegistro] ^= static_cast<std::uint8_t>(1 + (v / kTamanhoRegistro) % 255);
        return salvo;
    }
    std::mt19937 bytes(v);
    std::vector<std::uint8_t> aleatorio(kTamanhoRegistro + v % 3);
    for (auto& b : aleatorio) b = static_cast<std::uint8_t>(bytes());
    return aleatorio;
}

void Mundo::ExecutaAbre(const Acao& a) {
    MainForm& m = f();
    FakePlatform& p = janela().platform;
    const std::string arquivo = pasta_.Arquivo("aberto.tvp");
    EscreveBytes(arquivo, BytesParaAbrir(a));
    // Changes on screen: the user is asked first, and keeps them
    // ("cancela") or lets them go.
    const bool cancela = a.texto == "cancela";
    const SaveChangesAnswer resposta = p.saveChangesAnswer;
    p.saveChangesAnswer = cancela ? SaveChangesAnswer::Cancel : SaveChangesAnswer::Discard;
    auto abre = [&] {
        p.openAnswers.clear();
        p.openAnswers.push_back(arquivo);
        m.bsAppMenu1.Item(0).Item(0).Click();
    };
    if (cancela && m.arquivos.Modificado() && !m.Ocupado()) {
        const TProjeto naTela = m.CapturaProjeto(), padrao = m.ProjetoPadrao;
        const int pagina = m.bsRibbon1.ActivePage();
        const std::size_t dialogos = p.openDialogs.size(), erros = p.errors.size();
        abre();
        auto falha = [this](const std::string& t) { falhasDosArquivos_.push_back(t); };
        if (p.openDialogs.size() != dialogos) falha("'Cancelar' à pergunta e ainda assim o diálogo");
        if (p.errors.size() != erros) falha("'Cancelar' à pergunta deu erro");
        if (!(m.CapturaProjeto() == naTela) || !(m.ProjetoPadrao == padrao))
            falha("'Cancelar' à pergunta mudou o projeto");
        if (m.bsRibbon1.ActivePage() != pagina) falha("'Cancelar' à pergunta trocou a página");
        if (!m.arquivos.Modificado()) falha("'Cancelar' à pergunta perdeu as alterações");
    } else {
        VerificaAbertura(arquivo, abre);
    }
    p.saveChangesAnswer = resposta;
}

void Mundo::ExecutaSolta(const Acao& a) {
    // The file is there when it is dropped; the window opens it once the
    // drop is over, at a later turn of its loop, unless a long command holds
    // the window then (the report, the fit: nothing is opened under them).
    // A file of its own for every drop: a second drop can come while the
    // first is being opened (handled inside its open), and must not change
    // the bytes the first open is checked against.
    const std::string arquivo = pasta_.Arquivo("solto-" + std::to_string(++soltos_) + ".tvp");
    laco().Entrada([this, arquivo, bytes = BytesParaAbrir(a)] {
        EscreveBytes(arquivo, bytes);
        laco().Entrada([this, arquivo] { AbreSolto(arquivo); });
    });
}

void Mundo::AbreSolto(const std::string& arquivo) {
    MainForm& m = f();
    // Whatever shows a long command on screen keeps files out.
    const bool longo = m.ProgressDlg.IsOpen() || m.relatorio.EmAndamento();
    if (m.Ocupado()) {
        ++soltosOcupado;
        return;
    }
    if (longo) {
        falhasDosArquivos_.push_back("arquivo solto aberto sob um comando longo (diálogo do "
                                     "ajuste ou relatório em andamento)");
        return;
    }
    // As the window's drop: changes on screen are let go.
    FakePlatform& p = janela().platform;
    const SaveChangesAnswer resposta = p.saveChangesAnswer;
    p.saveChangesAnswer = SaveChangesAnswer::Discard;
    VerificaAbertura(arquivo, [&] { m.arquivos.AbreDoUsuario(arquivo); });
    p.saveChangesAnswer = resposta;
    std::error_code erro;
    std::filesystem::remove(arquivo, erro);
}

void Mundo::VerificaAbertura(const std::string& arquivo, const std::function<void()>& abre) {
    MainForm& m = f();
    FakePlatform& p = janela().platform;
    const TProjeto naTela = m.CapturaProjeto(), padrao = m.ProjetoPadrao;
    const int pagina = m.bsRibbon1.ActivePage();
    const bool fisica = m.physics.TimerFisica().Enabled();
    const bool modificado = m.arquivos.Modificado();
    const std::size_t errosAntes = p.errors.size();
    abre();
    const std::size_t erros = p.errors.size() - errosAntes;
    auto falha = [this](const std::string& t) { falhasDosArquivos_.push_back(t); };
    if (erros > 0) {
        ++recusados;
        // A refused file changes nothing and says so once, naming the file.
        if (erros != 1) falha("recusa com " + std::to_string(erros) + " mensagens");
        if (p.errors.back().find(arquivo) == std::string::npos) falha("recusa sem o nome do arquivo");
        p.errors.resize(errosAntes);
        if (!(m.CapturaProjeto() == naTela)) falha("arquivo recusado mudou o projeto na tela");
        if (!(m.ProjetoPadrao == padrao)) falha("arquivo recusado mudou ProjetoPadrao");
        if (m.bsRibbon1.ActivePage() != pagina) falha("arquivo recusado trocou a página");
        if (m.physics.TimerFisica().Enabled() != fisica) falha("arquivo recusado mexeu na física");
        if (m.arquivos.Modificado() != modificado) falha("arquivo recusado mudou o 'modificado'");
        return;
    }
    ++abertos;
    for (int k = 1; k <= m.estado.QtdCaixas; ++k)
        if (m.estado.AnguloCaixa[k] % 2 != 0) imparesDeArquivos_.insert({k, m.estado.AnguloCaixa[k]});
    if (m.arquivos.Modificado()) falha("aberto e já modificado");
    if (m.bsRibbon1.ActivePage() != 0) falha("aberto sem a vista lateral na frente");
    // The same file in a new window gives the same design: nothing of what
    // the window held before leaks into what it opened. The two are compared
    // at the same moment, right after the open: once the rig hangs still a
    // trim too low for the floor is raised, and this window has not settled
    // yet (its settled design meets a new window's at the next rest check).
    // A file the window takes must settle in the new window too.
    HeadlessForm nova;
    if (!nova.form->arquivos.AbreArquivo(arquivo)) {
        falha("a janela nova recusou o arquivo aberto");
        return;
    }
    if (!(nova.form->CapturaProjeto() == m.CapturaProjeto()))
        falha("o projeto aberto difere do aberto numa janela nova");
    if (nova.Assenta() < 0) falha("o arquivo aberto não assenta numa janela nova");
}

// ------------------------------------------------------------ undo and redo

void Mundo::ExecutaDesfaz(const Acao& a) {
    MainForm& m = f();
    const HistoricoDeProjeto& h = m.historico.Estados();
    auto semNome = [](TProjeto p) {
        p.NomeProjeto.clear();
        return p;
    };
    auto falha = [this](const std::string& t) { falhasDoHistorico_.push_back(t); };
    const TProjeto antes = m.CapturaProjeto();
    const bool livre = !m.Ocupado() && !m.ajuste.EmCurso();
    // The air's fields are no part of the design: what is typed there is
    // entered before the history moves, and the history moves as without it.
    const bool doProjeto = editPendente != m.mapa.previsao.edtTemperatura.Name() &&
                           editPendente != m.mapa.previsao.edtUmidade.Name();
    if (!editPendente.empty() && livre && h.PodeDesfazer() && doProjeto) {
        ExecutaDesfazComTexto(a);
        return;
    }
    if (!editPendente.empty()) {
        // Nothing to go back to: the user leaves the edit first.
        Registro(m).edits.at(editPendente)->UserExit();
        editPendente.clear();
        ExecutaDesfaz(a);
        return;
    }
    // A change not yet let go (a slider held) becomes a step of its own
    // before the history moves.
    const bool pendente = livre && !(semNome(antes) == h.Atual());
    const int passos = h.Passos() + (pendente ? 1 : 0);
    const bool podia = a.valor == 1 ? !pendente && h.PodeRefazer() : pendente || h.PodeDesfazer();
    const std::string nome = m.ProjetoPadrao.NomeProjeto;
    const int pagina = m.bsRibbon1.ActivePage();
    const bool legendas = m.estado.LegendasVisiveis;
    auto tecla = [&m](bool refaz) { m.teclado.FormKeyDown(refaz ? tecla::kY : tecla::kZ, true, false); };
    tecla(a.valor == 1);
    if (a.valor == 2 && podia && livre) tecla(true);
    if (!podia || !livre) {
        if (!(m.CapturaProjeto() == antes)) falha("desfazer sem passo mudou o projeto");
        return;
    }
    ++desfeitos;
    if (m.ProjetoPadrao.NomeProjeto != nome) falha("desfazer mudou o nome do projeto");
    if (m.bsRibbon1.ActivePage() != pagina) falha("desfazer trocou a página");
    if (m.estado.LegendasVisiveis != legendas) falha("desfazer mexeu nas legendas");
    if (m.estado.EscalaVisivel && a.valor != 2) falha("desfazer deixou o mapa");
    const TProjeto depois = semNome(m.CapturaProjeto());
    // What a new window shows with a record applied: the window that went
    // back or forward must hold nothing else of what it showed before.
    auto naJanelaNova = [](const TProjeto& p) {
        HeadlessForm nova;
        nova.form->AplicaDesenho(p);
        return nova.form->CapturaProjeto();
    };
    if (a.valor == 2) {
        // There and back: the design the user had, the history where it was.
        if (!(depois == semNome(naJanelaNova(antes))))
            falha("desfazer e refazer não voltou ao projeto");
        if (h.Passos() != passos) falha("desfazer e refazer mudou o número de passos");
        return;
    }
    if (!(depois == h.Atual())) falha("o projeto na tela não é o do histórico");
    if (!(depois == semNome(naJanelaNova(depois)))) falha("o passo aplicado difere numa janela nova");
    if (h.Passos() != passos + (a.valor == 1 ? 1 : -1)) falha("o histórico andou errado");
}

void Mundo::ExecutaDesfazComTexto(const Acao& a) {
    MainForm& m = f();
    const HistoricoDeProjeto& h = m.historico.Estados();
    auto semNome = [](TProjeto p) {
        p.NomeProjeto.clear();
        return p;
    };
    auto falha = [this](const std::string& t) { falhasDoHistorico_.push_back(t); };
    ++desfeitos;
    ++desfeitosComTexto;
    // What the design is once the typed text is entered: the same text
    // entered in a new window holding the design.
    const std::string edit = editPendente;
    const std::string texto = Registro(m).edits.at(edit)->Text();
    // The new window starts from the design as committed: applied as a
    // record, a half-typed value would be taken as entered and bring the
    // other fields of its zone into range around it, which the window
    // typing it never did.
    HeadlessForm nova;
    nova.form->AplicaDesenho(
        tavro::CapturaProjeto(m.ctl, m.estado, m.ProjetoPadrao.NomeProjeto, true));
    const TProjeto semTexto = semNome(nova.form->CapturaProjeto());
    {
        NumericEdit& e = *Registro(*nova.form).edits.at(edit);
        e.UserSetText(texto);
        e.UserExit();
    }
    const TProjeto comTexto = semNome(nova.form->CapturaProjeto());
    editPendente.clear();
    m.teclado.FormKeyDown(a.valor == 1 ? tecla::kY : tecla::kZ, true, false);
    if (Registro(m).edits.at(edit)->Digitando())
        falha("desfazer deixou o texto digitado sem entrar em " + edit);
    if (a.valor == 2) m.teclado.FormKeyDown(tecla::kY, true, false);
    // The entry was a step of its own (or changed nothing): the history's
    // current step is on screen.
    if (!(semNome(m.CapturaProjeto()) == h.Atual())) falha("o projeto na tela não é o do histórico");
    if (a.valor == 0) return;
    // Text that changes nothing when entered (not a number, or the value
    // already there) is no edit: redo goes forward as it would without it.
    if (a.valor == 1 && comTexto == semTexto) return;
    // Redo with text typed: the entry is a new edit, so what was undone is gone.
    if (a.valor == 1 && h.PodeRefazer()) falha("refazer com texto digitado deixou o que refazer");
    // The height's range depends on how the rig hangs, which a new window
    // has not settled yet; the other edits enter the same value in both.
    if (edit == m.ctl.edtAlturaRig.Name()) return;
    if (!(semNome(m.CapturaProjeto()) == comTexto))
        falha(std::string(a.valor == 2 ? "desfazer e refazer" : "refazer") +
              " com texto digitado não deixou o projeto com o texto");
}

std::vector<std::string> Mundo::Verifica(const Acao& a) {
    std::vector<std::string> falhas = std::move(falhasDosArquivos_);
    falhasDosArquivos_.clear();
    falhas.insert(falhas.end(), falhasDoHistorico_.begin(), falhasDoHistorico_.end());
    falhasDoHistorico_.clear();
    falhas.insert(falhas.end(), falhasDaEstrategia_.begin(), falhasDaEstrategia_.end());
    falhasDaEstrategia_.clear();
    falhas.insert(falhas.end(), falhasDoFechamento_.begin(), falhasDoFechamento_.end());
    falhasDoFechamento_.clear();
    for (const std::string& e : janela().platform.errors) falhas.push_back("erro mostrado: " + e);
    janela().platform.errors.clear();
    // While the user is still typing into an edit, its text is not yet the
    // design: the controls and the drawing are compared once it is entered.
    if (!editPendente.empty()) return falhas;
    VerificaSempre(falhas);
    const bool emRepouso = !f().estado.SimulacaoAtiva && !arrastoAltura;
    if (emRepouso) {
        ++this->emRepouso;
        VerificaEmRepouso(falhas);
    }
    if (ajustou_) {
        ++ajustes;
        VerificaAjuste(falhas);
        if (emRepouso) {
            ++janelasNovas;
            ComparaComJanelaNova(falhas);
        }
    } else if (a.tipo == TipoAcao::Botao && a.valor == 0) {
        ++resets;
        ComparaComJanelaRecemAberta(falhas);
    } else if (emRepouso && std::uniform_real_distribution<double>(0, 1)(sorteio_) < amostra_ &&
               (a.tipo == TipoAcao::Assenta || a.tipo == TipoAcao::Tique)) {
        ++janelasNovas;
        ComparaComJanelaNova(falhas);
    }
    return falhas;
}

void Mundo::VerificaSempre(std::vector<std::string>& falhas) {
    MainForm& m = f();
    const DesignControls& c = m.ctl;
    const DesignState& s = m.estado;
    auto falha = [&](const std::string& t) { falhas.push_back(t); };

    VerificaStore(m.cd.cdDataModule1, "vista lateral", falhas);
    VerificaStore(m.cd.cdDataModule2, "vista superior", falhas);

    // The drawn rig is the rig of the controls.
    if (s.QtdCaixas != c.edtCaixas.Value())
        falha("caixas desenhadas " + std::to_string(s.QtdCaixas) + " != controle " +
              std::to_string(c.edtCaixas.Value()));
    if (s.QtdSubs != c.edtSubs.Value())
        falha("subs desenhados " + std::to_string(s.QtdSubs) + " != controle " +
              std::to_string(c.edtSubs.Value()));
    if (c.edtCaixas.Max() != kMaxCaixas - 2 * c.edtSubs.Value())
        falha("máximo de caixas " + std::to_string(c.edtCaixas.Max()) + " com " +
              std::to_string(c.edtSubs.Value()) + " subs");
    if (!m.obj.Bumper) falha("sem bumper");
    for (int k = 1; k <= kMaxCaixas; ++k) {
        const bool desenhada = static_cast<bool>(m.obj.Caixa[k]);
        if (desenhada != (k <= s.QtdCaixas)) falha("caixa " + std::to_string(k) + " desenhada errada");
        const int esperado = k <= s.QtdCaixas ? c.Angulo(k).Value() : 0;
        if (s.AnguloCaixa[k] != esperado)
            falha("ângulo aplicado da caixa " + std::to_string(k) + " " +
                  std::to_string(s.AnguloCaixa[k]) + " != " + std::to_string(esperado));
        if (k <= s.QtdCaixas && s.AnguloCaixa[k] % 2 != 0 &&
            !imparesDeArquivos_.contains({k, s.AnguloCaixa[k]}))
            falha("ângulo ímpar na caixa " + std::to_string(k));
        if (TextObject* r = m.obj.RotuloCaixa[k].Get(); r && k <= s.QtdCaixas &&
                                                        r->Text() != RigDrawing::TextoRotuloCaixa(k, s.AnguloCaixa[k]))
            falha("rótulo da caixa " + std::to_string(k) + " '" + r->Text() + "'");
    }
    for (int n = 1; n <= 2; ++n)
        if (static_cast<bool>(m.obj.Sub[n]) != (n <= s.QtdSubs))
            falha("sub " + std::to_string(n) + " desenhado errado");

    // Edit, slider and drawing agree.
    if (!arrastoAltura) {
        if (c.sldAlturaRig.Value() != s.AlturaRigMm)
            falha("altura: deslizador " + std::to_string(c.sldAlturaRig.Value()) + " != rig " +
                  std::to_string(s.AlturaRigMm));
        if (!c.edtAlturaRig.Digitando() && c.edtAlturaRig.Text() != Format00(s.AlturaRigMm / 1000.0))
            falha("altura: edição '" + c.edtAlturaRig.Text() + "' != rig " +
                  std::to_string(s.AlturaRigMm));
        if (PolygonObject* b = m.obj.Bumper.Get(); b && b->ReferenceY() != s.AlturaRigMm)
            falha("altura: bumper desenhado em " + std::to_string(b->ReferenceY()));
    }
    if (c.sldAlturaRig.Min() < RoundHalfEven(c.edtAlturaRig.Min() * 1000) ||
        c.sldAlturaRig.Max() > RoundHalfEven(c.edtAlturaRig.Max() * 1000))
        falha("faixa do deslizador de altura além da edição");
    const double comp1 = c.edtCompAmb(1).Value();
    for (int k = 1; k <= 3; ++k) {
        const std::string z = "zona " + std::to_string(k) + ": ";
        if (c.sldCompAmb(k).Value() != MetresToMm(c.edtCompAmb(k).Value()))
            falha(z + "deslizador " + std::to_string(c.sldCompAmb(k).Value()) + " != edição " +
                  c.edtCompAmb(k).Text());
        if (c.sldCompAmb(k).Max() > MetresToMm(c.edtCompAmb(k).Max()))
            falha(z + "deslizador vai além da edição");
        const bool ativa = c.gbAmbAtivo(k).Checked();
        if (k >= 2 && c.edtDistAmb(k).Value() + c.edtCompAmb(k).Value() > comp1 + 1e-9)
            falha(z + "passa do fim da zona 1");
        const LineObject* piso = m.obj.LinhaPiso[k].Get();
        if (!piso) {
            falha(z + "sem piso");
            continue;
        }
        // (Visibility is not checked: Ctrl+Alt+R shows every hidden object on purpose.)
        if (ativa) {
            const int inicio = MetresToMm(c.edtDistAmb(k).Value());
            const int fim = k == 1 ? c.sldCompAmb(1).Value() : inicio + c.sldCompAmb(k).Value();
            if (piso->Start().x != inicio || piso->End().x != fim)
                falha(z + "desenhada de " + std::to_string(piso->Start().x) + " a " +
                      std::to_string(piso->End().x) + ", controles dizem " + std::to_string(inicio) +
                      " a " + std::to_string(fim));
            if (piso->End().x > c.sldCompAmb(1).Value()) falha(z + "desenhada além da parede");
        }
    }
    if (c.gbAmbAtivo(3).Checked() && !c.gbAmbAtivo(2).Checked()) falha("zona 3 ativa sem a zona 2");
    VerificaModelos(m, falhas);

    // Between actions no fit is running.
    if (s.AjusteEmCurso) falha("AjusteEmCurso ficou ligado");
    if (m.ProgressDlg.IsOpen()) falha("o diálogo de progresso ficou aberto");
    if (m.tmrAtivaAutomatico.Enabled()) falha("tmrAtivaAutomatico ficou ligado");
    if (c.btnAutomatico.Enabled() != (c.rgFixacao.ItemIndex() == kFixacaoFlown))
        falha("botão Automático habilitado fora do modo FLOWN ou desabilitado nele");

    // The map is either shown, with its area in the view in front and its
    // scale panel open, or gone from the view in front with both panels shut.
    {
        const bool lateral = m.bsRibbon1.ActivePage() == 0;
        ObjectStore& vista = lateral ? m.cd.cdDataModule1 : m.cd.cdDataModule2;
        const bool area = FindPolygon(vista, nomes::Gradiente(1)) != nullptr;
        const WidthPanel& painel = lateral ? m.pnEscala1 : m.pnEscala2;
        if (s.EscalaVisivel) {
            if (!area) falha("mapa mostrado sem área na vista da frente");
            if (painel.Width() != 100) falha("mapa mostrado com o painel da escala fechado");
        } else {
            if (area) falha("mapa apagado deixou a área na vista da frente");
            if (m.pnEscala1.Width() != 0 || m.pnEscala2.Width() != 0)
                falha("mapa apagado deixou um painel da escala aberto");
        }
        if (m.bsRibbon1.Button(2).ImageIndex() != 8 * s.EscalaVisivel + 2)
            falha("imagem do botão 2 não diz se o mapa está mostrado");
        // Input handled while the rig swung may have drawn the map at that
        // pose, even when the rig came to rest later in the same action; an
        // edit may have left it to be drawn again. Either is drawn again for
        // the rig at rest: a map shown at rest and not waiting to be drawn
        // again lies in front of the array as it hangs.
        if (!m.estado.EscalaVisivel) mapaNoBalanco_ = false;
        else if (m.estado.SimulacaoAtiva || entradaNoBalanco_ || m.MapaPendente())
            mapaNoBalanco_ = true;
        VerificaMapaDeNivel(m, !m.estado.SimulacaoAtiva && !m.MapaPendente(), falhas);
    }

    // Plan view: one symbol per set, edits and sliders of each set agree, the
    // symbol is turned by its slider's angle, its lines stay near the zone.
    // The view is rebuilt before its page comes to the front; behind the side
    // view it may show the venue as it was.
    if (m.bsRibbon1.ActivePage() != 1) return;
    const int conjuntos = c.sldQtdTAVRO.Value();
    // What the plan view draws: half-typed widths are not yet drawn.
    const ContornoZona1 zona =
        ContornoAmb1(c.edtLargIniAmb1.CommittedValue(), c.edtLargFinAmb1.CommittedValue(),
                     c.edtCompAmb(1).CommittedValue());
    const int larguraMax = std::max({zona.P0.y, zona.P1.y, zona.P2.y, zona.P3.y});
    // The zone's outline is built from entered values: text typed while the
    // page changed was entered first.
    if (editPendente.empty()) {
        const std::vector<IPoint> contorno{zona.P0, zona.P1, zona.P2, zona.P3};
        bool desenhado = false;
        m.cd.cdDataModule2.ForEach([&](DrawObject& o) {
            const auto* p = dynamic_cast<const PolylineObject*>(&o);
            if (p && p->Vertices() == contorno) desenhado = true;
        });
        if (!desenhado)
            falha("o contorno da zona 1 na vista superior não é o dos valores entrados");
    }
    for (int k = 1; k <= 2; ++k) {
        const std::string n = "conjunto " + std::to_string(k) + ": ";
        const SetControls& x = c.set[static_cast<std::size_t>(k)];
        const PolygonObject* simbolo = FindPolygon(m.cd.cdDataModule2, nomes::TAVRO(k));
        if ((simbolo != nullptr) != (k <= conjuntos)) falha(n + "símbolo desenhado errado");
        if (!x.edtAngulo->Digitando() && x.edtAngulo->Value() != x.sldAngulo->Value())
            falha(n + "ângulo da edição " + x.edtAngulo->Text() + " != deslizador " +
                  std::to_string(x.sldAngulo->Value()));
        if (k <= conjuntos && !x.edtPosicao->Digitando() &&
            MetresToMm(x.edtPosicao->Value()) != x.sldPosicao->Value())
            falha(n + "posição da edição " + x.edtPosicao->Text() + " != deslizador " +
                  std::to_string(x.sldPosicao->Value()));
        if (!simbolo) continue;
        const double anterior = k == 1 ? s.AnguloAnteriorTAVRO1 : s.AnguloAnteriorTAVRO2;
        if (anterior != -90 && anterior != x.sldAngulo->Value())
            falha(n + "símbolo girado " + FormatGeneral(anterior) + " e não " +
                  std::to_string(x.sldAngulo->Value()));
        for (int i = 2 * k - 1; i <= 2 * k; ++i) {
            const LineObject* l = m.planObj.LinhasTAVRO[static_cast<std::size_t>(i)].Get();
            if (!l) {
                falha(n + "sem linha de cobertura " + std::to_string(i));
                continue;
            }
            // A line turned past the stage edge ends on a side's run behind
            // it, which reaches five zone lengths back.
            for (IPoint p : {l->Start(), l->End()})
                if (p.x < -5 * zona.P1.x - 1000 || p.x > zona.P1.x + 1000 ||
                    p.y < -5 * larguraMax - 1000 || p.y > 6 * larguraMax + 1000)
                    falha(n + "linha de cobertura longe da zona: (" + std::to_string(p.x) + ", " +
                          std::to_string(p.y) + ")");
        }
    }
}

void Mundo::VerificaAjuste(std::vector<std::string>& falhas) {
    MainForm& m = f();
    const DesignControls& c = m.ctl;
    const DesignState& s = m.estado;
    auto falha = [&](const std::string& t) { falhas.push_back("ajuste: " + t); };
    if (s.SimulacaoAtiva) falha("o rig não assentou");
    if (c.edtFuro.Value() < 1 || c.edtFuro.Value() > 7)
        falha("furo " + std::to_string(c.edtFuro.Value()));
    if (janela().platform.pauses.size() != pausasAntes_ + 1) falha("sem a pausa final");
    if (m.ProgressDlg.Progress() != m.ProgressDlg.Max()) falha("o indicador não chegou ao fim");
    for (int k = 1; k <= s.QtdCaixas; ++k) {
        const std::string n = "caixa " + std::to_string(k) + ": ";
        const int a = s.AnguloCaixa[k];
        if (a % 2 != 0 || a < 0 || a > c.Angulo(k).Max()) falha(n + "abertura " + std::to_string(a));
        if (k == 1 && a != 0) falha(n + "a caixa de cima abriu");
        const LineObject* atual = m.obj.LinhaAtual[k].Get();
        const LineObject* sugerida = m.obj.LinhaSugerida[k].Get();
        if (!atual || !atual->Visible()) falha(n + "linha atual escondida");
        if (!sugerida || !sugerida->Visible()) falha(n + "linha sugerida escondida");
    }
    if (s.AtualOculta || s.SugeridaOculta) falha("um tipo de linha ficou desligado");
}

void Mundo::VerificaEmRepouso(std::vector<std::string>& falhas) {
    MainForm& m = f();
    const DesignControls& c = m.ctl;
    const DesignState& s = m.estado;
    auto falha = [&](const std::string& t) { falhas.push_back(t); };

    if (TextObject* r = m.obj.RotuloBumper.Get()) {
        const std::string esperado =
            c.rgFixacao.ItemIndex() == kFixacaoFlown ? m.placement.TextoRotuloBumper() : "";
        if (r->Text() != esperado) falha("rótulo do bumper '" + r->Text() + "' != '" + esperado + "'");
    }

    // A hung rig at rest hangs where the optimiser expects a design to: at
    // the static equilibrium of the record the window holds.
    if (c.rgFixacao.ItemIndex() == kFixacaoFlown) {
        const double equilibrio = AnguloDeEquilibrio(m.CapturaProjeto());
        if (std::fabs(equilibrio - s.AnguloBumperAplicado) > 0.001)
            falha("rig em repouso a " + FormatGeneral(s.AnguloBumperAplicado) +
                  " graus, o equilíbrio do registro diz " + FormatGeneral(equilibrio));
    }

    // The level along the audience is read from the rig at rest.
    {
        const LeituraPlateia p = LeNivelPlateia(c, s);
        if (!p.valida || p.calculando) {
            falha("nível na plateia sem leitura em repouso");
        } else {
            for (double v : {p.primeiroDb, p.ultimoDb, p.minimoDb, p.maximoDb})
                if (!std::isfinite(v) || v < 0 || v > 200)
                    falha("nível na plateia fora do razoável: " + FormatGeneral(v));
            if (p.primeiroDb < p.minimoDb || p.primeiroDb > p.maximoDb || p.ultimoDb < p.minimoDb ||
                p.ultimoDb > p.maximoDb)
                falha("primeiro ou último lugar fora da variação na plateia");
            if (TextoNivelPlateia(p).find("Variação na plateia: ") == std::string::npos)
                falha("leitura da plateia sem a variação");
        }
    }

    // A flown rig keeps its lowest box 100 mm over the floor after any edit,
    // unless the trim is already as high as it goes.
    if (c.rgFixacao.ItemIndex() == kFixacaoFlown && !m.ajuste.EmCurso() &&
        c.edtAlturaRig.Value() < c.edtAlturaRig.Max()) {
        int baixo = std::numeric_limits<int>::max();
        for (int k = 1; k <= s.QtdCaixas; ++k)
            if (const PolygonObject* cx = m.obj.Caixa[k].Get())
                for (int i = 0; i < cx->VertexCount(); ++i) baixo = std::min(baixo, cx->Vertex(i).y);
        if (baixo < 99)
            falha("a caixa mais baixa está a " + std::to_string(baixo) + " mm do piso");
    }

    // A map on screen shows the design at rest: the one a click draws anew.
    // Always for a map drawn or kept while the rig swung, now and then for
    // the others.
    if (s.EscalaVisivel && !m.MapaPendente() &&
        (mapaNoBalanco_ || std::uniform_real_distribution<double>(0, 1)(sorteio_) < amostra_)) {
        ++mapasComparados;
        ComparaMapaComUmNovo(falhas);
        mapaNoBalanco_ = false;
    }

    // Lines start at their box, point where it points and end in the room.
    const int L = c.sldCompAmb(1).Value();
    const int H = AlturaDoQuadroMm(c.sldAlturaRig.Max(), ModeloRigDaJanela(c, s));

    // A prediction map, its computation done, has a level in its band; the
    // response panel reads the first, middle and last seat and the point
    // clicked.
    if (m.mapa.MostraResposta()) {
        m.mapa.EsperaPrevisao();
        const auto* area = dynamic_cast<const GradientPolygonObject*>(
            FindPolygon(m.cd.cdDataModule1, nomes::Gradiente(1)));
        if (area) {
            const GradeNivel* g = area->Niveis().get();
            if (!g || g->niveis.empty()) falha("previsão em repouso sem níveis");
            // Where it lies (in the room, in front of the array) is checked
            // for every kind of map with the others.
        }
        const std::vector<RPoint> lugares = LugaresDaPlateia(ModeloPlateiaDaJanela(c, s));
        const std::vector<CurvaResposta> curvas = m.mapa.Respostas();
        const std::size_t esperadas =
            (lugares.empty() ? 0u : 3u) + (m.mapa.PontoClicado() ? 1u : 0u);
        if (curvas.size() != esperadas)
            falha("painel de resposta com " + std::to_string(curvas.size()) + " curvas, esperava " +
                  std::to_string(esperadas));
        for (std::size_t i = 0; i < curvas.size(); ++i) {
            const CurvaResposta& cr = curvas[i];
            const bool clicado = i == 3 || lugares.empty();
            if (!clicado) {
                const RPoint& l = i == 0 ? lugares.front()
                                    : i == 1 ? lugares[lugares.size() / 2]
                                             : lugares.back();
                if (cr.ponto.x != l.x || cr.ponto.y != l.y)
                    falha("lugar '" + cr.nome + "' fora da plateia");
            } else if (!(cr.ponto == *m.mapa.PontoClicado())) {
                falha("curva do ponto clicado em outro ponto");
            }
            for (std::size_t b = 0; b < cr.resposta.niveisDb.size(); ++b) {
                const double v = cr.resposta.niveisDb[b];
                if (!std::isfinite(v) || v < -50 || v > 200 ||
                    (b > 0 && cr.resposta.frequenciasHz[b] <= cr.resposta.frequenciasHz[b - 1])) {
                    falha("resposta de '" + cr.nome + "' fora do razoável");
                    break;
                }
            }
        }
    }
    for (int k = 1; k <= s.QtdCaixas; ++k) {
        PolygonObject* cx = m.obj.Caixa[k].Get();
        const LineObject* atual = m.obj.LinhaAtual[k].Get();
        if (!cx || !atual) continue;
        const RPoint tras = RearReferencePoint(*cx);
        const RPoint frente = FrontReferencePoint(*cx);
        const std::string n = "caixa " + std::to_string(k) + ": ";
        const IPoint inicio{RoundHalfEven(frente.x), RoundHalfEven(frente.y)};
        if (atual->Start() != inicio) falha(n + "linha atual não começa na frente da caixa");
        // A box whose front is outside the room (a rig hung through the floor)
        // has no room to aim into.
        const bool frenteNaSala = inicio.y >= 0 && inicio.y <= H && inicio.x <= L;
        if (!frenteNaSala || !atual->Visible()) continue;
        const double dx = atual->End().x - atual->Start().x, dy = atual->End().y - atual->Start().y;
        if (std::hypot(dx, dy) >= 50 &&
            Diferenca(DirecaoGraus(dx, dy), DirecaoGraus(frente.x - tras.x, frente.y - tras.y)) > 1.0)
            falha(n + "linha atual não aponta para onde a caixa aponta");
        for (const LineObject* l :
             {atual, static_cast<const LineObject*>(m.obj.LinhaCobertura[2 * k - 1].Get()),
              static_cast<const LineObject*>(m.obj.LinhaCobertura[2 * k].Get())}) {
            if (!l || !l->Visible()) continue;
            const IPoint e = l->End();
            if (e.x > L + 1 || e.y < -1 || e.y > H + 1)
                falha(n + "linha termina fora da sala em (" + std::to_string(e.x) + ", " +
                      std::to_string(e.y) + "), sala " + std::to_string(L) + " x " + std::to_string(H));
        }
    }
}

namespace {

// A map's areas in the view in front as they show.
std::vector<RetratoDoMapa> AreasDoMapa(MainForm& m) {
    ObjectStore& vista = m.bsRibbon1.ActivePage() == 0 ? m.cd.cdDataModule1 : m.cd.cdDataModule2;
    std::vector<RetratoDoMapa> areas;
    for (int k = 1; k <= 2; ++k)
        if (const auto* g = dynamic_cast<const GradientPolygonObject*>(
                FindPolygon(vista, nomes::Gradiente(k))))
            areas.push_back(RetrataArea(*g));
    return areas;
}

} // namespace

void Mundo::ComparaMapaComUmNovo(std::vector<std::string>& falhas) {
    MainForm& m = f();
    // A prediction is compared once its computation is done.
    m.mapa.EsperaPrevisao();
    const std::vector<RetratoDoMapa> mostrado = AreasDoMapa(m);
    // What the user's clicks off and on draw (without losing the point clicked).
    m.mapa.DesenhaEscala();
    m.mapa.EsperaPrevisao();
    const std::vector<RetratoDoMapa> novo = AreasDoMapa(m);
    if (mostrado.size() != novo.size()) {
        falhas.push_back("mapa em repouso com " + std::to_string(mostrado.size()) +
                         " áreas, desenhado de novo com " + std::to_string(novo.size()));
        return;
    }
    for (std::size_t i = 0; i < novo.size(); ++i) {
        const std::string n = "mapa em repouso, área " + std::to_string(i + 1) + ": ";
        if (mostrado[i].contorno != novo[i].contorno)
            falhas.push_back(n + "o contorno não é o do projeto em repouso (" +
                             std::to_string(mostrado[i].contorno.size()) + " vértices, de novo " +
                             std::to_string(novo[i].contorno.size()) + ")");
        else if (!(mostrado[i] == novo[i]))
            falhas.push_back(n + "os níveis ou a distância não são os do projeto em repouso");
    }
}

void Mundo::ComparaComJanelaNova(std::vector<std::string>& falhas) {
    MainForm& m = f();
    HeadlessForm nova;
    nova.form->ProjetoPadrao = m.CapturaProjeto();
    nova.form->ResetRig();
    nova.form->physics.ResetBumper();
    if (nova.Assenta() < 0 && nova.form->estado.SimulacaoAtiva) {
        falhas.push_back("a janela nova não assentou");
        return;
    }
    if (std::fabs(nova.form->estado.AnguloBumperAplicado - m.estado.AnguloBumperAplicado) > 0.5)
        falhas.push_back("inclinação " + FormatGeneral(m.estado.AnguloBumperAplicado) +
                         " longe da janela nova " + FormatGeneral(nova.form->estado.AnguloBumperAplicado));
    const Pose a = PoseDoRig(m), b = PoseDoRig(*nova.form);
    if (a.size() != b.size()) {
        falhas.push_back("partes do rig diferem da janela nova");
        return;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < a[i].size() && j < b[i].size(); ++j) {
            if (std::abs(a[i][j].x - b[i][j].x) > 3 || std::abs(a[i][j].y - b[i][j].y) > 3) {
                falhas.push_back("parte " + std::to_string(i) + " vértice " + std::to_string(j) +
                                 " a mais de 3 mm da janela nova");
                return;
            }
        }
    }
}

void Mundo::ComparaComJanelaRecemAberta(std::vector<std::string>& falhas) {
    MainForm& m = f();
    HeadlessForm nova;
    if (m.ctl.rgFixacao.ItemIndex() != nova.form->ctl.rgFixacao.ItemIndex())
        nova.form->ctl.rgFixacao.SetItemIndex(m.ctl.rgFixacao.ItemIndex());
    if (!(m.CapturaProjeto() == nova.form->CapturaProjeto()))
        falhas.push_back("depois do Reset o projeto difere de uma janela nova");
    const auto a = Controles(m.ctl), b = Controles(nova.form->ctl);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) falhas.push_back("depois do Reset: " + a[i] + " / janela nova: " + b[i]);
    const DesignState &s = m.estado, &t = nova.form->estado;
    if (s.LegendasVisiveis != t.LegendasVisiveis || s.EscalaVisivel != t.EscalaVisivel ||
        s.SugeridaOculta != t.SugeridaOculta || s.AtualOculta != t.AtualOculta ||
        s.CoberturaOculta != t.CoberturaOculta || s.MascaraAtual != t.MascaraAtual ||
        s.MascaraSugerida != t.MascaraSugerida || s.MascaraCobertura != t.MascaraCobertura)
        falhas.push_back("depois do Reset as chaves da vista diferem de uma janela nova");
    for (int i = 0; i < Ribbon::kButtonCount; ++i)
        if (m.bsRibbon1.Button(i).ImageIndex() != nova.form->bsRibbon1.Button(i).ImageIndex())
            falhas.push_back("depois do Reset a imagem do botão " + std::to_string(i) + " difere");
}

// ----------------------------------------------------------------- Gerador

std::string Gerador::TextoReal(double lo, double hi) {
    if (Chance(0.2)) {
        // Out of range or not a number at all.
        static const char* estranhos[] = {"abc", "", "9e99", "1e300", "-1e30", "1.2.3", "--1",
                                          "nan", "inf", "1,2,3", " ", "2.5", ",", "-0"};
        if (Chance(0.5)) return estranhos[Int(0, static_cast<int>(std::size(estranhos)) - 1)];
        const double fora = Chance(0.5) ? lo - Int(1, 100) : hi + Int(1, 100);
        return FormatGeneral(fora);
    }
    const double v = lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(rng_);
    const int casas = Int(0, 2);
    return FormatFixed(v, casas);
}

std::string Gerador::TextoInteiro(int lo, int hi) {
    if (Chance(0.2)) {
        static const char* estranhos[] = {"x", "", "99", "-3", "1e3", "2,5", " 7 "};
        return estranhos[Int(0, static_cast<int>(std::size(estranhos)) - 1)];
    }
    return std::to_string(Int(lo, hi));
}

Acao Gerador::Proxima(Mundo& m) {
    Acao a = Escolhe(m);
    anterior_ = a.tipo;
    return a;
}

Acao Gerador::Escolhe(Mundo& m) {
    MainForm& f = m.f();
    Registro r(f);
    // A file dropped, and at once a long command: the window takes the drop
    // only at its next turn, when the command may already hold it.
    if (anterior_ == TipoAcao::Solta && Chance(0.5)) {
        Acao a;
        a.tipo = Chance(0.5) ? TipoAcao::Automatico : TipoAcao::Relatorio;
        return a;
    }
    // Text typed and the user still in the edit: often the very next thing
    // is undo, redo or save, which must enter it first.
    if (!m.editPendente.empty() && Chance(0.4)) {
        Acao a;
        if (Chance(0.8)) {
            a.tipo = TipoAcao::Desfaz;
            a.valor = Int(0, 2);
        } else {
            a.tipo = TipoAcao::Salva;
            a.alvo = "pasta";
            a.valor = Int(0, 1'000'000);
        }
        return a;
    }
    // The map asked for while the rig still swings (ticks pending): the
    // button, or a kind chosen on its menu.
    if (f.estado.SimulacaoAtiva && Chance(0.08)) {
        Acao a;
        if (Chance(0.75)) {
            a.tipo = TipoAcao::Botao;
            a.valor = 2;
        } else {
            static const char* tipos[] = {"miMapaDistancia", "miMapaNivelEstimado",
                                          "miMapaPrevisao"};
            a.tipo = TipoAcao::Menu;
            a.alvo = tipos[Int(0, 2)];
        }
        return a;
    }
    // A third of the input comes while the rig still swings: the physics
    // advances only now and then.
    const int sorteio = Int(0, 99);
    Acao a;
    // Now and then a file: saved, or opened (the last one saved, a cut or
    // changed copy of it, or bytes that were never a project).
    if (Chance(0.015)) {
        if (Chance(0.5)) {
            a.tipo = TipoAcao::Salva;
            a.alvo = Chance(0.9) ? "pasta" : "sumida";
        } else {
            static const char* fontes[] = {"salvo", "salvo", "curto", "mutado", "mutado", "aleatorio"};
            // Opened from the menu, or dropped on the window.
            a.tipo = Chance(0.3) ? TipoAcao::Solta : TipoAcao::Abre;
            a.alvo = fontes[Int(0, static_cast<int>(std::size(fontes)) - 1)];
            // The answer to "Salvar as alterações do projeto?".
            if (a.tipo == TipoAcao::Abre) a.texto = Chance(0.2) ? "cancela" : "nao-salva";
        }
        a.valor = Int(0, 1'000'000);
        return a;
    }
    auto qualquer = [this](const auto& mapa) {
        auto it = mapa.begin();
        std::advance(it, Int(0, static_cast<int>(mapa.size()) - 1));
        return it;
    };
    if (sorteio < 24) {
        const auto it = qualquer(r.edits);
        a.tipo = TipoAcao::Texto;
        a.alvo = it->first;
        a.texto = TextoReal(it->second->Min(), it->second->Max());
        a.solta = Chance(0.85);
    } else if (sorteio < 34) {
        const auto it = qualquer(r.trilhas);
        a.tipo = TipoAcao::TextoTrilha;
        a.alvo = it->first;
        a.texto = TextoInteiro(it->second->Min(), it->second->Max());
    } else if (sorteio < 40) {
        const auto it = qualquer(r.trilhas);
        a.tipo = TipoAcao::PassoTrilha;
        a.alvo = it->first;
        a.valor = Chance(0.5) ? 1 : -1;
    } else if (sorteio < 52) {
        const auto it = qualquer(r.deslizadores);
        a.tipo = TipoAcao::Desliza;
        a.alvo = it->first;
        const Slider& s = *it->second;
        a.valor = Chance(0.1) ? (Chance(0.5) ? s.Min() - 500 : s.Max() + 500) : Int(s.Min(), s.Max());
        a.solta = Chance(0.75);
    } else if (sorteio < 56) {
        const auto it = qualquer(r.deslizadores);
        a.tipo = TipoAcao::PassoDeslizador;
        a.alvo = it->first;
        a.valor = Chance(0.3) ? (Chance(0.5) ? 10 : -10) : (Chance(0.5) ? 1 : -1);
    } else if (sorteio < 60) {
        const auto it = qualquer(r.grupos);
        a.tipo = TipoAcao::Marca;
        a.alvo = it->first;
        a.valor = !it->second->Checked();
    } else if (sorteio < 62) {
        a.tipo = TipoAcao::Radio;
        a.valor = Int(0, 1);
    } else if (sorteio < 68) {
        static const int botoes[] = {0, 1, 2, 2, 4, 5, 6, 7, 10, 11, 12, 13};
        a.tipo = TipoAcao::Botao;
        a.valor = botoes[Int(0, static_cast<int>(std::size(botoes)) - 1)];
    } else if (sorteio < 69) {
        a.tipo = TipoAcao::Pagina;
        a.valor = Int(0, 1);
        if (Chance(0.5)) {
            // The other page's tab, and right behind the click the window
            // closed, or a click into an edit and keys typed (often a zone-1
            // field the plan view is built from, often out of range).
            a.tipo = TipoAcao::Troca;
            a.valor = 1 - f.bsRibbon1.ActivePage();
            if (Chance(0.25)) {
                a.alvo = "fecha";
            } else {
                static const char* zona1[] = {"edtLargIniAmb1", "edtLargFinAmb1", "edtCompAmb1"};
                a.alvo = Chance(0.6) ? zona1[Int(0, 2)] : qualquer(r.edits)->first;
                const NumericEdit& e = *r.edits.at(a.alvo);
                a.texto = TextoReal(e.Min(), e.Max());
            }
        }
    } else if (sorteio < 73) {
        a.tipo = TipoAcao::Menu;
        static const char* tipos[] = {"miAnguloCobertura", "miDirectividadeAtual",
                                      "miDirectividadeSugerida"};
        const std::string base = tipos[Int(0, 2)];
        const int escolha = Int(0, 15);
        if (escolha == 0) a.alvo = base + "MarcarTodas";
        else if (escolha == 1) a.alvo = base + "DesmarcarTodas";
        else if (escolha == 2) a.alvo = Chance(0.5) ? "miCorFundo" : "miPadraoGrid";
        else if (escolha == 3) {
            static const char* mapas[] = {"miMapaDistancia", "miMapaNivelEstimado",
                                          "miMapaPrevisao", "miManterMapa", "miBanda"};
            a.alvo = mapas[Int(0, 4)];
            if (a.alvo == "miBanda") a.alvo += std::to_string(Int(0, kBandas - 1));
        }
        else a.alvo = base + "Caixa" + std::to_string(Int(1, kMaxCaixas));
    } else if (sorteio < 76) {
        static const int teclas[] = {tecla::k0, tecla::kNumpad0, tecla::kMais, tecla::kMenos,
                                     tecla::kNumpadMais, tecla::kNumpadMenos, tecla::kR, tecla::kF,
                                     tecla::kG, tecla::kEnter, tecla::kZ, tecla::kY, 65};
        a.tipo = TipoAcao::Tecla;
        a.valor = teclas[Int(0, static_cast<int>(std::size(teclas)) - 1)];
        a.ctrl = Chance(0.7);
        a.alt = Chance(0.3);
    } else if (sorteio < 85) {
        a.tipo = TipoAcao::Tique;
        a.valor = Int(1, 25);
    } else if (sorteio < 86) {
        // A fast machine, or one so loaded that the window timers fall due
        // inside a physics tick.
        static const int cargas[] = {100, 100, 2'000, 20'000, 60'000};
        a.tipo = TipoAcao::Carga;
        a.valor = cargas[Int(0, static_cast<int>(std::size(cargas)) - 1)];
    } else if (sorteio < 88) {
        a.tipo = TipoAcao::Desfaz;
        a.valor = Int(0, 2);
    } else if (sorteio < 89) {
        if (Chance(0.75)) {
            a.tipo = TipoAcao::Automatico;
        } else {
            // A strategy, left to end or cancelled at a point of its gauge.
            a.tipo = TipoAcao::Estrategia;
            static const int quedas[] = {0, 3, 6};
            a.alvo = "popEstrategias" + std::to_string(quedas[Int(0, 2)]);
            a.valor = Chance(0.35) ? -1 : Int(0, 50);
        }
    } else if (sorteio < 90) {
        static const char* nomes[] = {"", "Teatro Municipal", "Ginásio", "  ", "Sala 2 – palco"};
        a.tipo = TipoAcao::Relatorio;
        a.texto = nomes[Int(0, static_cast<int>(std::size(nomes)) - 1)];
    } else if (sorteio < 96) {
        a.tipo = TipoAcao::Assenta;
    } else if (sorteio < 97) {
        // A click anywhere on the side view, in the room or not.
        a.tipo = TipoAcao::Clique;
        a.valor = Int(-2000, 70000);
        a.texto = std::to_string(Int(-1000, 16000));
    } else if (sorteio < 98) {
        a.tipo = TipoAcao::Rola;
        a.alvo = Chance(0.5) ? f.pnVistaLateral.Name() : f.pnVistaSuperior.Name();
        a.valor = Int(0, 1);
    } else {
        a.tipo = TipoAcao::Aba;
        if (Chance(0.7)) {
            a.alvo = f.ctl.PageControlKDX10.Name();
            a.valor = Int(0, kMaxCaixas - 1);
        } else {
            a.alvo = f.ctl.PageControlAmbiente.Name();
            a.valor = Int(0, 2);
        }
    }
    return a;
}

} // namespace tavro::test
