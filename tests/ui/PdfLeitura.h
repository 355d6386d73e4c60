#pragma once
// Reading back a PDF the program wrote, with poppler's command-line tools, and
// making one through the window as a user does ("Gerar PDF" with its dialogs
// answered).

#include "ui/AppMenuView.h"
#include "ui/FileDialogs.h"
#include "ui/TfrmMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace tavro::ui::pdf {

/// The tools the readers below use; a test without them is skipped.
inline bool TemFerramentas() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

/// Runs a poppler tool; its standard output, or an empty text when it failed.
inline QString Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// Runs of blanks as one blank: the PDF places the bold value of a data line
/// as a run of its own, and the tools may put one or two blanks before it.
inline QString Simples(QString s) {
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

/// Width and height in points of each page.
inline std::vector<QSizeF> Paginas(const QString& path) {
    std::vector<QSizeF> r;
    const QString info = Poppler(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "99", path});
    const QRegularExpression tamanho(
        QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    for (auto it = tamanho.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        r.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return r;
}

/// The text of one page (from 1), blanks simplified.
inline QString Texto(const QString& path, int pagina) {
    return Simples(
        Poppler(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(pagina), "-l",
                                              QString::number(pagina), path, "-"}));
}

/// "Gerar PDF" from the application menu, the name prompt answered with
/// `projeto` and the save dialog with `path`. Returns how many of the two
/// dialogs showed.
inline int GeraPeloMenu(TfrmMain& window, const QString& path, const QString& projeto) {
    int dialogos = 0;
    // The dialogs are modal: they are answered from the event loop they run.
    QTimer responde;
    responde.setInterval(20);
    QObject::connect(&responde, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QInputDialog*>(w)) {
            ++dialogos;
            d->setTextValue(projeto);
            d->accept();
        } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
            ++dialogos;
            DigitaArquivo(d, path);
            static_cast<QDialog*>(d)->accept();
        }
    });
    responde.start();
    window.AppMenu()->Open(1);
    auto* gerar = window.findChild<QPushButton*>("bsAppMenuPageListBox1Items1");
    EXPECT_NE(gerar, nullptr);
    if (gerar) QTest::mouseClick(gerar, Qt::LeftButton);
    responde.stop();
    QApplication::processEvents();
    return dialogos;
}

} // namespace tavro::ui::pdf
