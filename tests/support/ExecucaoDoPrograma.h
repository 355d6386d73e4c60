#pragma once
// The program itself, run by the command-line tests as a user's script runs
// it: in a folder of the test's, with no display to talk to, so that it must
// set itself up without one.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace tavro::test {

struct ExecucaoDoPrograma {
    /// It ended by itself (not killed, not past the wait).
    bool terminou = false;
    int status = -1;
    /// Standard output as written, and read as UTF-8.
    QByteArray bytes;
    QString saida;
    QString erros;
};

/// Runs the program built for the tests (TAVRO_PROGRAMA) with `argumentos` in
/// `pasta`, waiting at most `esperaMs` for it to end.
inline ExecucaoDoPrograma RodaPrograma(const QStringList& argumentos, const std::string& pasta,
                                       int esperaMs = 180000) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ambiente.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(ambiente);
    p.setWorkingDirectory(QString::fromStdString(pasta));
    p.start(QStringLiteral(TAVRO_PROGRAMA), argumentos);
    ExecucaoDoPrograma r;
    r.terminou = p.waitForFinished(esperaMs) && p.exitStatus() == QProcess::NormalExit;
    r.status = p.exitCode();
    r.bytes = p.readAllStandardOutput();
    r.saida = QString::fromUtf8(r.bytes);
    r.erros = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace tavro::test
