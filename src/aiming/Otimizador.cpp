#include "aiming/Otimizador.h"

#include "acoustics/EmParalelo.h"
#include "acoustics/PistoesDoRig.h"
#include "base/Errors.h"
#include "physics/EquilibrioDoRig.h"
#include "shell/DesignControls.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <thread>

namespace tavro {

namespace {

// Scores closer than this are the same score: the mean level decides.
constexpr double kEmpateDb = 1e-6;
// The search listens at no more seats than one block of the prediction's
// vector path holds; a venue longer than 32 m is heard at seats a little
// over 0,5 m apart while searching, and at every seat for the final choice.
constexpr std::size_t kLugaresNaBusca = 64;
constexpr int kFolgaDoPisoMm = 100;
constexpr int kPassoAlturaMm = 100;
constexpr int kPassoAbertura = 2;
constexpr int kFuros = 7;
// Coordinate descents stop after this many sweeps without having settled;
// over the evaluation table they settle after two to four, ten at most.
constexpr int kVarredurasMaximas = 12;
constexpr int kVarredurasDeAcabamento = 3;
constexpr std::array<int, 8> kPassosDeAltura{-3000, -1000, -300, -100, 100, 300, 1000, 3000};

struct FaixaDeAltura {
    int minimo;
    int maximo;
};

FaixaDeAltura FaixaDoModo(const TProjeto& p) {
    return p.Fixacao == kFixacaoStacked ? FaixaDeAltura{0, 5000} : FaixaDeAltura{2500, 15000};
}

int ArredondaParaCima(int v, int passo) {
    return static_cast<int>(std::ceil(static_cast<double>(v) / passo)) * passo;
}

// One design the search may choose: what it varies, the rest is the start's.
struct Candidato {
    int furo = 3;
    int alturaMm = 5000;
    std::array<int, kMaxCaixas> aberturas{};
    /// Its equilibrium bumper angle, degrees counter-clockwise (0 for a stack).
    double angulo = 0.0;

    using Chave = std::array<int, kMaxCaixas + 2>;
    Chave ChaveDe() const {
        Chave c{};
        c[0] = furo;
        c[1] = alturaMm;
        std::copy(aberturas.begin(), aberturas.end(), c.begin() + 2);
        return c;
    }
};

struct Nota {
    bool valida = false;
    double desvio = std::numeric_limits<double>::infinity();
    double media = -std::numeric_limits<double>::infinity();
};

Nota NotaDe(const PontuacaoPlateia& p) {
    if (!p.valida) return {};
    return {true, p.desvioDb, p.mediaDb};
}

// Whether `a` scores strictly better than `b`: a smaller deviation from the
// wanted line, or the same and louder.
bool Melhor(const Nota& a, const Nota& b) {
    if (!a.valida) return false;
    if (!b.valida) return true;
    if (a.desvio < b.desvio - kEmpateDb) return true;
    if (a.desvio > b.desvio + kEmpateDb) return false;
    return a.media > b.media + kEmpateDb;
}

// Evenly spread seats, the first and the last always among them.
AlvoDaPlateia Amostra(const AlvoDaPlateia& todos, std::size_t quantos) {
    const std::size_t n = todos.lugares.size();
    if (n <= quantos || quantos < 2) return todos;
    AlvoDaPlateia a;
    for (std::size_t i = 0; i < quantos; ++i) {
        const std::size_t j = static_cast<std::size_t>(
            std::lround(static_cast<double>(i) * static_cast<double>(n - 1) /
                        static_cast<double>(quantos - 1)));
        a.lugares.push_back(todos.lugares[j]);
        a.zonas.push_back(todos.zonas[j]);
        a.alvoDb.push_back(todos.alvoDb[j]);
    }
    return a;
}

// The candidate a record stands for, its splays as the controls hold them.
Candidato CandidatoDo(const TProjeto& p) {
    Candidato c;
    c.furo = p.Furo;
    c.alturaMm = AlturaRigAplicadaMm(p);
    const std::array<int, 12> a = AngulosArredondados(p);
    const int n = std::clamp<int32_t>(p.QtdCaixas, 1, kMaxCaixas);
    for (int k = 1; k <= kMaxCaixas; ++k)
        c.aberturas[static_cast<std::size_t>(k - 1)] =
            k <= n ? a[static_cast<std::size_t>(k - 1)] : 0;
    return c;
}

// Whether a record's splays are ones the splay controls step to.
bool AberturasDosControles(const TProjeto& p) {
    const int n = std::clamp<int32_t>(p.QtdCaixas, 1, kMaxCaixas);
    for (int k = 1; k <= kMaxCaixas; ++k) {
        const double a = p.AngulosCaixas[static_cast<std::size_t>(k - 1)];
        const double maximo = k <= n ? MaiorAbertura(k) : 0;
        if (a != std::round(a) || a < 0 || a > maximo || static_cast<int>(a) % kPassoAbertura != 0)
            return false;
    }
    return true;
}

class Busca {
public:
    Busca(const TProjeto& inicio, const OpcoesOtimizador& opcoes,
          const ProgressoOtimizador& progresso, std::stop_token parar)
        : base_(inicio), opcoes_(opcoes), progresso_(progresso), parar_(std::move(parar)),
          ar_({}, opcoes.ar) {
        empilhado_ = inicio.Fixacao == kFixacaoStacked;
        n_ = std::clamp<int32_t>(inicio.QtdCaixas, 1, kMaxCaixas);
        faixa_ = FaixaDoModo(inicio);
        alturaBase_ = AlturaRigAplicadaMm(inicio);
        threads_ = opcoes.threads > 0 ? opcoes.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
        todos_ = CalculaAlvoDaPlateia(CalculaModeloPlateia(inicio), opcoes.quedaDb);
        amostra_ = Amostra(todos_, kLugaresNaBusca);
    }

    /// The gauge runs from `de` to `ate` percent over the work that follows.
    void Fase(double de, double ate) {
        faseDe_ = de;
        faseAte_ = ate;
        fracaoDaFase_ = 0.0;
    }

    /// From now on the trim height is chosen too; until then every design
    /// hangs at the start's (raised where the floor needs it).
    void LiberaAltura() { alturaLivre_ = true; }

    bool Parado() const { return parado_; }
    int Avaliacoes() const { return avaliacoes_; }

    TProjeto Projeto(const Candidato& c) const {
        TProjeto p = base_;
        if (!empilhado_) p.Furo = static_cast<int16_t>(c.furo);
        p.AlturaRigMm = c.alturaMm;
        for (int k = 1; k <= kMaxCaixas; ++k)
            p.AngulosCaixas[static_cast<std::size_t>(k - 1)] =
                c.aberturas[static_cast<std::size_t>(k - 1)];
        return p;
    }

    /// Brings a candidate to what the controls hold: even splays within
    /// their ranges and none below the last box, the trim height within its
    /// range and high enough for the floor clearance at its equilibrium.
    Candidato Legaliza(Candidato c) const {
        for (int k = 1; k <= kMaxCaixas; ++k) {
            int& a = c.aberturas[static_cast<std::size_t>(k - 1)];
            a = k <= n_ ? std::clamp(a / kPassoAbertura * kPassoAbertura, 0, MaiorAbertura(k)) : 0;
        }
        if (empilhado_) {
            c.furo = base_.Furo;
            c.angulo = 0.0;
        } else {
            c.furo = std::clamp(c.furo, 1, kFuros);
            c.angulo = AnguloDeEquilibrio(RigDoProjeto(Projeto(c)));
        }
        if (!alturaLivre_) c.alturaMm = alturaBase_;
        c.alturaMm = std::clamp(c.alturaMm, faixa_.minimo, faixa_.maximo);
        const int minima = AlturaMinimaDoRigMm(Projeto(c), c.angulo);
        if (c.alturaMm < minima)
            c.alturaMm = std::min(ArredondaParaCima(minima, kPassoAlturaMm), faixa_.maximo);
        return c;
    }

    /// The score of a candidate hanging at `angulo` heard at the seats of `alvo`.
    Nota Ouve(const Candidato& c, double angulo, const AlvoDaPlateia& alvo) const {
        const Previsao previsao = ar_.ComFontes(PistoesDoRig(CalculaModeloRig(Projeto(c), angulo)));
        std::vector<float> niveis(alvo.lugares.size());
        previsao.NiveisNosPontos(Banda::BandaLargaA, alvo.lugares, niveis, 1);
        return NotaDe(Pontua(niveis, alvo.alvoDb));
    }

    /// Scores of candidates at their equilibrium, at the search's seats or
    /// at every seat, shared out among the threads; each design is heard
    /// once. Empty when the caller has stopped the search.
    std::vector<Nota> Lote(const std::vector<Candidato>& cs, bool completo) {
        std::map<Candidato::Chave, Nota>& memoria = completo ? memoriaCompleta_ : memoria_;
        std::vector<Nota> notas(cs.size());
        std::vector<std::size_t> faltam;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const auto it = memoria.find(cs[i].ChaveDe());
            if (it != memoria.end())
                notas[i] = it->second;
            else
                faltam.push_back(i);
        }
        if (Interrompe()) return {};
        const AlvoDaPlateia& alvo = completo ? todos_ : amostra_;
        // Each candidate builds its own prediction: the threads share nothing.
        EmParalelo(
            static_cast<int>(faltam.size()), threads_, {}, [] { return 0; },
            [&](int j, int) {
                const std::size_t i = faltam[static_cast<std::size_t>(j)];
                notas[i] = Ouve(cs[i], cs[i].angulo, alvo);
            });
        for (std::size_t i : faltam)
            memoria.emplace(cs[i].ChaveDe(), notas[i]);
        avaliacoes_ += static_cast<int>(faltam.size());
        return notas;
    }

    /// Stops when asked; reports the work done meanwhile.
    bool Interrompe() {
        if (parado_) return true;
        if (parar_.stop_requested()) parado_ = true;
        if (!parado_ && progresso_) {
            const double feito = faseDe_ + (faseAte_ - faseDe_) * fracaoDaFase_;
            ultimoPorcento_ = std::max(ultimoPorcento_, std::clamp(static_cast<int>(feito), 0, 99));
            if (!progresso_(ultimoPorcento_)) parado_ = true;
        }
        return parado_;
    }

    /// The neighbours of `c`, group by group: each group is tried at once and
    /// its best member taken when it beats the current design. Every design
    /// has as many groups, in the same order (some may be empty).
    std::vector<std::vector<Candidato>> Vizinhanca(const Candidato& c) const {
        std::vector<std::vector<Candidato>> grupos;
        auto junta = [&](std::vector<Candidato>& g, Candidato v) {
            v = Legaliza(v);
            const auto chave = v.ChaveDe();
            if (chave == c.ChaveDe()) return;
            for (const Candidato& u : g)
                if (u.ChaveDe() == chave) return;
            g.push_back(v);
        };
        // The hole tilts the whole array: the largest single lever.
        if (!empilhado_) {
            std::vector<Candidato> g;
            for (int f = 1; f <= kFuros; ++f) {
                Candidato v = c;
                v.furo = f;
                junta(g, v);
            }
            grupos.push_back(std::move(g));
        }
        // Each splay to every value its control holds: this turns the box
        // and every box below it.
        for (int k = 1; k <= n_; ++k) {
            std::vector<Candidato> g;
            for (int a = 0; a <= MaiorAbertura(k); a += kPassoAbertura) {
                Candidato v = c;
                v.aberturas[static_cast<std::size_t>(k - 1)] = a;
                junta(g, v);
            }
            grupos.push_back(std::move(g));
        }
        // One box turned alone: its splay opened and the next one's closed
        // by as much (or the reverse), so the boxes below keep their aim.
        for (int k = 1; k < n_; ++k) {
            std::vector<Candidato> g;
            for (int s : {kPassoAbertura, -kPassoAbertura}) {
                Candidato v = c;
                int& a = v.aberturas[static_cast<std::size_t>(k - 1)];
                int& b = v.aberturas[static_cast<std::size_t>(k)];
                if (a + s < 0 || a + s > MaiorAbertura(k) || b - s < 0 ||
                    b - s > MaiorAbertura(k + 1))
                    continue;
                a += s;
                b -= s;
                junta(g, v);
            }
            grupos.push_back(std::move(g));
        }
        if (alturaLivre_) {
            std::vector<Candidato> g;
            for (int d : kPassosDeAltura) {
                Candidato v = c;
                v.alturaMm = std::clamp(ArredondaParaCima(c.alturaMm + d, kPassoAlturaMm),
                                        faixa_.minimo, faixa_.maximo);
                junta(g, v);
            }
            grupos.push_back(std::move(g));
        }
        return grupos;
    }

    /// Coordinate descent from `c` (scored `nota`) over the groups of
    /// Vizinhanca until a whole sweep finds nothing better.
    Candidato Desce(Candidato c, Nota& nota, bool completo, int varreduras) {
        for (int v = 0; v < varreduras; ++v) {
            bool melhorou = false;
            std::vector<std::vector<Candidato>> grupos = Vizinhanca(c);
            for (std::size_t g = 0; g < grupos.size(); ++g) {
                const std::vector<Candidato>& grupo = grupos[g];
                if (grupo.empty()) continue;
                // How many sweeps a descent takes is not known beforehand:
                // the gauge moves fast at first and slows, two sweeps are half.
                const double x = v + static_cast<double>(g) / static_cast<double>(grupos.size());
                fracaoDaFase_ = x / (x + 2.0);
                const std::vector<Nota> notas = Lote(grupo, completo);
                if (notas.empty()) return c;
                std::size_t melhor = grupo.size();
                for (std::size_t i = 0; i < grupo.size(); ++i)
                    if (Melhor(notas[i], melhor < grupo.size() ? notas[melhor] : nota)) melhor = i;
                if (melhor == grupo.size()) continue;
                c = grupo[melhor];
                nota = notas[melhor];
                melhorou = true;
                // The groups still to come are the new design's neighbours;
                // there are as many, in the same order.
                grupos = Vizinhanca(c);
            }
            if (!melhorou) break;
        }
        return c;
    }

    /// Designs built by aiming: box k at a seat a share of the way from the
    /// farthest seat to the nearest, the shares spread evenly in the seats'
    /// order or in the log of their distance, bent by an exponent; the hole
    /// and the top splay chosen so that the first box meets its aim.
    std::vector<Candidato> Mirados(const Candidato& semente) const {
        std::vector<Candidato> mirados;
        if (todos_.lugares.empty()) return mirados;
        const double sentido = empilhado_ ? 1.0 : -1.0;
        for (int modo = 0; modo < 2; ++modo) {
            for (double curva : {0.7, 1.0, 1.5}) {
                Candidato c = semente;
                for (int iteracao = 0; iteracao < 3; ++iteracao) {
                    const ModeloRig rig = CalculaModeloRig(Projeto(c), c.angulo);
                    const std::vector<double> mira = Miras(rig, modo, curva);
                    Candidato melhor = c;
                    double erroMelhor = std::numeric_limits<double>::infinity();
                    const int primeiroFuro = empilhado_ ? c.furo : 1;
                    const int ultimoFuro = empilhado_ ? c.furo : kFuros;
                    for (int furo = primeiroFuro; furo <= ultimoFuro; ++furo) {
                        for (int a1 = 0; a1 <= MaiorAbertura(1); a1 += kPassoAbertura) {
                            Candidato v = c;
                            v.furo = furo;
                            v.aberturas[0] = a1;
                            // The tilt of the previous try for this hole is
                            // near enough to place the splays below box 1.
                            Candidato previo = v;
                            previo = Legaliza(previo);
                            double soma = a1;
                            for (int k = 2; k <= n_; ++k) {
                                const double desejada =
                                    sentido *
                                    (mira[static_cast<std::size_t>(k - 1)] - previo.angulo);
                                const int a = std::clamp(static_cast<int>(std::lround(
                                                             (desejada - soma) / kPassoAbertura)) *
                                                             kPassoAbertura,
                                                         0, MaiorAbertura(k));
                                v.aberturas[static_cast<std::size_t>(k - 1)] = a;
                                soma += a;
                            }
                            v = Legaliza(v);
                            const double eixo1 = v.angulo + sentido * a1;
                            const double erro = std::fabs(eixo1 - mira[0]);
                            if (erro < erroMelhor) {
                                erroMelhor = erro;
                                melhor = v;
                            }
                        }
                    }
                    c = melhor;
                }
                mirados.push_back(c);
            }
        }
        return mirados;
    }

private:
    /// The axis angle, degrees, that aims each box of `rig` at its seat.
    std::vector<double> Miras(const ModeloRig& rig, int modo, double curva) const {
        const RPoint centro = rig.Caixa((n_ + 1) / 2).meioFrente;
        std::vector<std::pair<double, RPoint>> porDistancia;
        for (const RPoint& l : todos_.lugares)
            porDistancia.push_back({std::hypot(l.x - centro.x, l.y - centro.y), l});
        std::sort(porDistancia.begin(), porDistancia.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        const double longe = std::max(porDistancia.front().first, 1.0);
        const double perto = std::max(porDistancia.back().first, 1.0);
        std::vector<double> mira;
        for (int k = 1; k <= n_; ++k) {
            const double u = n_ > 1 ? std::pow((k - 1.0) / (n_ - 1.0), curva) : 0.5;
            std::size_t j = 0;
            if (modo == 0) {
                j = static_cast<std::size_t>(
                    std::lround(u * static_cast<double>(porDistancia.size() - 1)));
            } else {
                const double d = longe * std::pow(perto / longe, u);
                double menor = std::numeric_limits<double>::infinity();
                for (std::size_t i = 0; i < porDistancia.size(); ++i) {
                    const double e = std::fabs(porDistancia[i].first - d);
                    if (e < menor) {
                        menor = e;
                        j = i;
                    }
                }
            }
            const RPoint alvo = porDistancia[j].second;
            const RPoint de = rig.Caixa(k).meioFrente;
            mira.push_back(std::atan2(alvo.y - de.y, alvo.x - de.x) * 180.0 / std::numbers::pi);
        }
        return mira;
    }

    TProjeto base_;
    const OpcoesOtimizador& opcoes_;
    const ProgressoOtimizador& progresso_;
    std::stop_token parar_;
    bool empilhado_ = false;
    int n_ = 1;
    FaixaDeAltura faixa_{};
    int alturaBase_ = 0;
    int threads_ = 1;
    AlvoDaPlateia todos_;
    AlvoDaPlateia amostra_;
    /// The venue's air without boxes: each candidate's prediction takes its tones.
    Previsao ar_;
    std::map<Candidato::Chave, Nota> memoria_;
    std::map<Candidato::Chave, Nota> memoriaCompleta_;
    int avaliacoes_ = 0;
    double faseDe_ = 0.0;
    double faseAte_ = 0.0;
    double fracaoDaFase_ = 0.0;
    int ultimoPorcento_ = 0;
    bool parado_ = false;
    bool alturaLivre_ = false;
};

// Whether a suggestion differs from the start only in what the optimiser
// chooses, holds splays the controls hold, and can be applied.
bool SugestaoAceitavel(const TProjeto& inicio, const TProjeto& s, bool altura) {
    if (!ValidaProjeto(s).empty() || !AberturasDosControles(s)) return false;
    TProjeto comparada = s;
    comparada.Furo = inicio.Furo;
    comparada.AngulosCaixas = inicio.AngulosCaixas;
    if (altura) comparada.AlturaRigMm = inicio.AlturaRigMm;
    return comparada == inicio;
}

ResultadoOtimizacao Inalterado(const TProjeto& inicio, double angulo, AvaliacaoPlateia antes) {
    ResultadoOtimizacao r;
    r.projeto = inicio;
    r.anguloBumperGraus = angulo;
    r.depois = antes;
    r.antes = std::move(antes);
    r.origem = OrigemOtimizada::Inicio;
    return r;
}

} // namespace

int MaiorAbertura(int caixa) {
    return caixa == 1 ? 6 : 14;
}

int AlturaMinimaDoRigMm(const TProjeto& p, double anguloBumperAplicado) {
    const FaixaDeAltura faixa = FaixaDoModo(p);
    if (p.Fixacao == kFixacaoStacked) return faixa.minimo;
    const ModeloRig rig = CalculaModeloRig(p, anguloBumperAplicado);
    double baixo = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= rig.qtdCaixas; ++k)
        for (const RPoint& v : rig.Caixa(k).contorno)
            baixo = std::min(baixo, v.y);
    // The lowest point moves with the trim height one for one.
    const double altura = AlturaRigAplicadaMm(p);
    const double minima = altura - baixo + kFolgaDoPisoMm;
    return std::max(faixa.minimo, static_cast<int>(std::ceil(minima - 1e-9)));
}

ResultadoOtimizacao Otimiza(const TProjeto& inicio, double anguloBumperAssentado,
                            const OpcoesOtimizador& opcoes, const ProgressoOtimizador& progresso,
                            std::stop_token parar) {
    if (const auto problemas = ValidaProjeto(inicio); !problemas.empty())
        throw RangeError(DescreveProblemas(problemas));
    const bool empilhado = inicio.Fixacao == kFixacaoStacked;
    const double anguloInicio = empilhado ? 0.0 : anguloBumperAssentado;
    const double queda = std::max(opcoes.quedaDb, 0);
    AvaliacaoPlateia antes = AvaliaPlateia(inicio, anguloInicio, queda, opcoes.ar);

    Busca busca(inicio, opcoes, progresso, std::move(parar));
    auto cancelado = [&] {
        ResultadoOtimizacao r = Inalterado(inicio, anguloInicio, antes);
        r.cancelado = true;
        r.avaliacoes = busca.Avaliacoes();
        return r;
    };
    if (!antes.valida) return Inalterado(inicio, anguloInicio, std::move(antes));

    // The starts: the design as given, each suggestion, and the designs
    // built by aiming the boxes along the audience.
    std::vector<Candidato> partidas{busca.Legaliza(CandidatoDo(inicio))};
    std::vector<const DesenhoAssentado*> sugestoes;
    for (const DesenhoAssentado& s : opcoes.sugestoes) {
        if (!SugestaoAceitavel(inicio, s.projeto, opcoes.altura)) continue;
        sugestoes.push_back(&s);
        partidas.push_back(busca.Legaliza(CandidatoDo(s.projeto)));
    }
    busca.Fase(0, 5);
    const std::vector<Candidato> mirados = busca.Mirados(partidas.front());
    std::vector<Nota> notasMirados = busca.Lote(mirados, false);
    std::vector<Nota> notasPartidas = busca.Lote(partidas, false);
    if (busca.Parado()) return cancelado();
    // The two best aimed designs join the given ones.
    std::vector<std::size_t> ordem(mirados.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        return Melhor(notasMirados[a], notasMirados[b]);
    });
    for (std::size_t i = 0; i < std::min<std::size_t>(2, ordem.size()); ++i) {
        partidas.push_back(mirados[ordem[i]]);
        notasPartidas.push_back(notasMirados[ordem[i]]);
    }

    // The gauge: a share for each descent, two for the polish at every seat.
    const std::size_t descidas = partidas.size() + (opcoes.altura ? 2 : 0) + 2;
    std::size_t descida = 0;
    auto proximaFase = [&](std::size_t partes) {
        const double de = 5.0 + 90.0 * static_cast<double>(descida) / descidas;
        descida += partes;
        busca.Fase(de, 5.0 + 90.0 * static_cast<double>(descida) / descidas);
    };

    // A descent from each start at the search's seats.
    std::vector<Candidato> chegadas;
    std::vector<Nota> notasChegadas;
    for (std::size_t i = 0; i < partidas.size(); ++i) {
        proximaFase(1);
        Nota nota = notasPartidas[i];
        const Candidato c = busca.Desce(partidas[i], nota, false, kVarredurasMaximas);
        if (busca.Parado()) return cancelado();
        chegadas.push_back(c);
        notasChegadas.push_back(nota);
    }

    // With the trim height free, the two best arrivals go on with it: the
    // search first finds its way at the start's height, so that freeing the
    // height cannot leave it worse off than keeping it.
    std::vector<std::size_t> ordemChegadas(chegadas.size());
    for (std::size_t i = 0; i < ordemChegadas.size(); ++i)
        ordemChegadas[i] = i;
    std::stable_sort(ordemChegadas.begin(), ordemChegadas.end(), [&](std::size_t a, std::size_t b) {
        return Melhor(notasChegadas[a], notasChegadas[b]);
    });
    if (opcoes.altura) {
        busca.LiberaAltura();
        for (std::size_t i = 0; i < std::min<std::size_t>(2, ordemChegadas.size()); ++i) {
            const std::size_t j = ordemChegadas[i];
            proximaFase(1);
            chegadas[j] = busca.Desce(chegadas[j], notasChegadas[j], false, kVarredurasMaximas);
            if (busca.Parado()) return cancelado();
        }
    }

    // The best arrival heard at every seat and polished there.
    std::size_t melhor = 0;
    for (std::size_t i = 1; i < chegadas.size(); ++i)
        if (Melhor(notasChegadas[i], notasChegadas[melhor])) melhor = i;
    proximaFase(2);
    std::vector<Nota> notaFinal = busca.Lote({chegadas[melhor]}, true);
    if (notaFinal.empty()) return cancelado();
    Nota nota = notaFinal.front();
    const Candidato achado = busca.Desce(chegadas[melhor], nota, true, kVarredurasDeAcabamento);
    if (busca.Parado()) return cancelado();

    // The search's design must beat the start and every suggestion, each
    // heard where it hangs: the physics rests every rig at the equilibrium
    // the search scored it at.
    busca.Fase(95, 100);
    if (busca.Interrompe()) return cancelado();
    ResultadoOtimizacao r = Inalterado(inicio, anguloInicio, antes);
    Nota escolhida = NotaDe(antes);
    for (const DesenhoAssentado* s : sugestoes) {
        const double angulo = empilhado ? 0.0 : s->anguloBumperGraus;
        AvaliacaoPlateia a = AvaliaPlateia(s->projeto, angulo, queda, opcoes.ar);
        if (Melhor(NotaDe(a), escolhida)) {
            escolhida = NotaDe(a);
            r.projeto = s->projeto;
            r.anguloBumperGraus = angulo;
            r.depois = std::move(a);
            r.origem = OrigemOtimizada::Sugestao;
        }
    }
    if (Melhor(nota, escolhida)) {
        r.projeto = busca.Projeto(achado);
        r.anguloBumperGraus = achado.angulo;
        r.depois = AvaliaPlateia(r.projeto, achado.angulo, queda, opcoes.ar);
        r.origem = OrigemOtimizada::Busca;
    }
    r.avaliacoes = busca.Avaliacoes();
    if (progresso) progresso(100);
    return r;
}

} // namespace tavro
