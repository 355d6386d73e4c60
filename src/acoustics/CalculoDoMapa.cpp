/*
 * Runs a map request on one background jthread, one pass per grid pitch, coarse to fine. Each
 * completed grid is handed to the Entrega callback on that thread. Para stops and joins the
 * running thread, and each new request calls it first. A failure is stored under guardaErro_ and
 * rethrown by Espera. emCurso_ tells other threads whether work is still running.
 */
#include "acoustics/CalculoDoMapa.h"

#include <stdexcept>
#include <utility>

namespace tavro {

CalculoDoMapa::CalculoDoMapa(Entrega entrega) : entrega_(std::move(entrega)) {}

CalculoDoMapa::~CalculoDoMapa() {
    Para();
}

void CalculoDoMapa::Para() {
    if (!trabalho_.joinable()) return;
    // Joining itself would never return.
    if (trabalho_.get_id() == std::this_thread::get_id())
        throw std::logic_error("CalculoDoMapa: a new map was asked for from its own delivery");
    trabalho_.request_stop();
    trabalho_.join();
    emCurso_.store(false);
}

std::uint64_t CalculoDoMapa::Inicia(Pedido p) {
    Para();
    {
        const std::lock_guard<std::mutex> l(guardaErro_);
        // Clears the previous request's failure, so that Espera does not rethrow it for this one.
        erro_ = nullptr;
    }
    // Pre-increment, so the first request is number 1 and each later one is larger.
    const std::uint64_t id = ++ultimo_;
    emCurso_.store(true);
    trabalho_ = std::jthread([this, p = std::move(p), id](std::stop_token parar) {
        try {
            // A request without a prediction delivers nothing.
            for (std::size_t k = 0; k < p.passosMm.size() && p.previsao; ++k) {
                const MalhaDeCelulas m = MalhaDoContorno(p.contorno, p.passosMm[k]);
                GradePrevisao g = p.previsao->Grade(m, p.banda, parar, p.threads);
                // A cancelled or incomplete pass is dropped, and the finer passes after it are
                // never started.
                if (!g.completa || parar.stop_requested()) break;
                entrega_(id, std::move(g), k + 1 == p.passosMm.size());
            }
        } catch (...) {
            const std::lock_guard<std::mutex> l(guardaErro_);
            erro_ = std::current_exception();
        }
        // Also reached after a caught exception, so EmCurso turns false either way.
        emCurso_.store(false);
    });
    return id;
}

void CalculoDoMapa::Cancela() {
    Para();
}

void CalculoDoMapa::Espera() {
    if (trabalho_.joinable()) {
        if (trabalho_.get_id() == std::this_thread::get_id())
            throw std::logic_error("CalculoDoMapa: waited for from its own delivery");
        trabalho_.join();
    }
    std::exception_ptr e;
    {
        const std::lock_guard<std::mutex> l(guardaErro_);
        e = std::exchange(erro_, nullptr);
    }
    if (e) std::rethrow_exception(e);
}

} // namespace tavro
