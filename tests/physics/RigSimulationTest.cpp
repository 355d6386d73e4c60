#include "physics/RigSimulation.h"

#include "FakeClock.h"
#include "RigEquilibrium.h"
#include "base/Errors.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tavro {
namespace {

using test::HostFalso;
using test::RelogioFalso;

// The window's physics, headless: the timer's ticks go through the message
// pump, a fake event loop delivers the posted messages, and a 500 ms check
// plays `tmrAllSleepTimer`.
struct Janela {
    RelogioFalso relogio;
    HostFalso host{relogio};
    TASAPHandler handler{host};
    double anguloBumper = 0.0;
    RigSimulation fisica{anguloBumper, relogio.Relogio()};
    bool simulacaoAtiva = false;
    std::int64_t proximaVerificacao = 0;
    std::vector<double> angulosPorPasso; // AnguloBumper after each world step
    int verificacoes = 0;

    Janela() { handler.SetTimer(&fisica.TimerFisica()); }
    ~Janela() { handler.SetTimer(nullptr); }

    void ResetBumper(const RigSnapshot& rig) {
        fisica.Restart(rig);
        simulacaoAtiva = true;
        proximaVerificacao = relogio.ms + 500;
    }

    void TmrAllSleepTimer() {
        ++verificacoes;
        if (fisica.CenaRig() == nullptr) return;
        if (fisica.Settled()) {
            simulacaoAtiva = false;
            fisica.Stop();
        }
    }

    /// Runs the event loop; `passoMs` says how much wall time each message takes.
    /// Returns the number of messages delivered.
    int Roda(const std::function<std::int64_t(int)>& passoMs, int limite = 100000) {
        int n = 0;
        while (n < limite) {
            const int antes = fisica.CenaRig() ? fisica.CenaRig()->StepCount() : 0;
            if (!host.Entrega(handler)) break;
            ++n;
            if (fisica.CenaRig() && fisica.CenaRig()->StepCount() != antes) {
                angulosPorPasso.push_back(anguloBumper);
            }
            relogio.ms += passoMs(n);
            if (simulacaoAtiva && relogio.ms >= proximaVerificacao) {
                proximaVerificacao += 500;
                TmrAllSleepTimer();
            }
        }
        return n;
    }
};

TEST(RigSimulation, HeadlessWindowRunSettlesAndStopsByItself) {
    Janela j;
    j.ResetBumper(RigSnapshot{});
    j.Roda([](int) { return 20; }); // 20 ms per tick
    EXPECT_FALSE(j.simulacaoAtiva);
    EXPECT_FALSE(j.fisica.TimerFisica().Enabled());
    EXPECT_TRUE(j.host.fila.empty());
    EXPECT_TRUE(j.host.excecoes.empty());
    ASSERT_NE(j.fisica.CenaRig(), nullptr); // the scene stays after settling
    EXPECT_TRUE(j.fisica.Settled());
    EXPECT_NEAR(-j.anguloBumper, test::AnguloEquilibrioGraus(RigSnapshot{}), 0.001);
    EXPECT_NEAR(j.anguloBumper, -2.92, 0.005);
    // Ticks keep stepping the sleeping world until the next 500 ms check.
    EXPECT_GE(j.verificacoes, 1);
    EXPECT_EQ(static_cast<int>(j.angulosPorPasso.size()), j.fisica.CenaRig()->StepCount());
}

TEST(RigSimulation, ResultDoesNotDependOnWallTimeBetweenTicks) {
    const std::vector<std::function<std::int64_t(int)>> relogios = {
        [](int n) { return n < 6000 ? 0 : 1000; },   // frozen, through the fall-back, then slow
        [](int n) { return n % 50 == 0 ? 100 : 0; }, // bursts within one millisecond
        [](int) { return 1; },                       // a fast machine
        [](int) { return 16; },                      // one paint per tick
        [](int) { return 1000; },                    // a very slow machine
        [](int n) { return (n * 7919) % 613; },      // irregular
    };
    std::vector<std::vector<double>> sequencias;
    for (const auto& passo : relogios) {
        Janela j;
        RigSnapshot rig;
        rig.furo = 1;
        rig.angulos[0] = 2;
        j.ResetBumper(rig);
        j.Roda(passo);
        EXPECT_FALSE(j.simulacaoAtiva);
        if (sequencias.empty()) {
            EXPECT_EQ(j.host.fallbacksIniciados, 1);
        }
        sequencias.push_back(j.angulosPorPasso);
    }
    // The same angles step by step; runs differ only in how many extra steps
    // of the sleeping rig happened before the 500 ms check.
    std::size_t comum = sequencias[0].size();
    for (const auto& s : sequencias)
        comum = std::min(comum, s.size());
    ASSERT_GT(comum, 10u);
    for (std::size_t i = 1; i < sequencias.size(); ++i) {
        for (std::size_t k = 0; k < comum; ++k)
            ASSERT_EQ(sequencias[i][k], sequencias[0][k]) << k;
        EXPECT_EQ(sequencias[i].back(), sequencias[0].back());
    }
}

TEST(RigSimulation, RestartReplacesTheSceneAndKeepsOneTickInFlight) {
    Janela j;
    j.ResetBumper(RigSnapshot{});
    EXPECT_EQ(j.host.fila.size(), 1u);
    j.Roda([](int) { return 5; }, 4);
    const TTavro6* antiga = j.fisica.CenaRig();
    ASSERT_NE(antiga, nullptr);
    EXPECT_EQ(antiga->StepCount(), 4);

    RigSnapshot furo5;
    furo5.furo = 5;
    j.ResetBumper(furo5);
    EXPECT_EQ(j.host.fila.size(), 1u); // already enabled: no second loop
    EXPECT_EQ(j.fisica.CenaRig()->StepCount(), 0);
    EXPECT_EQ(j.fisica.TimerFisica().LastTime(), 0.0);
    j.Roda([](int) { return 5; });
    EXPECT_FALSE(j.simulacaoAtiva);
    EXPECT_NEAR(-j.anguloBumper, test::AnguloEquilibrioGraus(furo5), 0.001);
}

TEST(RigSimulation, BadHoleIsATypedErrorAndThePreviousSceneStaysUsable) {
    Janela j;
    j.ResetBumper(RigSnapshot{});
    j.Roda([](int) { return 5; }, 3);
    const TTavro6* anterior = j.fisica.CenaRig();
    ASSERT_NE(anterior, nullptr);
    RigSnapshot errado;
    errado.furo = 8;
    EXPECT_THROW(j.fisica.Restart(errado), RangeError);
    EXPECT_EQ(j.fisica.CenaRig(), anterior);
    // The previous run goes on and settles where the default rig rests.
    j.Roda([](int) { return 5; });
    EXPECT_FALSE(j.simulacaoAtiva);
    EXPECT_TRUE(j.fisica.Settled());
    EXPECT_NEAR(-j.anguloBumper, test::AnguloEquilibrioGraus(RigSnapshot{}), 0.001);
    EXPECT_TRUE(j.host.excecoes.empty());
}

TEST(RigSimulation, TickWithoutSceneDisablesTheTimer) {
    double angulo = 0.0;
    RigSimulation s(angulo);
    s.TimerFisica().SetEnabled(true);
    s.OnTick(0.1, 0.1);
    EXPECT_FALSE(s.TimerFisica().Enabled());
}

TEST(RigSimulation, StepFlagsReachTheScene) {
    double angulo = 0.0;
    RelogioFalso r;
    RigSimulation s(angulo, r.Relogio());
    s.Restart(RigSnapshot{});
    s.Passo().suspenso = true;
    s.TimerFisica().Tick();
    EXPECT_EQ(s.CenaRig()->StepCount(), 0);
    s.ClearStepFlags();
    s.TimerFisica().Tick();
    EXPECT_EQ(s.CenaRig()->StepCount(), 1);
    EXPECT_NE(angulo, 0.0);
}

TEST(RigSimulation, AnExceptionInATickIsShownOnceAndStopsTheLoop) {
    Janela j;
    j.ResetBumper(RigSnapshot{});
    int ticks = 0;
    j.fisica.TimerFisica().OnTimer = [&](double d, double t) {
        if (++ticks == 3) throw RangeError("Erro de teste");
        j.fisica.OnTick(d, t);
    };
    j.Roda([](int) { return 5; });
    ASSERT_EQ(j.host.excecoes.size(), 1u);
    EXPECT_EQ(j.host.excecoes[0], "Erro de teste");
    EXPECT_FALSE(j.fisica.TimerFisica().Enabled());
    EXPECT_EQ(ticks, 3);
    // tmrAllSleep keeps running; the rig never slept, so nothing settles.
    EXPECT_TRUE(j.simulacaoAtiva);
}

} // namespace
} // namespace tavro
