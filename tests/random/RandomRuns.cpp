// Runs of random actions: from a seed, replayed from a list, and a failing
// list cut down to the actions that still make it fail.

#include "RandomActions.h"

#include <exception>

namespace tavro::test {

namespace {

// Runs one action and its checks; the failure list is empty when all held.
std::vector<std::string> Passo(Mundo& m, const Acao& a) {
    try {
        m.Executa(a);
    } catch (const std::exception& e) {
        return {std::string("exceção: ") + e.what()};
    }
    try {
        return m.Verifica(a);
    } catch (const std::exception& e) {
        return {std::string("exceção ao verificar: ") + e.what()};
    }
}

} // namespace

Resultado Roda(unsigned semente, int n, double amostra) {
    Resultado r;
    Mundo m(amostra, semente);
    Gerador g(semente);
    for (int i = 0; i < n; ++i) {
        const Acao a = g.Proxima(m);
        r.historico.push_back(a);
        ++r.acoes;
        auto falhas = Passo(m, a);
        if (!falhas.empty()) {
            r.falha = std::move(falhas);
            r.indiceFalha = i;
            break;
        }
    }
    static_cast<Contagens&>(r) = m;
    return r;
}

Resultado Repete(const std::vector<Acao>& acoes, double amostra) {
    Resultado r;
    Mundo m(amostra, 1);
    for (std::size_t i = 0; i < acoes.size(); ++i) {
        r.historico.push_back(acoes[i]);
        ++r.acoes;
        auto falhas = Passo(m, acoes[i]);
        if (!falhas.empty()) {
            r.falha = std::move(falhas);
            r.indiceFalha = static_cast<int>(i);
            break;
        }
    }
    return r;
}

std::vector<Acao> Encurta(std::vector<Acao> acoes, double amostra) {
    auto falha = [amostra](const std::vector<Acao>& v) { return !Repete(v, amostra).falha.empty(); };
    if (!falha(acoes)) return acoes;
    // Chunks first, halving their size, then single actions.
    for (std::size_t pedaco = acoes.size() / 2; pedaco >= 1; pedaco /= 2) {
        bool mudou = true;
        while (mudou) {
            mudou = false;
            for (std::size_t i = 0; i + pedaco <= acoes.size();) {
                std::vector<Acao> sem(acoes.begin(), acoes.begin() + static_cast<long>(i));
                sem.insert(sem.end(), acoes.begin() + static_cast<long>(i + pedaco), acoes.end());
                if (falha(sem)) {
                    acoes = std::move(sem);
                    mudou = true;
                } else {
                    i += pedaco;
                }
            }
        }
        if (pedaco == 1) break;
    }
    return acoes;
}

} // namespace tavro::test
