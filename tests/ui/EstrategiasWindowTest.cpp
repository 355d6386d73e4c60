// The coverage strategies in the real window: the button beside "Automático"
// drops down the three strategies; one chosen runs behind a modal dialog
// with "Cancelar", the design it chose hangs, and a panel shows the spread
// before and after with the plot of the level along the audience.

#include "aiming/AvaliacaoDaPlateia.h"
#include "ui/PainelDaEstrategia.h"
#include "ui/ProgressDialogView.h"
#include "support/RegistroPadrao.h"
#include "ui/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavro::ui {
namespace {

// A fixture that opens a small project in the real window, lets its first simulation finish, then
// starts the undo history and finds the strategies button. One test checks where the button sits
// beside "btnAutomatico" and what its menu offers. The other two pick a menu entry while a
// zero-interval timer watches the modal progress dialog. One lets the strategy finish and then
// checks the panel, the plot and a single undo. The other clicks "Cancelar" partway and checks
// that the design, the applied angle and the history are left as they were.
class EstrategiasNaJanela : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Four boxes over 14 m: a short search.
        const TProjeto p = test::ProjetoPequeno(f().CapturaProjeto());
        // The history starts only after this project has settled, so no undo step exists before a
        // strategy runs; the cancel test relies on this when it expects the undo button disabled.
        f().Aplica(p, MotivoAplicacao::Abertura);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 60000));
        f().historico.Inicia();
        botao = Find<QPushButton>("btnEstrategias");
        ASSERT_NE(botao, nullptr);
    }

    static ProgressDialogView* Dialogo() {
        // Returns null when no modal widget is active or when it is not a ProgressDialogView.
        return qobject_cast<ProgressDialogView*>(QApplication::activeModalWidget());
    }

    /// Triggers the menu entry named `texto` as a click on it would.
    void Escolhe(const QString& texto) {
        // Every action whose text matches is triggered, not just the first. The watching timers
        // fire while this call is still in progress, so the strategy's dialog runs its own event
        // loop inside trigger().
        for (QAction* a : botao->menu()->actions())
            if (a->text() == texto) a->trigger();
        QTest::qWait(50);
    }

    static void Foto(QWidget* w, const char* nome) {
        // Pictures are saved only when TAVRO_FOTOS names a folder; otherwise this does nothing.
        const QByteArray pasta = qgetenv("TAVRO_FOTOS");
        if (pasta.isEmpty() || !w) return;
        QDir().mkpath(QString::fromLocal8Bit(pasta));
        w->grab().save(QString::fromLocal8Bit(pasta) + "/" + nome);
    }

    QPushButton* botao = nullptr;
};

TEST_F(EstrategiasNaJanela, TheButtonBesideAutomaticoOffersTheStrategies) {
    QPushButton* automatico = Find<QPushButton>("btnAutomatico");
    ASSERT_NE(automatico, nullptr);
    EXPECT_EQ(botao->parentWidget(), automatico->parentWidget());
    EXPECT_TRUE(botao->isVisible());
    // Right under it, in the same column.
    EXPECT_EQ(botao->x(), automatico->x());
    EXPECT_GT(botao->y(), automatico->y());
    ASSERT_NE(botao->menu(), nullptr);
    // Emitted by hand so that whatever is connected to aboutToShow runs before the entries are
    // read, without popping the menu up.
    emit botao->menu()->aboutToShow();
    QStringList textos;
    for (QAction* a : botao->menu()->actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{QString::fromUtf8("Cobertura uniforme"),
                                   QString::fromUtf8("Queda de 3 dB"),
                                   QString::fromUtf8("Queda de 6 dB")}));
}

TEST_F(EstrategiasNaJanela, AStrategyRunsBehindItsDialogAndShowsItsResult) {
    const TProjeto inicio = f().CapturaProjeto();
    bool viuDialogo = false, temCancelar = false;
    int maior = 0;
    QTimer olho;
    olho.setInterval(0);
    // With a zero interval the slot runs on each pass of whatever event loop is active, including
    // the dialog's. It records whether "Cancelar" was visible when the dialog was first seen and
    // the highest gauge value reached.
    QObject::connect(&olho, &QTimer::timeout, [&] {
        ProgressDialogView* d = Dialogo();
        if (!d) return;
        if (!viuDialogo) {
            viuDialogo = true;
            temCancelar = d->CancelButton() && d->CancelButton()->isVisible();
        }
        maior = std::max(maior, d->Gauge()->value());
        if (maior > 30 && maior < 90) Foto(d, "estrategia-em-curso.png");
    });
    olho.start();
    Escolhe(QString::fromUtf8("Queda de 3 dB"));
    olho.stop();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(viuDialogo);
    EXPECT_TRUE(temCancelar);
    // A peak of 100 shows the search ran to its end rather than stopping early.
    EXPECT_EQ(maior, 100);
    EXPECT_EQ(Dialogo(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 60000));

    PainelDaEstrategia* painel = window->PainelEstrategia();
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->windowTitle(), QString::fromUtf8("Queda de 3 dB"));
    ASSERT_TRUE(f().estrategias.Ultimo().has_value());
    const ResultadoDaEstrategia& r = *f().estrategias.Ultimo();
    EXPECT_TRUE(painel->Texto()->text().startsWith(
        QString::fromStdString(TextoDoResultado(3, r.antes.desvioDb, r.depois.desvioDb))));
    EXPECT_LT(r.depois.desvioDb, r.antes.desvioDb);
    EXPECT_NE(f().CapturaProjeto(), inicio);
    // The plot is painted: the panel's picture is not a blank.
    const QImage grafico = painel->Grafico()->grab().toImage();
    int laranja = 0;
    for (int y = 0; y < grafico.height(); ++y)
        for (int x = 0; x < grafico.width(); ++x) {
            const QColor c = grafico.pixelColor(x, y);
            // Counts orange pixels: red above 200, green between 70 and 130, blue below 70.
            if (c.red() > 200 && c.green() > 70 && c.green() < 130 && c.blue() < 70) ++laranja;
        }
    EXPECT_GT(laranja, 50) << "the line of the design after is drawn";
    QTest::qWait(100);
    Foto(window.get(), "estrategia-janela.png");
    Foto(painel, "estrategia-painel.png");

    // One undo step takes the whole strategy back.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Undo re-applies the design, so the simulation must finish before the project is compared.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 60000));
    EXPECT_EQ(f().CapturaProjeto(), inicio);
}

TEST_F(EstrategiasNaJanela, CancelarStopsTheSearchAndLeavesTheDesign) {
    const TProjeto inicio = f().CapturaProjeto();
    const double angulo = f().estado.AnguloBumperAplicado;
    bool cancelou = false;
    QTimer olho;
    olho.setInterval(0);
    QObject::connect(&olho, &QTimer::timeout, [&] {
        ProgressDialogView* d = Dialogo();
        // Clicks only once, and only after the gauge reaches 20, so the search is really under way
        // when it is stopped.
        if (!d || cancelou || d->Gauge()->value() < 20) return;
        cancelou = true;
        QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
    });
    olho.start();
    Escolhe(QString::fromUtf8("Cobertura uniforme"));
    olho.stop();
    EXPECT_TRUE(cancelou);
    EXPECT_EQ(Dialogo(), nullptr);
    EXPECT_TRUE(errors.empty());
    // After a cancel there is no result and no panel, and no undo step is recorded.
    EXPECT_FALSE(f().estrategias.Ultimo().has_value());
    EXPECT_EQ(window->PainelEstrategia(), nullptr);
    EXPECT_EQ(f().CapturaProjeto(), inicio);
    EXPECT_EQ(f().estado.AnguloBumperAplicado, angulo);
    EXPECT_FALSE(f().historico.btnDesfazer.Enabled());
}

} // namespace
} // namespace tavro::ui
