#include "FakeClock.h"
#include "physics/MSTimer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tavro {
namespace {

using Msg = TASAPHandler::Message;
using test::HostFalso;
using test::RelogioFalso;

struct Bancada {
    RelogioFalso relogio;
    HostFalso host{relogio};
    TMSTimer timer{relogio.Relogio()};
    TASAPHandler handler{host};
    int ticks = 0;

    Bancada() {
        timer.OnTimer = [this](double, double) { ++ticks; };
        handler.SetTimer(&timer);
    }
    // One message posted and fetched in the same millisecond.
    void Rapida() { handler.HandleMessage(Msg::TimerTick, relogio.ms, relogio.ms); }
};

TEST(TASAPHandler, EnablingTheTimerPostsTheFirstTick) {
    Bancada b;
    b.timer.SetEnabled(true);
    EXPECT_EQ(b.host.postagens, 1);
    ASSERT_EQ(b.host.fila.size(), 1u);
    EXPECT_EQ(b.host.fila.front().tipo, Msg::TimerTick);
}

TEST(TASAPHandler, EachTickMessageTicksOnceAndPostsTheNext) {
    Bancada b;
    b.timer.SetEnabled(true);
    for (int i = 0; i < 10; ++i) {
        b.relogio.ms += 1;
        ASSERT_TRUE(b.host.Entrega(b.handler));
    }
    EXPECT_EQ(b.ticks, 10);
    EXPECT_EQ(b.host.fila.size(), 1u); // exactly one message in flight
    EXPECT_EQ(b.handler.TooFastCount(), 0);
    EXPECT_FALSE(b.handler.Busy());
}

TEST(TASAPHandler, FiveThousandSameMillisecondMessagesStartTheFallback) {
    Bancada b;
    b.timer.SetEnabled(true);
    b.host.fila.clear();
    for (int i = 0; i < TASAPHandler::kLimiteRapido; ++i)
        b.Rapida();
    EXPECT_EQ(b.handler.TooFastCount(), 5000);
    EXPECT_EQ(b.host.fallbacksIniciados, 0);
    EXPECT_EQ(b.ticks, 5000);

    b.Rapida(); // the 5001st
    EXPECT_EQ(b.host.fallbacksIniciados, 1);
    EXPECT_TRUE(b.handler.FallbackPending());
    EXPECT_EQ(b.handler.TooFastCount(), 0);
    EXPECT_EQ(b.ticks, 5000); // this one is dropped
    EXPECT_EQ(b.host.postagens, 1 + 5000);
}

TEST(TASAPHandler, ASlowMessageResetsTheCounter) {
    Bancada b;
    b.timer.SetEnabled(true);
    for (int i = 0; i < 4000; ++i)
        b.Rapida();
    b.handler.HandleMessage(Msg::TimerTick, b.relogio.ms - 1, b.relogio.ms);
    EXPECT_EQ(b.handler.TooFastCount(), 0);
    for (int i = 0; i < 4000; ++i)
        b.Rapida();
    EXPECT_EQ(b.host.fallbacksIniciados, 0);
}

TEST(TASAPHandler, APendingFallbackDropsTicksUntilItFires) {
    Bancada b;
    b.timer.SetEnabled(true);
    for (int i = 0; i <= TASAPHandler::kLimiteRapido; ++i)
        b.Rapida();
    ASSERT_TRUE(b.handler.FallbackPending());
    const int ticks = b.ticks, posts = b.host.postagens;
    for (int i = 0; i < 100; ++i) {
        b.relogio.ms += 1;
        b.handler.HandleMessage(Msg::TimerTick, b.relogio.ms - 1, b.relogio.ms);
    }
    EXPECT_EQ(b.ticks, ticks);
    EXPECT_EQ(b.host.postagens, posts);
    EXPECT_EQ(b.host.fallbacksIniciados, 1);

    // The fall-back fires: it is killed, the handler ticks and restarts the loop.
    b.handler.HandleMessage(Msg::FallbackTimer, b.relogio.ms, b.relogio.ms);
    EXPECT_EQ(b.host.fallbacksMortos, 1);
    EXPECT_FALSE(b.handler.FallbackPending());
    EXPECT_EQ(b.ticks, ticks + 1);
    EXPECT_EQ(b.host.postagens, posts + 1);
}

TEST(TASAPHandler, QueueDrivenLoopYieldsToTheFallbackAndGoesOn) {
    // The loop run by a fake event loop: all messages in the same millisecond.
    Bancada b;
    b.timer.SetEnabled(true);
    for (int i = 0; i < 12000 && b.host.Entrega(b.handler); ++i) {
    }
    EXPECT_EQ(b.host.fallbacksIniciados, 2);
    EXPECT_EQ(b.host.fallbacksMortos, 2);
    EXPECT_GT(b.ticks, 11000);
}

TEST(TASAPHandler, AnExceptionDisablesTheTimerAndIsShownOnce) {
    Bancada b;
    b.timer.OnTimer = [](double, double) { throw std::runtime_error("Range check error"); };
    b.timer.SetEnabled(true);
    int mensagens = 0;
    while (b.host.Entrega(b.handler) && mensagens < 100)
        ++mensagens;
    ASSERT_EQ(b.host.excecoes.size(), 1u);
    EXPECT_EQ(b.host.excecoes[0], "Range check error");
    EXPECT_FALSE(b.timer.Enabled());
    EXPECT_EQ(mensagens, 2); // the failing tick, then the one it posted, which stops
    EXPECT_TRUE(b.host.fila.empty());
}

TEST(TASAPHandler, ADisabledTimerStopsTheLoop) {
    Bancada b;
    b.timer.SetEnabled(true);
    b.relogio.ms += 1;
    b.host.Entrega(b.handler);
    b.timer.SetEnabled(false);
    b.relogio.ms += 1;
    b.host.Entrega(b.handler);
    EXPECT_EQ(b.ticks, 1);
    EXPECT_TRUE(b.host.fila.empty());
    EXPECT_FALSE(b.host.Entrega(b.handler));
}

TEST(TASAPHandler, DetachingUnhooksTheFirstPost) {
    Bancada b;
    b.handler.SetTimer(nullptr);
    b.timer.SetEnabled(true);
    EXPECT_EQ(b.host.postagens, 0);
    EXPECT_FALSE(b.timer.PostFirstTick);
}

TEST(TASAPHandler, NoTimerNoTick) {
    RelogioFalso r;
    HostFalso host(r);
    TASAPHandler h(host);
    h.HandleMessage(Msg::TimerTick, r.ms, r.ms + 1);
    EXPECT_EQ(host.postagens, 0);
}

TEST(TASAPHandler, TerminatingDisablesInsteadOfStepping) {
    Bancada b;
    b.timer.SetEnabled(true);
    b.host.terminando = true;
    while (b.host.Entrega(b.handler)) {
    }
    EXPECT_EQ(b.ticks, 0);
    EXPECT_FALSE(b.timer.Enabled());
    EXPECT_EQ(b.host.postagens, 2); // the first tick and the one posted after disabling
}

TEST(TASAPHandler, AMessageArrivingDuringATickIsIgnored) {
    Bancada b;
    int aninhados = 0;
    // Processing pending messages inside Tick delivers another tick message.
    b.timer.ProcessMessages = [&] {
        if (!b.host.fila.empty()) {
            ++aninhados;
            b.host.Entrega(b.handler);
        }
    };
    b.timer.SetEnabled(true);
    b.host.PostTick(); // a second message in flight
    b.relogio.ms += 1;
    b.host.Entrega(b.handler);
    EXPECT_EQ(aninhados, 1);
    EXPECT_EQ(b.ticks, 1);
    EXPECT_EQ(b.host.fila.size(), 1u); // only the outer message posted again
}

TEST(TASAPHandler, ATickAlreadyInProgressIsNotEntered) {
    // A tick started outside the pump (nesting 1) lets the message through
    // without a second tick, but keeps the loop alive.
    Bancada b;
    b.timer.SetEnabled(true);
    b.host.fila.clear();
    int dentro = 0;
    b.timer.OnTimer = [&](double, double) {
        ++dentro;
        b.handler.HandleMessage(Msg::TimerTick, b.relogio.ms - 1, b.relogio.ms);
    };
    b.timer.Tick();
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(b.host.postagens, 1 + 1);
}

} // namespace
} // namespace tavro
