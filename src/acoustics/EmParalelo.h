#pragma once
// Independent pieces of work shared out among a few threads: a map's rows,
// an optimiser's candidate designs. Each piece is handed out one at a time,
// so a slow one does not hold up a whole share, and each thread keeps a
// working state of its own.

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace tavro {

/// Runs fazer(tarefa, estado) for tarefa = 0 .. tarefas - 1 on `threads`
/// threads (0: one per core), the calling one among them; each thread's
/// `estado` is what novoEstado() gave it. Stops handing out tasks once
/// `parar` is requested; the first exception a task throws stops the others
/// and is rethrown. Returns whether every task ran.
template <class NovoEstado, class Fazer>
bool EmParalelo(int tarefas, int threads, std::stop_token parar, const NovoEstado& novoEstado,
                const Fazer& fazer) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, std::max(tarefas, 1));
    std::atomic<int> proxima{0};
    std::atomic<int> feitas{0};
    std::exception_ptr erro;
    std::mutex guarda;
    auto trabalha = [&] {
        try {
            auto estado = novoEstado();
            while (!parar.stop_requested()) {
                const int t = proxima.fetch_add(1);
                if (t >= tarefas) break;
                fazer(t, estado);
                feitas.fetch_add(1);
            }
        } catch (...) {
            const std::lock_guard<std::mutex> l(guarda);
            if (!erro) erro = std::current_exception();
            // The others stop taking tasks: the result is lost anyway.
            proxima.store(tarefas);
        }
    };
    {
        std::vector<std::jthread> equipe;
        for (int k = 1; k < n; ++k) {
            try {
                equipe.emplace_back(trabalha);
            } catch (const std::system_error&) {
                break; // fewer threads: the others take their tasks
            }
        }
        trabalha();
    }
    if (erro) std::rethrow_exception(erro);
    return feitas.load() == tarefas;
}

} // namespace tavro
