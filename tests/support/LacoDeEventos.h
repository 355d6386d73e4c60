#pragma once
// The window's event loop, played by a test on a form without widgets. The
// physics ticks go through the message pump the window's driver uses
// (`TASAPHandler`): each "TimerTick" is posted to one queue with the user's
// input, and the window timers fire when they fall due on the loop's clock,
// as the Qt timers bound to them would. A turn of the loop (what
// ProcessMessages does) delivers what was pending when it began; a tick
// processes pending messages before it steps, so its own turn delivers the
// input, the timers and the ticks that came meanwhile: ticks inside ticks,
// timers inside ticks, a modal dialog and the whole automatic fit inside a
// tick, exactly where the window can run them.
//
// Time passes as the loop works: every tick costs `custoTiqueUs` (a slow tick,
// a loaded machine: more), a turn that finds nothing pending one microsecond;
// a modal dialog's loop and a pause sleep until the next timer is due. A wait
// that never ends is not a hang of the test: past `limiteDeVoltas` turns
// within one call the loop throws LacoSemFim, and throws it again at every
// later turn of that call, so that a handler that catches errors (the pump
// shows an error raised inside a tick) cannot keep the test waiting.

#include "physics/MSTimer.h"
#include "support/HeadlessForm.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavro::test {

/// The loop turned its whole budget within one call: something waits for
/// what will never come.
struct LacoSemFim : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LacoDeEventos : private TASAPHost {
public:
    /// Takes over the form's message processing, modal dialogs, pauses and
    /// physics timer. A physics run the form started before goes on.
    explicit LacoDeEventos(HeadlessForm& janela, long limiteDeVoltas = 200'000)
        : janela_(janela), handler_(*this), limite_(limiteDeVoltas) {
        MainForm& f = *janela.form;
        AcertaRelogio();
        Liga(f.tmrAllSleep);
        Liga(f.tmrAtivaAutomatico);
        Liga(f.tmrAtivaEstrategia);
        Liga(f.tmrMapa);
        // A prediction pass finishing on its thread is a message to the
        // window, taken at the loop's next turn.
        f.mapa.previsao.SetAviso([this] { passoPronto_.store(true); });
        janela.platform.laco = [this] { Volta(false); };
        janela.platform.lacoModal = [this] { Volta(true); };
        // A pause waits its time with the loop running (the window keeps
        // painting and its timers fire), not a moment less.
        janela.platform.aoPausar = [this] { Espera(janela_.platform.pauses.back()); };
        TMSTimer& t = f.physics.TimerFisica();
        handler_.SetTimer(&t);
        // The form enabled it before this loop was there to take its first
        // tick: enabling it again posts that tick.
        if (t.Enabled()) {
            t.SetEnabled(false);
            t.SetEnabled(true);
        }
    }

    ~LacoDeEventos() override {
        handler_.SetTimer(nullptr);
        if (janela_.form) janela_.form->mapa.previsao.SetAviso(nullptr);
        for (TimerDaJanela& r : timers_) r.timer->Unsubscribe(r.inscricao);
        HeadlessForm& j = janela_;
        j.platform.laco = [&j] { j.Laco(); };
        j.platform.lacoModal = nullptr;
        j.platform.aoPausar = nullptr;
    }

    LacoDeEventos(const LacoDeEventos&) = delete;
    LacoDeEventos& operator=(const LacoDeEventos&) = delete;

    /// Microseconds of wall time one physics tick takes.
    long custoTiqueUs = 100;

    /// One turn: the messages posted before it began, in order, then the
    /// window timers due, then (when nothing else came) the pump's 1 ms
    /// fall-back timer. A turn that waits (`espera`) sleeps until the next
    /// timer is due when it finds nothing to do.
    void Volta(bool espera) {
        // A turn nobody called through this loop's own calls is one of its own.
        if (profundidade_ == 0 && chamadas_ == 0) voltas_ = 0;
        if (++voltas_ > limite_) Esgotado();
        ++profundidade_;
        maiorProfundidade_ = std::max(maiorProfundidade_, profundidade_);
        struct Sai {
            int& p;
            ~Sai() { --p; }
        } sai{profundidade_};
        const std::uint64_t ate = proximo_;
        bool algo = false;
        while (!fila_.empty() && fila_.front().numero < ate) {
            Mensagem m = std::move(fila_.front());
            fila_.pop_front();
            algo = true;
            if (m.entrada) {
                m.entrada();
                continue;
            }
            // The tick's cost: the clock moves on before it processes
            // messages, so a timer can fall due inside it.
            Avanca(custoTiqueUs);
            ++tiques_;
            handler_.HandleMessage(TASAPHandler::Message::TimerTick, m.postadaEm / 1000, Ms());
        }
        for (TimerDaJanela& r : timers_) {
            if (!r.ativo || r.disparando || r.venceEm > us_) continue;
            algo = true;
            r.venceEm = us_ + 1000LL * r.timer->Interval();
            // Qt does not start a timer's handler again inside itself.
            r.disparando = true;
            if (const TMSTimer* t = handler_.Timer(); t && t->InTick()) ++timersNoTique_;
            struct Fim {
                bool& b;
                ~Fim() { b = false; }
            } fim{r.disparando};
            r.timer->Fire();
        }
        if (passoPronto_.exchange(false)) {
            janela_.form->mapa.RecebePrevisao();
            algo = true;
        }
        if (!algo && fallback_ && fallbackVence_ <= us_) {
            fallback_ = false;
            handler_.HandleMessage(TASAPHandler::Message::FallbackTimer, Ms(), Ms());
            algo = true;
        }
        if (!algo) Avanca(espera ? Sono() : 1);
    }

    /// Posts the user's input behind whatever is queued; a tick waiting in
    /// the queue is delivered first and handles it inside its own turn.
    void Entrada(std::function<void()> evento) {
        fila_.push_back({proximo_++, us_, std::move(evento)});
    }

    /// Posts input and turns the loop until it has been handled.
    void Executa(std::function<void()> evento) {
        const Chamada c(*this);
        bool feito = false;
        Entrada([&feito, e = std::move(evento)] {
            feito = true;
            e();
        });
        while (!feito) Volta(true);
        if (voltas_ > limite_) Esgotado();
    }

    /// Turns the loop until `ms` milliseconds of its clock have passed.
    void Espera(int ms) {
        const Chamada c(*this);
        const std::int64_t fim = us_ + 1000LL * std::max(ms, 0);
        fins_.push_back(fim);
        struct Tira {
            std::vector<std::int64_t>& v;
            ~Tira() { v.pop_back(); }
        } tira{fins_};
        do {
            Volta(true);
        } while (us_ < fim);
        if (voltas_ > limite_) Esgotado();
    }

    /// Turns the loop `n` times, as an idle window would.
    void Voltas(int n) {
        const Chamada c(*this);
        for (int i = 0; i < n; ++i) Volta(true);
        if (voltas_ > limite_) Esgotado();
    }

    std::int64_t AgoraMs() const { return Ms(); }
    long Tiques() const { return tiques_; }
    /// Window timers that fired inside a physics tick.
    long TimersNoTique() const { return timersNoTique_; }
    int MaiorProfundidade() const { return maiorProfundidade_; }

private:
    struct Mensagem {
        std::uint64_t numero;
        std::int64_t postadaEm;        ///< microseconds
        std::function<void()> entrada; ///< empty for a "TimerTick"
    };
    /// A window timer as the Qt timer bound to it runs it: started when the
    /// model is enabled, stopped when disabled, due every interval.
    struct TimerDaJanela {
        WindowTimer* timer;
        int inscricao = 0;
        bool ativo = false;
        bool disparando = false;
        std::int64_t venceEm = 0; ///< microseconds
    };
    /// A call of this loop from outside any turn gets the whole budget.
    struct Chamada {
        LacoDeEventos& l;
        explicit Chamada(LacoDeEventos& laco) : l(laco) {
            if (l.profundidade_ == 0 && l.chamadas_ == 0) l.voltas_ = 0;
            ++l.chamadas_;
        }
        ~Chamada() { --l.chamadas_; }
        Chamada(const Chamada&) = delete;
        Chamada& operator=(const Chamada&) = delete;
    };

    void Liga(WindowTimer& t) {
        timers_.push_back({&t});
        const std::size_t i = timers_.size() - 1;
        auto aplica = [this, i] {
            TimerDaJanela& r = timers_[i];
            if (r.timer->Enabled() && !r.ativo) {
                r.ativo = true;
                r.venceEm = us_ + 1000LL * r.timer->Interval();
            } else if (!r.timer->Enabled()) {
                r.ativo = false;
            }
        };
        timers_[i].inscricao = t.Subscribe(aplica);
        aplica();
    }

    void PostTick() override { fila_.push_back({proximo_++, us_, nullptr}); }
    void StartFallbackTimer() override {
        fallback_ = true;
        fallbackVence_ = us_ + 1000;
    }
    void KillFallbackTimer() override { fallback_ = false; }
    bool ApplicationTerminating() const override { return false; }
    void ShowException(const std::string& text) override { janela_.platform.ShowError(text); }

    /// How long a waiting loop with nothing to do sleeps: until the next
    /// timer is due or the pause it waits in ends.
    std::int64_t Sono() const {
        std::int64_t proximo = us_ + 1000;
        bool ha = false;
        auto candidato = [&](std::int64_t t) {
            proximo = ha ? std::min(proximo, t) : t;
            ha = true;
        };
        for (const TimerDaJanela& r : timers_)
            if (r.ativo && !r.disparando) candidato(r.venceEm);
        if (fallback_) candidato(fallbackVence_);
        if (!fins_.empty()) candidato(fins_.back());
        return std::max<std::int64_t>(proximo - us_, 1);
    }

    [[noreturn]] void Esgotado() const {
        throw LacoSemFim("o laço de eventos deu " + std::to_string(limite_) +
                         " voltas sem terminar: uma espera que não acaba");
    }

    void Avanca(std::int64_t us) {
        us_ += us;
        AcertaRelogio();
    }
    /// The physics timer reads the same clock.
    void AcertaRelogio() { janela_.relogio = static_cast<double>(us_) / 1e6; }
    std::int64_t Ms() const { return us_ / 1000; }

    HeadlessForm& janela_;
    /// A prediction pass waits for the window (set on the computing thread).
    std::atomic<bool> passoPronto_{false};
    TASAPHandler handler_;
    long limite_;
    long voltas_ = 0;
    int chamadas_ = 0;
    long tiques_ = 0;
    long timersNoTique_ = 0;
    int profundidade_ = 0;
    int maiorProfundidade_ = 0;
    std::int64_t us_ = 1'000'000;
    std::uint64_t proximo_ = 0;
    std::deque<Mensagem> fila_;
    std::vector<TimerDaJanela> timers_;
    std::vector<std::int64_t> fins_;
    bool fallback_ = false;
    std::int64_t fallbackVence_ = 0;
};

} // namespace tavro::test
