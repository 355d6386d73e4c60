/*
 * Checks TMSTimer against a RelogioFalso clock whose milliseconds move only when a test adds to
 * them, so every expected time is exact. Timer time counts only enabled periods, is scaled by the
 * speed, and has the offset added for OnTimer. Each Tick runs ProcessMessages before OnTimer, and
 * PostFirstTick fires on each change from disabled to enabled.
 */
#include "physics/MSTimer.h"

#include "FakeClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::RelogioFalso;

TEST(TMSTimer, ConstructorReadsTheClockAndStaysDisabled) {
    RelogioFalso r;
    // 5000 ms on the fake clock reads as 5.0 s, which the constructor stores as both PausedAt and
    // StartTime.
    r.ms = 5000;
    int posts = 0;
    TMSTimer t(r.Relogio());
    t.PostFirstTick = [&] { ++posts; };
    EXPECT_FALSE(t.Enabled());
    EXPECT_DOUBLE_EQ(t.PausedAt(), 5.0);
    EXPECT_DOUBLE_EQ(t.StartTime(), 5.0);
    EXPECT_DOUBLE_EQ(t.Speed(), 1.0);
    EXPECT_EQ(t.SleepInterval(), -1);
    EXPECT_DOUBLE_EQ(t.TimeOffset(), 0.0);
    EXPECT_DOUBLE_EQ(t.LastTime(), 0.0);
    EXPECT_DOUBLE_EQ(t.Delta(), 0.0);
    EXPECT_EQ(t.Nesting(), 0);
    EXPECT_EQ(posts, 0);
}

TEST(TMSTimer, DefaultClockIsMonotonic) {
    TMSTimer t;
    const double a = t.CurrentTime();
    const double b = t.CurrentTime();
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
}

TEST(TMSTimer, EnablingPostsTheFirstTickOnce) {
    RelogioFalso r;
    int posts = 0;
    TMSTimer t(r.Relogio());
    t.PostFirstTick = [&] { ++posts; };
    t.SetEnabled(true);
    EXPECT_TRUE(t.Enabled());
    t.SetEnabled(true); // unchanged: no effect
    EXPECT_EQ(posts, 1);
    t.SetEnabled(false);
    t.SetEnabled(false);
    // Only a change from false to true posts, so the repeated SetEnabled(false) adds nothing and
    // this enable makes the second post.
    t.SetEnabled(true);
    EXPECT_EQ(posts, 2);
}

TEST(TMSTimer, DisabledTimeDoesNotCount) {
    RelogioFalso r;
    r.ms = 10000;
    TMSTimer t(r.Relogio());
    t.Reset();
    t.SetEnabled(true);
    r.ms += 2000;
    // Enabled from 10 000 to 12 000 ms gives 2.0 s; the minute spent disabled is then dropped, so
    // time resumes at 2.0 and one more second gives 3.0.
    EXPECT_DOUBLE_EQ(t.CurrentTime(), 2.0);
    t.SetEnabled(false);
    EXPECT_DOUBLE_EQ(t.PausedAt(), 12.0);
    r.ms += 60000; // a minute disabled
    t.SetEnabled(true);
    EXPECT_DOUBLE_EQ(t.CurrentTime(), 2.0);
    r.ms += 1000;
    EXPECT_DOUBLE_EQ(t.CurrentTime(), 3.0);
}

TEST(TMSTimer, TimeBeforeTheFirstEnableDoesNotCountEither) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    // The clock moves from 1000 to 8000 ms while the timer is still disabled from construction, so
    // enabling starts its time at 0.
    r.ms += 7000;
    t.SetEnabled(true);
    EXPECT_DOUBLE_EQ(t.CurrentTime(), 0.0);
}

TEST(TMSTimer, ResetStartsTheClockAgain) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    t.OnTimer = [](double, double) {};
    t.SetEnabled(true);
    r.ms += 3000;
    t.Tick();
    t.SetTimeOffset(4.0);
    EXPECT_DOUBLE_EQ(t.LastTime(), 3.0);
    r.ms += 500;
    t.Reset();
    EXPECT_DOUBLE_EQ(t.LastTime(), 0.0);
    EXPECT_DOUBLE_EQ(t.TimeOffset(), 0.0);
    // The default 1000 ms plus 3000 and 500 makes Reset take 4.5 s as both the new pause point and
    // the start.
    EXPECT_DOUBLE_EQ(t.PausedAt(), static_cast<double>(r.ms) / 1000.0);
    EXPECT_DOUBLE_EQ(t.StartTime(), t.PausedAt());
    EXPECT_DOUBLE_EQ(t.StoredCurrentTime(), 0.0);
    EXPECT_TRUE(t.Enabled()); // Reset does not touch enabled
}

TEST(TMSTimer, SpeedScalesTime) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    t.SetSpeed(2.5);
    t.SetEnabled(true);
    r.ms += 2000;
    // 2000 ms of enabled time at speed 2.5 reads as 5.0 s.
    EXPECT_DOUBLE_EQ(t.CurrentTime(), 5.0);
}

TEST(TMSTimer, TickProcessesMessagesThenCallsTheHandler) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    std::vector<std::string> ordem;
    std::vector<std::pair<double, double>> chamadas;
    t.ProcessMessages = [&] { ordem.push_back("mensagens"); };
    t.OnTimer = [&](double delta, double time) {
        ordem.push_back("tick");
        EXPECT_EQ(t.Nesting(), 1);
        chamadas.emplace_back(delta, time);
    };
    t.Tick(); // disabled: nothing at all
    EXPECT_TRUE(ordem.empty());

    t.SetEnabled(true);
    r.ms += 250;
    t.Tick();
    r.ms += 100;
    // The offset moves the time passed to OnTimer but not the delta: 0.35 s elapsed plus 10.0
    // gives 10.35, while the delta is the 0.1 s since the previous tick.
    t.SetTimeOffset(10.0);
    t.Tick();
    EXPECT_EQ(ordem, (std::vector<std::string>{"mensagens", "tick", "mensagens", "tick"}));
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_NEAR(chamadas[0].first, 0.25, 1e-12);
    EXPECT_NEAR(chamadas[0].second, 0.25, 1e-12);
    EXPECT_NEAR(chamadas[1].first, 0.1, 1e-12);
    EXPECT_NEAR(chamadas[1].second, 10.35, 1e-12);
    EXPECT_NEAR(t.Delta(), 0.1, 1e-12);
    EXPECT_EQ(t.Nesting(), 0);
}

TEST(TMSTimer, DisabledWhileProcessingMessagesSkipsTheHandler) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    int ticks = 0;
    // Disabling from inside ProcessMessages takes effect before OnTimer, so that tick runs no
    // handler.
    t.ProcessMessages = [&] { t.SetEnabled(false); };
    t.OnTimer = [&](double, double) { ++ticks; };
    t.SetEnabled(true);
    t.Tick();
    EXPECT_EQ(ticks, 0);
}

TEST(TMSTimer, HandlerExceptionLeavesNoTickInProgress) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    t.OnTimer = [](double, double) { throw std::runtime_error("falhou"); };
    t.SetEnabled(true);
    EXPECT_THROW(t.Tick(), std::runtime_error);
    // Nesting is back at 0 and InTick is false even though OnTimer left by an exception.
    EXPECT_EQ(t.Nesting(), 0);
    EXPECT_FALSE(t.InTick());
}

TEST(TMSTimer, SleepIntervalZeroStillTicks) {
    RelogioFalso r;
    TMSTimer t(r.Relogio());
    int ticks = 0;
    t.SetSleepInterval(0);
    t.OnTimer = [&](double, double) { ++ticks; };
    t.SetEnabled(true);
    t.Tick();
    EXPECT_EQ(ticks, 1);
}

TEST(TMSTimerDeathTest, DestroyedDuringATickIsAProgrammingError) {
    // The threadsafe style re-runs the test binary to execute each death statement, so the timers
    // deleted inside belong to the child process alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto* t = new TMSTimer;
            t->OnTimer = [t](double, double) { delete t; };
            t->SetEnabled(true);
            t->Tick();
        },
        "destroyed while a tick is in progress");
    // Deleting the timer from ProcessMessages, before OnTimer would run, must end the same way.
    EXPECT_DEATH(
        {
            auto* t = new TMSTimer;
            t->ProcessMessages = [t] { delete t; };
            t->SetEnabled(true);
            t->Tick();
        },
        "destroyed while a tick is in progress");
}

} // namespace
} // namespace tavro
