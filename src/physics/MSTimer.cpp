#include "physics/MSTimer.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace tavro {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// Counts a scope, also when it is left by an exception.
class Contador {
public:
    explicit Contador(int& n) : n_(n) { ++n_; }
    ~Contador() { --n_; }
    Contador(const Contador&) = delete;
    Contador& operator=(const Contador&) = delete;

private:
    int& n_;
};

} // namespace

TMSTimer::TMSTimer(Clock clock) : clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {
    pausedAt_ = clock_();
    startTime_ = pausedAt_;
    SetEnabled(false);
}

TMSTimer::~TMSTimer() {
    if (inTick_ > 0 || nesting_ > 0) {
        std::fputs("TMSTimer: destroyed while a tick is in progress (programming error)\n", stderr);
        std::terminate();
    }
}

void TMSTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        startTime_ = clock_() + startTime_ - pausedAt_;
        if (PostFirstTick) PostFirstTick();
    } else {
        pausedAt_ = clock_();
    }
}

void TMSTimer::Reset() {
    lastTime_ = 0.0;
    pausedAt_ = clock_();
    startTime_ = pausedAt_;
    timeOffset_ = 0.0;
    CurrentTime();
}

double TMSTimer::CurrentTime() {
    currentTime_ = (clock_() - startTime_) * speed_;
    return currentTime_;
}

void TMSTimer::Tick() {
    if (nesting_ < 0) return;
    Contador emTick(inTick_);
    if (enabled_) {
        if (sleepInterval_ >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepInterval_));
        }
        if (ProcessMessages) ProcessMessages();
    }
    Contador aninhamento(nesting_);
    if (enabled_) {
        const double t = CurrentTime();
        delta_ = t - lastTime_;
        lastTime_ = t;
        if (OnTimer) OnTimer(delta_, t + timeOffset_);
    }
}

void TASAPHandler::SetTimer(TMSTimer* timer, bool postFirstTick) {
    // Unhook the previous timer so that it cannot post through a handler that
    // may be gone by the time it is enabled again.
    if (timer_ && hooked_) timer_->PostFirstTick = nullptr;
    timer_ = timer;
    hooked_ = timer_ != nullptr && postFirstTick;
    if (hooked_) timer_->PostFirstTick = [this] { Posta(); };
}

void TASAPHandler::Posta() {
    if (aCaminho_) return;
    aCaminho_ = true;
    host_.PostTick();
}

void TASAPHandler::HandleMessage(Message message, std::int64_t postTimeMs, std::int64_t nowMs) {
    if (message == Message::TimerTick) aCaminho_ = false;
    // 1. The fall-back timer fires once.
    if (message == Message::FallbackTimer) {
        host_.KillFallbackTimer();
        fallbackPending_ = false;
    } else if (postTimeMs == nowMs) {
        // 2. Posted and fetched within the same millisecond: the queue is idle
        // apart from us. After too many, wait for the low-priority timer once so
        // that input and paints get their turn.
        if (++tooFast_ > kLimiteRapido) {
            if (!fallbackPending_) {
                host_.StartFallbackTimer();
                fallbackPending_ = true;
            }
            tooFast_ = 0;
        }
    } else {
        tooFast_ = 0;
    }

    // 3. Ticks are dropped while the fall-back is pending; its message restarts the loop.
    if (fallbackPending_) return;

    Contador emCurso(profundidade_);
    // A local copy: the timer cannot die during its own tick (its destructor
    // refuses), but the ui may detach it from the handler meanwhile.
    TMSTimer* const timer = timer_;
    if (timer == nullptr || !timer->Enabled()) return;
    // 4. A message may arrive inside a tick, since the tick processes pending
    // messages before it steps. Then that tick has not stepped yet and this
    // one steps now: whatever runs in there (a modal dialog, an automatic fit
    // waiting for the rig to settle) sees the physics go on, where dropping
    // the message would stop it for as long as the tick waits. The waiting
    // tick steps when it returns, as one more tick. While
    // a tick steps (its handler runs), the world must not be stepped inside
    // the step: the message is kept by posting it again.
    if (timer->Nesting() == 0) {
        if (host_.ApplicationTerminating()) {
            timer->SetEnabled(false);
        } else {
            try {
                timer->Tick();
            } catch (const std::exception& e) {
                timer->SetEnabled(false);
                host_.ShowException(e.what());
            } catch (...) {
                timer->SetEnabled(false);
                host_.ShowException("Erro desconhecido no passo da física");
            }
        }
    }
    Posta();
}

} // namespace tavro
