#pragma once
// The history of the design for undo and redo: the design as it stood after
// each edit that changed it, at most kMaxPassos back. The project name is not
// part of an edit: a save that names the project is no step, and going back
// keeps the name.

#include "shell/Projeto.h"

#include <deque>

namespace tavro {

class HistoricoDeProjeto {
public:
    static constexpr int kMaxPassos = 200;

    /// A new history whose only state is `atual` (start-up, a file opened).
    void Reinicia(const TProjeto& atual);
    /// Records the design after an edit when it differs from the current
    /// state; the states that could be redone are dropped. True when recorded.
    bool Registra(const TProjeto& depois);

    bool PodeDesfazer() const { return indice_ > 0; }
    bool PodeRefazer() const { return indice_ + 1 < estados_.size(); }
    /// One step back or forward; the state to apply. Only when possible.
    const TProjeto& Desfaz();
    const TProjeto& Refaz();
    /// The design as it came out of being applied. A record taken while a
    /// range still waited for its rebuild (a set's position past the end of
    /// a narrowed zone) comes back as the load brings it into range; that is
    /// the state the next edit is compared with.
    void AjustaAtual(const TProjeto& aplicado) { estados_.at(indice_) = SemNome(aplicado); }
    /// The state the design is in, as far as the history knows.
    const TProjeto& Atual() const { return estados_.at(indice_); }
    /// Steps that can be undone.
    int Passos() const { return static_cast<int>(indice_); }

private:
    static TProjeto SemNome(TProjeto p);

    std::deque<TProjeto> estados_{TProjeto{}};
    std::size_t indice_ = 0;
};

} // namespace tavro
