// The automatic fit in the window: the click opens the modal "Processando"
// dialog, the fit runs behind it with the real event loop stepping the
// physics, the side view keeps painting, and the dialog goes when the fit
// ends; closing the window half-way ends everything cleanly.
// Set TAVRO_FOTOS to a folder to keep pictures of the dialog at work.

#include "support/HeadlessForm.h"
#include "support/ResultadoDoAjuste.h"
#include "ui/CanvasWidget.h"
#include "ui/ProgressDialogView.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tavro::ui {
namespace {

/// Counts the paints of a widget.
class ContaPinturas : public QObject {
public:
    int pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pinturas;
        return false;
    }
};

class AjusteNaJanelaQt : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfrmMain>([this](const std::string& t) { errors.push_back(t); });
        // A close in the middle of the fit finds the design changed; these
        // tests are about the fit stopping, so the changes are let go.
        window->SetSaveChangesAnswerer([](const std::string&) { return SaveChangesAnswer::Discard; });
        window->show();
        // Until the first hang has settled.
        for (int i = 0; i < 2000 && f().estado.SimulacaoAtiva; ++i)
            QTest::qWait(1);
        ASSERT_FALSE(f().estado.SimulacaoAtiva);
        botao = window->findChild<QPushButton*>("btnAutomatico");
        ASSERT_NE(botao, nullptr);
    }
    void TearDown() override { window.reset(); }

    MainForm& f() { return window->Form(); }

    /// The dialog on screen, if any.
    static ProgressDialogView* Dialogo() {
        return qobject_cast<ProgressDialogView*>(QApplication::activeModalWidget());
    }

    static void Foto(QWidget* w, const char* nome) {
        const QByteArray pasta = qgetenv("TAVRO_FOTOS");
        if (pasta.isEmpty() || !w) return;
        QDir().mkpath(QString::fromLocal8Bit(pasta));
        w->grab().save(QString::fromLocal8Bit(pasta) + "/" + nome);
    }

    std::unique_ptr<TfrmMain> window;
    std::vector<std::string> errors;
    QPushButton* botao = nullptr;
};

TEST_F(AjusteNaJanelaQt, TheFitRunsBehindItsDialogWhileTheWindowKeepsPainting) {
    ContaPinturas contador;
    window->SideCanvas()->installEventFilter(&contador);
    std::vector<int> indicador;
    bool modal = false;
    QString titulo, rotulo;
    int pinturasAoAbrir = -1;
    // Looks at the dialog on every pass of the event loop while it is up.
    QTimer olho;
    olho.setInterval(0);
    QObject::connect(&olho, &QTimer::timeout, [&] {
        ProgressDialogView* d = Dialogo();
        if (!d) return;
        if (pinturasAoAbrir < 0) {
            pinturasAoAbrir = contador.pinturas;
            modal = d->isModal();
            titulo = d->windowTitle();
            rotulo = d->findChild<QLabel*>()->text();
        }
        const int v = d->Gauge()->value();
        if (indicador.empty() || indicador.back() != v) {
            indicador.push_back(v);
            if (v > 0 && v < 100 && indicador.size() == 3) {
                // The window with the dialog over it, half-way.
                QImage tela = window->grab().toImage();
                QPainter p(&tela);
                p.drawPixmap(d->mapTo(window.get(), QPoint(0, 0)), d->grab());
                p.end();
                const QByteArray pasta = qgetenv("TAVRO_FOTOS");
                if (!pasta.isEmpty()) {
                    QDir().mkpath(QString::fromLocal8Bit(pasta));
                    tela.save(QString::fromLocal8Bit(pasta) + "/ajuste-em-curso.png");
                }
            }
        }
    });
    olho.start();
    QTest::mouseClick(botao, Qt::LeftButton);
    olho.stop();

    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Dialogo(), nullptr) << "the dialog closed itself";
    EXPECT_TRUE(modal);
    EXPECT_EQ(titulo, "Processando");
    EXPECT_EQ(rotulo, "Ajuste Automático:");
    ASSERT_GE(indicador.size(), 3u);
    EXPECT_EQ(indicador.front(), 0);
    EXPECT_EQ(indicador.back(), 100);
    EXPECT_TRUE(std::is_sorted(indicador.begin(), indicador.end()));
    // The side view painted the fit's steps while the dialog was up.
    EXPECT_GE(contador.pinturas - pinturasAoAbrir, 3);
    Foto(window.get(), "ajuste-concluido.png");

    // The real event loop gives the result the synchronous one gives.
    EXPECT_EQ(test::ResultadoDe(f()), test::AjustePadraoEmRepouso());
    EXPECT_FALSE(f().estado.SimulacaoAtiva);
    EXPECT_FALSE(f().estado.AjusteEmCurso);
}

TEST_F(AjusteNaJanelaQt, EscapeAndCloseLeaveTheDialogUp) {
    bool abertoDepois = false;
    QTimer::singleShot(100, [&] {
        ProgressDialogView* d = Dialogo();
        if (!d) return;
        QTest::keyClick(d, Qt::Key_Escape);
        d->close();
        abertoDepois = d->isVisible() && f().ProgressDlg.IsOpen();
    });
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_TRUE(abertoDepois);
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(errors.empty());
}

// Reset, then "Automático" at once on a machine where a tick takes a while:
// the click waits in the queue while a tick sleeps and is handled when that
// tick processes messages, so the dialog, its start timer and the whole fit
// run inside the tick. The fit must still hang the rig from each hole and end.
TEST_F(AjusteNaJanelaQt, ResetThenAutomaticAtOnceFinishesWhenTheFitRunsInsideATick) {
    TMSTimer& fisica = f().physics.TimerFisica();
    // Slow ticks until the fit starts, so the click lands while one runs.
    fisica.SetSleepInterval(30);
    const int inscricao = f().ProgressDlg.Subscribe([&] {
        if (f().ProgressDlg.Progress() > 0) fisica.SetSleepInterval(-1);
    });
    // A fit that never ends is a failure, not a hang: the window is closed,
    // which stops the fit at its next wait.
    bool travou = false;
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        travou = true;
        window->close();
    });
    bool clicou = false, dentroDoTique = false;
    QTest::mouseClick(window->findChild<QToolButton*>("bsRibbon1Buttons0"), Qt::LeftButton);
    ASSERT_TRUE(f().estado.SimulacaoAtiva) << "the rig swings after Reset";
    // The click goes in when a tick processes messages: a timer that fires
    // at every turn of the loop waits for a turn inside a tick (on a busy
    // machine the first turn may come between ticks), for a second at most.
    QTimer clique;
    clique.setInterval(0);
    QElapsedTimer espera;
    espera.start();
    QObject::connect(&clique, &QTimer::timeout, [&] {
        if (!fisica.InTick() && espera.elapsed() < 1000) return;
        clique.stop();
        clicou = true;
        dentroDoTique = fisica.InTick();
        vigia.start(30000);
        QTest::mouseClick(botao, Qt::LeftButton);
        vigia.stop();
    });
    clique.start();
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 60000 && (!clicou || f().ProgressDlg.IsOpen() || f().estado.SimulacaoAtiva))
        QTest::qWait(10);
    f().ProgressDlg.Unsubscribe(inscricao);
    fisica.SetSleepInterval(-1);

    ASSERT_TRUE(clicou);
    EXPECT_TRUE(dentroDoTique) << "the click was handled inside a physics tick";
    EXPECT_FALSE(travou) << "the fit never ended: the window had to be closed";
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_FALSE(f().ProgressDlg.IsOpen());
    EXPECT_EQ(f().ProgressDlg.Progress(), 100);
    EXPECT_FALSE(f().estado.SimulacaoAtiva);
    EXPECT_EQ(test::ResultadoDe(f()), test::AjustePadraoEmRepouso());
}

struct Momento {
    const char* nome;
    int ms; // after the click; -1: while the rig hangs from a hole being tried
};

class FechaDuranteOAjuste : public AjusteNaJanelaQt,
                            public ::testing::WithParamInterface<Momento> {};

TEST_P(FechaDuranteOAjuste, EndsCleanly) {
    QTimer vigia;
    bool fechou = false;
    if (GetParam().ms >= 0) {
        QTimer::singleShot(GetParam().ms, window.get(), [&] {
            fechou = f().ProgressDlg.IsOpen();
            window->close();
        });
    } else {
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (f().ProgressDlg.IsOpen() && !f().estado.AjusteEmCurso &&
                f().estado.SimulacaoAtiva && f().ctl.edtFuro.Value() == 6) {
                vigia.stop();
                fechou = true;
                window->close();
            }
        });
        vigia.start();
    }
    const int pausas = window->PausasCompletas();
    QTest::mouseClick(botao, Qt::LeftButton);
    ASSERT_TRUE(fechou) << "the window did not close during the fit";
    EXPECT_EQ(window->PausasCompletas(), pausas) << "the closing pause was waited out after the close";
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(f().physics.TimerFisica().Enabled());
    EXPECT_EQ(f().physics.CenaRig(), nullptr);
    EXPECT_FALSE(f().ajuste.EmCurso());
    // Nothing left running finds the design gone.
    QTest::qWait(50);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Momentos, FechaDuranteOAjuste,
                         ::testing::Values(Momento{"AntesDeComecar", 100},
                                           Momento{"NaBuscaDoFuro", -1},
                                           Momento{"NaPausaFinal", 700}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
} // namespace tavro::ui
