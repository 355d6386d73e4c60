#pragma once
// The physics timer (unit MSTimer) and its tick pump, without Windows or Qt.
//
// `TMSTimer` measures scaled time from a monotonic clock and calls its tick
// handler from `Tick`. `TASAPHandler` is the message pump's logic: it
// receives every "TimerTick" message and the
// 1 ms fall-back timer message, decides whether to tick, and keeps the loop
// going by posting the next "TimerTick". The ui supplies the message queue
// through `TASAPHost` (posting, the fall-back timer, error display).
//
// A tick lets the application process its pending messages before it steps,
// so anything may run inside a tick: input, window timers, a modal dialog
// with a whole automatic fit and its waits for the rig to settle, and further
// tick messages. None of them is lost: a tick message delivered while a tick
// waits in its message processing steps at once (the waiting one steps
// afterwards), and one delivered while a tick steps is kept for later.
// At most one "TimerTick" is on its way at any time.

#include <cstdint>
#include <functional>
#include <string>

namespace tavro {

/// Periodic driver (`TimerFisica`). Everything runs on the ui thread.
class TMSTimer {
public:
    /// Returns seconds from a monotonic clock.
    using Clock = std::function<double()>;

    /// Reads the clock into paused-at and start time, speed 1, sleep interval -1,
    /// time offset 0, disabled. An empty clock means std::chrono::steady_clock.
    explicit TMSTimer(Clock clock = {});
    /// Destroying the timer while `Tick` runs (including inside ProcessMessages
    /// or OnTimer) is a programming error: the process is terminated with a message.
    ~TMSTimer();
    TMSTimer(const TMSTimer&) = delete;
    TMSTimer& operator=(const TMSTimer&) = delete;

    /// No effect if unchanged. Enabling moves the start time forward by the time
    /// spent disabled and calls PostFirstTick; disabling stores paused-at.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    /// Last time 0, paused-at and start time := clock, time offset 0, then CurrentTime.
    void Reset();
    /// (clock - start time) x speed; stored and returned.
    double CurrentTime();
    /// One tick: process pending messages, then call OnTimer(delta, time + offset).
    void Tick();
    /// While enabled, makes sure a tick is on its way: whoever waits for the
    /// next step may wait inside a tick that holds the loop's only message.
    void PedeTique() {
        if (enabled_ && PostFirstTick) PostFirstTick();
    }

    double Speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed; }
    int SleepInterval() const { return sleepInterval_; }
    void SetSleepInterval(int ms) { sleepInterval_ = ms; }
    double TimeOffset() const { return timeOffset_; }
    void SetTimeOffset(double seconds) { timeOffset_ = seconds; }
    double LastTime() const { return lastTime_; }
    double PausedAt() const { return pausedAt_; }
    double StartTime() const { return startTime_; }
    double StoredCurrentTime() const { return currentTime_; }
    double Delta() const { return delta_; }
    /// Number of ticks in progress (the part of Tick that runs OnTimer).
    int Nesting() const { return nesting_; }
    /// True from the start to the end of Tick, ProcessMessages included.
    bool InTick() const { return inTick_ > 0; }

    /// Tick handler: (delta seconds, time seconds). May throw; the handler of
    /// the message pump reports it and disables the timer.
    std::function<void(double delta, double time)> OnTimer;
    /// "Let the application process all pending messages" (Tick step 2).
    std::function<void()> ProcessMessages;
    /// Called when the timer becomes enabled, and by PedeTique: post a
    /// "TimerTick" unless one is already on its way.
    std::function<void()> PostFirstTick;

private:
    Clock clock_;
    double speed_ = 1.0;
    double lastTime_ = 0.0;
    double pausedAt_ = 0.0;
    bool enabled_ = false;
    int sleepInterval_ = -1;
    double currentTime_ = 0.0;
    double startTime_ = 0.0;
    double delta_ = 0.0;
    double timeOffset_ = 0.0;
    int nesting_ = 0;
    int inTick_ = 0;
};

/// What the message pump needs from the event loop. The Qt ui implements it
/// with a zero-time single-shot post and a 1 ms timer; tests fake it.
class TASAPHost {
public:
    virtual ~TASAPHost() = default;
    /// Queue one "TimerTick" message, to be delivered after pending events.
    virtual void PostTick() = 0;
    /// Start the 1 ms fall-back timer; it delivers one FallbackTimer message
    /// with low priority (after queued input and paints).
    virtual void StartFallbackTimer() = 0;
    /// Stop the fall-back timer (called when its message arrives).
    virtual void KillFallbackTimer() = 0;
    /// The application is closing down.
    virtual bool ApplicationTerminating() const = 0;
    /// Show an exception text through the application's error display.
    virtual void ShowException(const std::string& text) = 0;
};

/// The message pump that keeps the physics ticking (one per process).
class TASAPHandler {
public:
    enum class Message { TimerTick, FallbackTimer };
    /// Consecutive same-millisecond messages tolerated before the fall-back starts.
    static constexpr int kLimiteRapido = 5000;

    explicit TASAPHandler(TASAPHost& host) : host_(host) {}

    /// The timer it drives (`TimerFisica`), or nullptr. With `postFirstTick`
    /// the timer's PostFirstTick is wired to Posta (and unwired again when
    /// another timer or nullptr is set). Detach (nullptr) before the timer or
    /// this handler is destroyed.
    void SetTimer(TMSTimer* timer, bool postFirstTick = true);
    TMSTimer* Timer() const { return timer_; }

    /// One delivered message. `postTimeMs` is the time it was posted and
    /// `nowMs` the current tick count, both in milliseconds of one clock.
    void HandleMessage(Message message, std::int64_t postTimeMs, std::int64_t nowMs);
    /// Posts one "TimerTick" through the host unless one is already on its
    /// way: the loop needs exactly one, and a second would double its pace.
    void Posta();

    int TooFastCount() const { return tooFast_; }
    bool FallbackPending() const { return fallbackPending_; }
    /// A message is being handled (possibly several, one inside another).
    bool Busy() const { return profundidade_ > 0; }
    /// A "TimerTick" has been posted and not yet delivered.
    bool TickACaminho() const { return aCaminho_; }

private:
    TASAPHost& host_;
    TMSTimer* timer_ = nullptr;
    int tooFast_ = 0;
    bool fallbackPending_ = false;
    int profundidade_ = 0;
    bool aCaminho_ = false;
    bool hooked_ = false;
};

} // namespace tavro
