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

// A tick processes pending messages before it steps, so tick messages can
// arrive inside it. One that comes while the tick still processes messages
// steps at once, inside it; one that comes while the tick steps is kept for
// after the step. Either way no step is lost and the loop goes on with one
// message on its way.
TEST(TASAPHandler, AMessageArrivingInsideATickIsNeverLost) {
    struct Caso {
        const char* onde;
        bool durantePasso; ///< delivered from the step itself, not from ProcessMessages
        int passosDentro;  ///< steps taken by the time the outer message is done
    };
    for (const Caso& caso : {Caso{"processing messages", false, 2}, Caso{"stepping", true, 1}}) {
        SCOPED_TRACE(caso.onde);
        Bancada b;
        int aninhados = 0;
        auto entregaUma = [&] {
            if (aninhados == 0 && !b.host.fila.empty()) {
                ++aninhados;
                b.host.Entrega(b.handler);
            }
        };
        b.timer.ProcessMessages = [&] {
            if (!caso.durantePasso) entregaUma();
        };
        b.timer.OnTimer = [&](double, double) {
            ++b.ticks;
            if (caso.durantePasso) entregaUma();
        };
        b.timer.SetEnabled(true);
        b.host.PostTick(); // a second message in flight
        b.relogio.ms += 1;
        b.host.Entrega(b.handler);
        EXPECT_EQ(aninhados, 1);
        EXPECT_EQ(b.ticks, caso.passosDentro);
        // The loop goes on with exactly one message.
        ASSERT_EQ(b.host.fila.size(), 1u);
        EXPECT_TRUE(b.handler.TickACaminho());
        EXPECT_FALSE(b.handler.Busy());
        b.relogio.ms += 1;
        b.host.Entrega(b.handler);
        EXPECT_EQ(b.ticks, caso.passosDentro + 1);
        EXPECT_EQ(b.host.fila.size(), 1u);
    }
}

// A wait inside a tick (a modal dialog, the automatic fit waiting for the rig
// to settle) turns the loop over and over while the tick that holds it has
// not stepped yet. The physics must go on meanwhile, whether the waiter
// restarts the timer or only asks for the next tick.
TEST(TASAPHandler, AWaitInsideATickSeesThePhysicsStep) {
    for (const bool reinicia : {true, false}) {
        SCOPED_TRACE(reinicia ? "the timer restarted" : "a tick asked for");
        Bancada b;
        int esperas = 0, passosNaEspera = -1;
        b.timer.ProcessMessages = [&] {
            if (esperas++ > 0) return; // only the outer tick waits
            if (reinicia) {
                b.timer.SetEnabled(false);
                b.timer.SetEnabled(true);
            }
            const int antes = b.ticks;
            for (int volta = 0; volta < 1000 && b.ticks < antes + 5; ++volta) {
                b.timer.PedeTique();
                b.relogio.ms += 1;
                b.host.Entrega(b.handler);
            }
            passosNaEspera = b.ticks - antes;
        };
        b.timer.SetEnabled(true);
        b.relogio.ms += 1;
        b.host.Entrega(b.handler);
        EXPECT_EQ(passosNaEspera, 5);
        EXPECT_EQ(b.ticks, 6); // and the tick that waited steps afterwards
        EXPECT_EQ(b.host.fila.size(), 1u);
    }
}

TEST(TASAPHandler, OneTickMessageIsOnItsWayAtATime) {
    Bancada b;
    b.timer.SetEnabled(true);
    b.timer.PedeTique();
    b.timer.SetEnabled(false);
    b.timer.SetEnabled(true);
    b.timer.PedeTique();
    EXPECT_EQ(b.host.postagens, 1);
    b.relogio.ms += 1;
    b.host.Entrega(b.handler);
    EXPECT_EQ(b.ticks, 1);
    EXPECT_EQ(b.host.postagens, 2);
    // A disabled timer asks for nothing.
    b.timer.SetEnabled(false);
    b.relogio.ms += 1;
    b.host.Entrega(b.handler);
    b.timer.PedeTique();
    EXPECT_TRUE(b.host.fila.empty());
    EXPECT_FALSE(b.handler.TickACaminho());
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
