#pragma once
// A prediction map computed away from the window's thread: first on a
// coarse grid, which is quick enough to show at once after an edit, then on
// the fine one. A new request stops the running one, so a user dragging a
// splay only ever waits for the last design.

#include "acoustics/MalhaDeCelulas.h"
#include "acoustics/Previsao.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tavro {

class CalculoDoMapa {
public:
    struct Pedido {
        std::shared_ptr<const Previsao> previsao;
        /// The map's area: a closed outline, side-view mm.
        std::vector<IPoint> contorno;
        Banda banda = Banda::Oitava1k;
        /// Grid pitches to compute, coarse to fine, mm.
        std::vector<double> passosMm{400.0, 100.0};
        /// Threads per pass; 0: one per core.
        int threads = 0;
    };

    /// Receives each finished pass on the computing thread: the request's
    /// number (from Inicia), the grid, and whether it is the last pass. A
    /// stopped pass is not delivered. A window posts the grid to its own
    /// thread and drops any whose number is not its latest request's.
    using Entrega = std::function<void(std::uint64_t pedido, GradePrevisao grade, bool final)>;

    explicit CalculoDoMapa(Entrega entrega);
    /// Stops the running computation and waits for it.
    ~CalculoDoMapa();
    CalculoDoMapa(const CalculoDoMapa&) = delete;
    CalculoDoMapa& operator=(const CalculoDoMapa&) = delete;

    /// Stops any running computation (waiting the few milliseconds until it
    /// has let go of its block of cells) and starts `p`. Returns its number,
    /// larger than any before. Not to be called from Entrega.
    std::uint64_t Inicia(Pedido p);
    /// Stops the running computation and waits for it.
    void Cancela();
    /// Waits until the running computation has delivered its last pass or
    /// stopped; rethrows what it failed with (say, memory for the grid).
    void Espera();
    /// Whether a computation is running.
    bool EmCurso() const { return emCurso_.load(); }

private:
    void Para();

    Entrega entrega_;
    std::jthread trabalho_;
    std::atomic<bool> emCurso_{false};
    std::uint64_t ultimo_ = 0;
    std::mutex guardaErro_;
    std::exception_ptr erro_;
};

} // namespace tavro
