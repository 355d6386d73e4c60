#pragma once
// Hand-driven clock and message queue for the physics timer tests.

#include "physics/MSTimer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tavro::test {

/// Milliseconds that only move when a test says so.
struct RelogioFalso {
    std::int64_t ms = 1000;
    TMSTimer::Clock Relogio() {
        return [this] { return static_cast<double>(ms) / 1000.0; };
    }
};

/// A host that records what the message pump asks for and keeps a queue of
/// posted messages, each stamped with the time it was posted.
class HostFalso : public TASAPHost {
public:
    struct Mensagem {
        TASAPHandler::Message tipo;
        std::int64_t postadaEm;
    };

    explicit HostFalso(RelogioFalso& relogio) : relogio_(relogio) {}

    void PostTick() override {
        ++postagens;
        fila.push_back({TASAPHandler::Message::TimerTick, relogio_.ms});
    }
    void StartFallbackTimer() override {
        ++fallbacksIniciados;
        fallbackAtivo = true;
    }
    void KillFallbackTimer() override {
        ++fallbacksMortos;
        fallbackAtivo = false;
    }
    bool ApplicationTerminating() const override { return terminando; }
    void ShowException(const std::string& text) override { excecoes.push_back(text); }

    /// Delivers the next queued message (or the fall-back timer's when the
    /// queue is empty, as a low-priority timer would). False when idle.
    bool Entrega(TASAPHandler& h) {
        if (!fila.empty()) {
            const Mensagem m = fila.front();
            fila.pop_front();
            h.HandleMessage(m.tipo, m.postadaEm, relogio_.ms);
            return true;
        }
        if (fallbackAtivo) {
            h.HandleMessage(TASAPHandler::Message::FallbackTimer, relogio_.ms, relogio_.ms);
            return true;
        }
        return false;
    }

    std::deque<Mensagem> fila;
    int postagens = 0;
    int fallbacksIniciados = 0;
    int fallbacksMortos = 0;
    bool fallbackAtivo = false;
    bool terminando = false;
    std::vector<std::string> excecoes;

private:
    RelogioFalso& relogio_;
};

} // namespace tavro::test
