// The sample projects shipped in examples/: every one opens and makes its
// report on the command line, as the README's examples run them, and one
// opens in the window from "Abrir" as a user opens it.

#include "documents/ProjectFile.h"
#include "shell/DesignControls.h"
#include "support/ExecucaoDoPrograma.h"
#include "support/PastaTemporaria.h"
#include "ui/AppMenuView.h"
#include "ui/FileDialogs.h"
#include "ui/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace tavro::ui {
namespace {

QStringList Exemplos() {
    QStringList r;
    const QDir pasta(QStringLiteral(TAVRO_EXEMPLOS));
    for (const QString& n : pasta.entryList({QStringLiteral("*.tvp")}, QDir::Files, QDir::Name))
        r << pasta.filePath(n);
    return r;
}

TProjeto Le(const QString& arquivo) {
    return LeCampos(LeArquivoProjeto(QFile::encodeName(arquivo).toStdString()));
}

// What the samples are there to show: a named project each, hung and
// standing arrays, subwoofers, raised zones and two sets.
TEST(Exemplos, TheSamplesShowTheKindsOfDesignTheProgramMakes) {
    const QStringList exemplos = Exemplos();
    ASSERT_GE(exemplos.size(), 5);
    bool empilhado = false, subs = false, tresZonas = false, doisConjuntos = false;
    for (const QString& e : exemplos) {
        const TProjeto p = Le(e);
        EXPECT_NE(p.NomeProjeto.find_first_not_of(' '), std::string::npos) << e.toStdString();
        empilhado = empilhado || p.Fixacao == kFixacaoStacked;
        subs = subs || p.QtdSubs > 0;
        tresZonas = tresZonas || p.Amb3Ativo;
        doisConjuntos = doisConjuntos || p.QtdTAVRO == 2;
    }
    EXPECT_TRUE(empilhado);
    EXPECT_TRUE(subs);
    EXPECT_TRUE(tresZonas);
    EXPECT_TRUE(doisConjuntos);
}

// Each sample through the report path, as `tavro12 --pdf` runs it in the
// README: a sample the program no longer takes fails here.
TEST(Exemplos, EverySampleMakesItsReportOnTheCommandLine) {
    const test::PastaTemporaria pasta;
    const QStringList exemplos = Exemplos();
    ASSERT_GE(exemplos.size(), 5);
    for (const QString& e : exemplos) {
        const QString pdf = QString::fromStdString(
            pasta.Arquivo(QFileInfo(e).completeBaseName().toStdString() + ".pdf"));
        const test::ExecucaoDoPrograma r =
            test::RodaPrograma({QStringLiteral("--pdf"), pdf, e}, pasta.Caminho().string());
        ASSERT_TRUE(r.terminou) << e.toStdString();
        EXPECT_EQ(r.status, 0) << e.toStdString() << ": " << r.erros.toStdString();
        EXPECT_TRUE(r.erros.isEmpty()) << r.erros.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 4) << e.toStdString();
    }
}

class ExemploNaJanela : public WindowFixture {};

TEST_F(ExemploNaJanela, TheTheatreOpensFromAbrirWithItsBalcony) {
    const QString arquivo = QDir(QStringLiteral(TAVRO_EXEMPLOS)).filePath("teatro-com-balcao.tvp");
    const TProjeto esperado = Le(arquivo);

    // "Abrir" on the application menu, the file typed into its dialog.
    auto* responde = new QTimer(window.get());
    responde->setInterval(5);
    QObject::connect(responde, &QTimer::timeout, window.get(), [responde, arquivo] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        responde->stop();
        DigitaArquivo(d, arquivo);
        static_cast<QDialog*>(d)->accept();
    });
    responde->start();
    window->AppMenu()->Open(0);
    Find<QPushButton>("bsAppMenuPageListBox2Items0")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !f().estado.SimulacaoAtiva; }, 60000));
    ASSERT_TRUE(errors.empty()) << errors.front();

    EXPECT_EQ(Find<QLabel>("lblArquivo")->text(), "teatro-com-balcao.tvp");
    EXPECT_EQ(Find<QSpinBox>("edtCaixas")->value(), 8);
    EXPECT_TRUE(Find<QGroupBox>("gbAmb2Ativo")->isChecked());
    // The window shows the file's design, hung as it was when it was made:
    // the file is not changed by opening it.
    EXPECT_EQ(f().CapturaProjeto(), esperado);
    EXPECT_FALSE(f().arquivos.Modificado());
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Teatro com balcão");
}

} // namespace
} // namespace tavro::ui
