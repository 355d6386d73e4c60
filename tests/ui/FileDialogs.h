#pragma once
// Answers a file dialog as a user does: the folder chosen, the name typed in
// the name field. QFileDialog::selectFile leaves the name field alone while
// it has the keyboard focus, so on a busy machine the dialog would be
// accepted with only its folder and stay open.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace tavro::ui {

inline void DigitaArquivo(QFileDialog* dialogo, const QString& caminho) {
    const QFileInfo info(caminho);
    dialogo->setDirectory(info.absolutePath());
    if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nome->setText(info.fileName());
    else
        dialogo->selectFile(caminho);
}

} // namespace tavro::ui
