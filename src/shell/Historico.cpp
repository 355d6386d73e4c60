/*
 * Keeps a deque of design snapshots with the project name cleared, plus an index to the current
 * one. Registra cuts the redo tail, appends and caps the length. Desfaz and Refaz move the index.
 */
#include "shell/Historico.h"

#include "base/Errors.h"

namespace tavro {

TProjeto HistoricoDeProjeto::SemNome(TProjeto p) {
    p.NomeProjeto.clear();
    return p;
}

void HistoricoDeProjeto::Reinicia(const TProjeto& atual) {
    estados_.assign(1, SemNome(atual));
    indice_ = 0;
}

bool HistoricoDeProjeto::Registra(const TProjeto& depois) {
    TProjeto p = SemNome(depois);
    // An edit that leaves the design unchanged records nothing and keeps the redo states.
    if (p == estados_[indice_]) return false;
    estados_.erase(estados_.begin() + static_cast<long>(indice_) + 1, estados_.end());
    estados_.push_back(std::move(p));
    // The oldest state goes when more than kMaxPassos steps would be kept.
    if (estados_.size() > static_cast<std::size_t>(kMaxPassos) + 1) estados_.pop_front();
    indice_ = estados_.size() - 1;
    return true;
}

const TProjeto& HistoricoDeProjeto::Desfaz() {
    // Callers check PodeDesfazer first; reaching this throw means a caller skipped that check.
    if (!PodeDesfazer()) throw LogicError("Nada a desfazer");
    return estados_[--indice_];
}

const TProjeto& HistoricoDeProjeto::Refaz() {
    if (!PodeRefazer()) throw LogicError("Nada a refazer");
    return estados_[++indice_];
}

} // namespace tavro
