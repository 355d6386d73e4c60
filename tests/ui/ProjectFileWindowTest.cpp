// The project file in the window: the "Arquivos" page's commands with their
// real dialogs, the file's name in the ribbon, a file dropped on the window,
// and the question before a close loses changes.

#include "documents/ProjectFile.h"
#include "support/PastaTemporaria.h"
#include "ui/AppMenuView.h"
#include "ui/FileDialogs.h"
#include "ui/WindowFixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tavro::ui {
namespace {

using test::LeBytes;
using test::PastaTemporaria;

// Adds to the window fixture a folder for project files, a watch that answers modal dialogs, and
// short ways to reach the menu's command buttons and the main form.
class ProjectFileWindow : public WindowFixture {
protected:
    // Folder for the files a test writes and reads; Arquivo names a file in it.
    PastaTemporaria pasta;

    /// Runs `passo` on the next modal dialog of type W as soon as it shows.
    /// The watch ends with it, or when the timer returned is deleted.
    template <class W> QTimer* QuandoAbrir(std::function<void(W*)> passo) {
        // Parented to the window, so a watch whose dialog never shows is destroyed with the window
        // and does not poll on.
        auto* timer = new QTimer(window.get());
        // Polling is needed because each dialog runs modally: the call that opens it returns only
        // once it closes, so the answer must come from a timer firing inside the dialog's own
        // event loop.
        timer->setInterval(5);
        // passo is captured by value because the parameter is gone by the time the timer fires.
        QObject::connect(timer, &QTimer::timeout, window.get(), [timer, passo] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            // Ticks before the dialog exists, or while another kind of modal widget is on top,
            // just wait for the next tick.
            if (!w || !w->isVisible()) return;
            // Stopped and queued for deletion before passo runs, so the watch fires once even when
            // passo opens further dialogs whose nested event loops would tick it again;
            // deleteLater waits until this slot has returned.
            timer->stop();
            timer->deleteLater();
            passo(w);
        });
        timer->start();
        return timer;
    }

    // Commands are found by object name: Items0 of ListBox2 is Abrir and Items1 is Salvar, as the
    // first test checks.
    QPushButton* Comando(const char* nome) { return Find<QPushButton>(nome); }

    MainForm& Form() { return window->Form(); }
};

// Page 0 of the application menu is the Arquivos page; each command shows a title label and a
// caption label.
TEST_F(ProjectFileWindow, TheArquivosPageShowsOpenAndSave) {
    window->AppMenu()->Open(0);
    QPushButton* abrir = Comando("bsAppMenuPageListBox2Items0");
    QPushButton* salvar = Comando("bsAppMenuPageListBox2Items1");
    ASSERT_TRUE(abrir && salvar);
    EXPECT_TRUE(abrir->isVisible());
    EXPECT_EQ(abrir->findChild<QLabel*>("appMenuCommandTitle")->text(), "Abrir");
    EXPECT_EQ(abrir->findChild<QLabel*>("appMenuCommandCaption")->text(),
              QString::fromUtf8(" Abrir um arquivo com configurações do line"));
    EXPECT_EQ(salvar->findChild<QLabel*>("appMenuCommandTitle")->text(), "Salvar");
    EXPECT_EQ(salvar->findChild<QLabel*>("appMenuCommandCaption")->text(),
              QString::fromUtf8("Salvar as configurações atuais do line no arquivo"));
}

// Covers the whole save: the name prompt, the file dialog's title, filter and starting folder, the
// bytes written and the ribbon label.
TEST_F(ProjectFileWindow, SaveAsksTheNameThenTheFileAndTheRibbonNamesIt) {
    const QString arquivo = QString::fromStdString(pasta.Arquivo("palco"));
    QString pastaInicial, titulo;
    QStringList filtros;
    // Save shows two dialogs in turn, so the file dialog's watch is armed inside the name prompt's
    // step, before accept lets the command go on to it.
    QuandoAbrir<QInputDialog>([&](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Projeto");
        EXPECT_EQ(d->labelText(), "Digite o nome e o local do projeto:");
        d->setTextValue(QString::fromUtf8("Ginásio"));
        QuandoAbrir<QFileDialog>([&](QFileDialog* f) {
            titulo = f->windowTitle();
            filtros = f->nameFilters();
            pastaInicial = f->directory().absolutePath();
            DigitaArquivo(f, arquivo); // typed without its extension
            static_cast<QDialog*>(f)->accept();
        });
        d->accept();
    });
    window->AppMenu()->Open(0);
    Comando("bsAppMenuPageListBox2Items1")->click();

    EXPECT_EQ(titulo, QString::fromUtf8("Salvar configuração"));
    ASSERT_EQ(filtros.size(), 1);
    // Both spellings of the extension, as names on Linux are case-sensitive.
    EXPECT_EQ(filtros[0], "Arquivos .TVP (*.tvp *.TVP)");
    // Not the program's folder, which a user usually cannot write to.
    EXPECT_NE(pastaInicial, QCoreApplication::applicationDirPath());
    // Expected starting folder: the documents folder, or the home folder when that does not exist.
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documentos).exists()) documentos = QDir::homePath();
    EXPECT_EQ(pastaInicial, QDir(documentos).absolutePath());

    // The typed name had no extension, so finding the file as palco.tvp shows the extension was
    // added.
    const std::string salvo = pasta.Arquivo("palco.tvp");
    const auto bytes = LeBytes(salvo);
    // The file is one fixed-size record. With "Ginásio" (7 characters) byte 0 is 7 and byte 4 is
    // á, which fits a length byte followed by the characters: G, i and n at bytes 1 to 3.
    ASSERT_EQ(bytes.size(), kTamanhoRegistro);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[4], 0xE1); // á in Windows-1252
    EXPECT_TRUE(errors.empty());
    auto* rotulo = Find<QLabel>("lblArquivo");
    EXPECT_EQ(rotulo->text(), "palco.tvp");
    // The label shows only the file name; the tooltip carries the full path.
    EXPECT_EQ(rotulo->toolTip().toStdString(), salvo);
    EXPECT_TRUE(rotulo->isVisible());
}

// The title as the window system shows it: Qt appends the application's
// display name, when the program gave it one, to a title not ending in it.
QString TituloNaTela(const QWidget& janela) {
    QString titulo = janela.windowTitle();
    const QString nome = QGuiApplication::applicationDisplayName();
    // applicationDisplayName falls back to applicationName when none was set, so equal names mean
    // nothing is appended.
    if (nome != QCoreApplication::applicationName() && !titulo.endsWith(nome))
        titulo += QString::fromUtf8(" — ") + nome;
    return titulo;
}

TEST_F(ProjectFileWindow, TheTitleNamesTheProgramTheFileAndUnsavedChangesOnce) {
    const QString programa = QString::fromUtf8(TfrmMain::kCaption);
    auto salva = [&] {
        QuandoAbrir<QInputDialog>([&](QInputDialog* d) {
            d->setTextValue(QStringLiteral("Palco"));
            QuandoAbrir<QFileDialog>([&](QFileDialog* f) {
                DigitaArquivo(f, QString::fromStdString(pasta.Arquivo("palco.tvp")));
                static_cast<QDialog*>(f)->accept();
            });
            d->accept();
        });
        window->AppMenu()->Open(0);
        Comando("bsAppMenuPageListBox2Items1")->click();
    };
    // Steps run in order on the same window, each starting from the state the last one left, so
    // the expected titles build on one another: the hole set to 5, a save, then the hole set to 4.
    const struct {
        const char* passo;
        std::function<void()> faz;
        QString titulo;
    } passos[] = {
        {"at start", [] {}, programa},
        {"edited", [&] { Form().ctl.edtFuro.SetValue(5); }, programa + " *"},
        {"saved", salva, programa + " - palco.tvp"},
        {"edited after the save", [&] { Form().ctl.edtFuro.SetValue(4); },
         programa + " - palco.tvp *"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        // Lets queued title updates run before the title is read.
        QApplication::processEvents();
        const QString titulo = TituloNaTela(*window);
        EXPECT_EQ(titulo, p.titulo) << titulo.toStdString();
        // The program's name must appear exactly once, whether it comes from the window's title or
        // from TituloNaTela's suffix.
        EXPECT_EQ(titulo.count(programa), 1) << titulo.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectFileWindow, QtsOwnDialogsAndQuestionsArePortuguese) {
    // A file already at the chosen path, so the dialog has to ask before replacing it.
    const std::string existente = pasta.Arquivo("palco.tvp");
    test::EscreveBytes(existente, {1, 2, 3});
    QStringList botoesDialogo, rotulos, botoesPergunta, cancelar;
    QString pergunta;
    QuandoAbrir<QInputDialog>([&](QInputDialog* d) {
        // The name prompt's buttons are read here, while it is the active modal widget.
        for (QPushButton* b : d->findChildren<QPushButton*>()) cancelar << b->text();
        d->setTextValue(QStringLiteral("Palco"));
        QuandoAbrir<QFileDialog>([&](QFileDialog* f) {
            for (QPushButton* b : f->findChildren<QPushButton*>()) botoesDialogo << b->text();
            // Labels are looked up by object name and skipped when absent, so a missing one shows
            // up as a shorter list in the check below.
            for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (auto* l = f->findChild<QLabel*>(nome)) rotulos << l->text();
            DigitaArquivo(f, QString::fromStdString(existente));
            // Replacing the file is asked first; the answer is no.
            QuandoAbrir<QMessageBox>([&](QMessageBox* m) {
                pergunta = m->text();
                for (QAbstractButton* b : m->buttons()) botoesPergunta << b->text();
                m->button(QMessageBox::No)->click();
            });
            // Answering No leaves the file dialog open, so reject closes it and the save is
            // abandoned.
            static_cast<QDialog*>(f)->accept();
            static_cast<QDialog*>(f)->reject();
        });
        d->accept();
    });
    window->AppMenu()->Open(0);
    Comando("bsAppMenuPageListBox2Items1")->click();

    // Sorted so the check does not depend on the order the buttons are laid out in.
    botoesDialogo.sort();
    EXPECT_EQ(botoesDialogo, (QStringList{"&Salvar", "Cancelar"}));
    EXPECT_EQ(rotulos, (QStringList{"Procurar em:", "&Nome do arquivo:", "Arquivos do tipo:"}));
    EXPECT_TRUE(pergunta.contains(QString::fromUtf8("já existe"))) << pergunta.toStdString();
    botoesPergunta.sort();
    EXPECT_EQ(botoesPergunta, (QStringList{QString::fromUtf8("&Não"), "&Sim"}));
    EXPECT_TRUE(cancelar.contains("Cancelar")) << cancelar.join(',').toStdString();
    // The answer kept the file.
    EXPECT_EQ(LeBytes(existente), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectFileWindow, OpenFromTheMenuLoadsTheChosenFile) {
    // A valid record from the form's current project with only the box count and name changed, so
    // the loaded file can be told apart by its count of 4.
    TProjeto p = Form().CapturaProjeto();
    p.QtdCaixas = 4;
    p.NomeProjeto = "Quatro";
    RegistroProjeto r{};
    GravaCampos(p, r);
    const std::string arquivo = pasta.Arquivo("quatro.tvp");
    test::EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));

    QString titulo;
    QuandoAbrir<QFileDialog>([&](QFileDialog* f) {
        titulo = f->windowTitle();
        // ExistingFile makes the dialog accept only a file that is there.
        EXPECT_EQ(f->fileMode(), QFileDialog::ExistingFile);
        DigitaArquivo(f, QString::fromStdString(arquivo));
        static_cast<QDialog*>(f)->accept();
    });
    window->AppMenu()->Open(0);
    Comando("bsAppMenuPageListBox2Items0")->click();
    EXPECT_EQ(titulo, "Abrir arquivo");
    // The loaded value must reach both the form's state and the spin box the user sees.
    EXPECT_EQ(Form().estado.QtdCaixas, 4);
    EXPECT_EQ(Find<QSpinBox>("edtCaixas")->value(), 4);
    EXPECT_EQ(Find<QLabel>("lblArquivo")->text(), "quatro.tvp");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProjectFileWindow, AFileDroppedOnTheWindowOpensAndABadOneIsRefused) {
    TProjeto p = Form().CapturaProjeto();
    p.QtdSubs = 0;
    p.QtdCaixas = 12;
    RegistroProjeto r{};
    GravaCampos(p, r);
    const std::string bom = pasta.Arquivo("doze.tvp");
    test::EscreveBytes(bom, std::vector<std::uint8_t>(r.begin(), r.end()));
    const std::string ruim = pasta.Arquivo("ruim.tvp");
    // 100 zero bytes: a file that cannot be read as a project.
    test::EscreveBytes(ruim, std::vector<std::uint8_t>(100, 0));

    auto solta = [this](const std::string& arquivo) {
        QMimeData dados;
        dados.setUrls({QUrl::fromLocalFile(QString::fromStdString(arquivo))});
        const QPoint onde = window->rect().center();
        // The drag-enter is sent first and must be accepted, since in a real drag a window that
        // refuses it is never offered the drop.
        QDragEnterEvent entra(onde, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent solta(onde, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &solta);
        // Lets anything the drop queued finish before the checks.
        QApplication::processEvents();
    };
    solta(bom);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Form().estado.QtdCaixas, 12);

    solta(ruim);
    // A refused file gives exactly one error naming its path and changes nothing: the design keeps
    // 12 boxes and the ribbon still names doze.tvp.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(ruim), std::string::npos);
    EXPECT_EQ(Form().estado.QtdCaixas, 12);
    EXPECT_EQ(Find<QLabel>("lblArquivo")->text(), "doze.tvp");

    // The command line's file goes the same way.
    EXPECT_FALSE(window->AbreArquivo(QString::fromStdString(pasta.Arquivo("falta.tvp"))));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ProjectFileWindow, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    // With no answerer set, the window shows its own message box, which the watch below answers.
    window->SetSaveChangesAnswerer(nullptr); // the real question
    // Changing the hole makes the design unsaved, so closing has to ask.
    Form().ctl.edtFuro.SetValue(6);
    QString texto;
    QStringList botoes;
    QuandoAbrir<QMessageBox>([&](QMessageBox* m) {
        texto = m->text();
        for (QAbstractButton* b : m->buttons()) botoes << b->text();
        // Buttons are found by object name, so the click does not rest on their translated text.
        m->findChild<QPushButton*>("Cancelar")->click();
    });
    window->close();
    EXPECT_EQ(texto, QString::fromUtf8("Salvar as alterações do projeto?"));
    botoes.sort();
    EXPECT_EQ(botoes, (QStringList{"Cancelar", QString::fromUtf8("Não salvar"), "Salvar"}));
    EXPECT_TRUE(window->isVisible());
    // Cancelling leaves the simulation as it was: if it was running, its timer is still on.
    EXPECT_TRUE(Form().physics.TimerFisica().Enabled() || !Form().estado.SimulacaoAtiva);
    // The design still answers edits.
    Form().ctl.edtFuro.SetValue(2);
    EXPECT_EQ(Find<QSpinBox>("edtFuro")->value(), 2);

    // Não salvar closes without writing: the window hides and the physics drops its rig scene.
    QuandoAbrir<QMessageBox>(
        [](QMessageBox* m) { m->findChild<QPushButton*>("NaoSalvar")->click(); });
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Form().physics.CenaRig(), nullptr);
}

// Opening another file over changes not yet saved asks first, by the menu
// and by a drop alike: Cancelar keeps the design and its changes, Não salvar
// opens the file, Salvar writes the changes before the file opens.
TEST_F(ProjectFileWindow, OpeningOverUnsavedChangesAsksFirst) {
    window->SetSaveChangesAnswerer(nullptr); // the real question
    // Whatever fails below, the window closes at the end without asking.
    struct Fecha {
        TfrmMain& w;
        ~Fecha() {
            w.SetSaveChangesAnswerer([](const std::string&) { return SaveChangesAnswer::Discard; });
        }
    } fecha{*window};
    TProjeto p = Form().CapturaProjeto();
    p.QtdSubs = 0;
    p.QtdCaixas = 10;
    p.NomeProjeto = "Dez";
    RegistroProjeto r{};
    GravaCampos(p, r);
    const std::string dez = pasta.Arquivo("dez.tvp");
    test::EscreveBytes(dez, std::vector<std::uint8_t>(r.begin(), r.end()));
    // Opening dez.tvp first gives a named file with no changes, the state each round below returns
    // to.
    ASSERT_TRUE(window->AbreArquivo(QString::fromStdString(dez)));

    // The file dialog comes only once the question lets the open go on; one
    // that comes after a Cancelar is closed and counted.
    int dialogosDemais = 0;
    auto abrePeloMenu = [&](bool escolheArquivo) {
        // A QPointer because the timer deletes itself once it fires, leaving the pointer null so
        // the delete below does nothing; when the dialog never came, that delete ends the watch so
        // it cannot answer a later dialog.
        QPointer<QTimer> vigia = QuandoAbrir<QFileDialog>([&, escolheArquivo](QFileDialog* f) {
            if (!escolheArquivo) {
                ++dialogosDemais;
                f->reject();
                return;
            }
            DigitaArquivo(f, QString::fromStdString(dez));
            static_cast<QDialog*>(f)->accept();
        });
        window->AppMenu()->Open(0);
        Comando("bsAppMenuPageListBox2Items0")->click();
        delete vigia;
    };
    auto solta = [this](const std::string& arquivo) {
        QMimeData dados;
        dados.setUrls({QUrl::fromLocalFile(QString::fromStdString(arquivo))});
        const QPoint onde = window->rect().center();
        QDragEnterEvent entra(onde, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &entra);
        QDropEvent solta(onde, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &solta);
        QApplication::processEvents();
    };
    // The same rounds run by the menu and by a drop; a drop shows no file dialog, so it ignores
    // the flag.
    const std::function<void(bool)> modos[] = {abrePeloMenu, [&](bool) { solta(dez); }};
    for (const auto& abre : modos) {
        // 8 boxes differ from the file's 10, so the design has unsaved changes and the title
        // carries the mark.
        Form().ctl.edtCaixas.SetValue(8);
        ASSERT_TRUE(window->windowTitle().contains('*'));

        QString pergunta;
        QPointer<QTimer> vigia = QuandoAbrir<QMessageBox>([&](QMessageBox* m) {
            pergunta = m->text();
            m->findChild<QPushButton*>("Cancelar")->click();
        });
        // Cancelar: no file dialog may follow (dialogosDemais stays 0), and the 8 boxes and the
        // mark stay.
        abre(false);
        delete vigia;
        EXPECT_EQ(dialogosDemais, 0);
        EXPECT_EQ(pergunta, QString::fromUtf8("Salvar as alterações do projeto?"));
        EXPECT_EQ(Form().estado.QtdCaixas, 8);
        EXPECT_TRUE(window->windowTitle().contains('*'));

        vigia = QuandoAbrir<QMessageBox>(
            [](QMessageBox* m) { m->findChild<QPushButton*>("NaoSalvar")->click(); });
        // Não salvar: the file opens, bringing back its 10 boxes and clearing the mark.
        abre(true);
        delete vigia;
        EXPECT_EQ(Form().estado.QtdCaixas, 10);
        EXPECT_FALSE(window->windowTitle().contains('*'));
    }

    // Salvar: the changes are written first (name, then file: the one
    // proposed, the file on screen, replaced), then the dropped file opens,
    // with them.
    Form().ctl.edtCaixas.SetValue(6);
    // Each watch is armed inside the step of the dialog before it, because the next dialog shows
    // only once that one is answered, and all of them run while solta is still delivering its
    // drop.
    QuandoAbrir<QMessageBox>([&](QMessageBox* m) {
        QuandoAbrir<QInputDialog>([&](QInputDialog* d) {
            QuandoAbrir<QFileDialog>([&](QFileDialog* f) {
                QuandoAbrir<QMessageBox>([](QMessageBox* substitui) {
                    substitui->button(QMessageBox::Yes)->click();
                });
                static_cast<QDialog*>(f)->accept();
            });
            d->accept();
        });
        m->findChild<QPushButton*>("Salvar")->click();
    });
    solta(dez);
    // Both the file on disk and the window hold 6: the save wrote the change into dez.tvp, and the
    // drop then opened that same file.
    EXPECT_EQ(LeCampos(LeArquivoProjeto(dez)).QtdCaixas, 6);
    EXPECT_EQ(Form().estado.QtdCaixas, 6);
    EXPECT_FALSE(window->windowTitle().contains('*'));
    EXPECT_TRUE(errors.empty());
}

// A file full of wrong values: the message names the fields as the window
// labels them, one a line, five at most and then how many more.
TEST_F(ProjectFileWindow, AFileWithManyWrongValuesListsFiveFieldsByTheirLabels) {
    // Seven fields are out of range: boxes, subwoofers, hole, fixing, sets, listener height
    // (infinite) and the third box angle (NaN). Only the first five are listed, so the last line
    // reads "e mais 2".
    TProjeto p = Form().CapturaProjeto();
    p.QtdCaixas = -12187;
    p.QtdSubs = 7;
    p.Furo = 0;
    p.Fixacao = 6434;
    p.QtdTAVRO = 9;
    p.AlturaOuvinte = std::numeric_limits<double>::infinity();
    p.AngulosCaixas[2] = std::numeric_limits<double>::quiet_NaN();
    RegistroProjeto r{};
    GravaCampos(p, r);
    const std::string arquivo = pasta.Arquivo("ruim.tvp");
    test::EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));

    EXPECT_FALSE(window->AbreArquivo(QString::fromStdString(arquivo)));
    ASSERT_EQ(errors.size(), 1u);
    const QStringList linhas = QString::fromStdString(errors[0]).split(QLatin1Char('\n'));
    EXPECT_EQ(linhas,
              (QStringList{
                  QString::fromStdString("Não foi possível abrir o projeto \"" + arquivo +
                                         "\": o arquivo tem valores que o programa não aceita."),
                  QString::fromUtf8("Caixas = -12187: o número de caixas vai de 1 a 12"),
                  QString::fromUtf8("SBQ50 (Qtde.) = 7: o número de subwoofers vai de 0 a 2"),
                  QString::fromUtf8("Furo = 0: o furo do bumper vai de 1 a 7"),
                  QString::fromUtf8("Fixação = 6434: a fixação é 0 (FLOWN) ou 1 (STACKED)"),
                  QString::fromUtf8("Conjuntos (Qtde.) = 9: o número de conjuntos é 1 ou 2"),
                  QString::fromUtf8("e mais 2"),
              }));
    // The file was refused, so the design keeps its starting 10 boxes.
    EXPECT_EQ(Form().estado.QtdCaixas, 10);
}

TEST_F(ProjectFileWindow, SairWithoutChangesClosesWithoutAsking) {
    // Item 3 of the application menu is Sair; with nothing changed no question is recorded and the
    // window closes.
    Form().bsAppMenu1.Item(3).Click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(questions.empty());
}

} // namespace
} // namespace tavro::ui
