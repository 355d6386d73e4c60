#include "ui/TfrmMain.h"

#include "ui/AppMenuView.h"
#include "ui/Bindings.h"
#include "ui/CanvasWidget.h"
#include "ui/PainelDaEstrategia.h"
#include "ui/PhysicsDriver.h"
#include "ui/ProgressDialogView.h"
#include "ui/ReportPainter.h"
#include "ui/RibbonBar.h"
#include "ui/RespostaView.h"
#include "ui/RollPanelView.h"
#include "ui/ScaleView.h"
#include "ui/SettingsPanels.h"
#include "ui/Skin.h"
#include "ui/ProgramSettings.h"
#include "ui/StatusLine.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace tavro::ui {

namespace {

QString DoSistema(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

std::string ParaOSistema(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

// Where a file dialog starts: the folder given, or the folder of the file
// given with its name proposed; otherwise the user's documents folder (the
// program's own folder is usually not writable).
void ApontaDialogo(QFileDialog& dialog, const std::string& initialPath) {
    const QString inicial = DoSistema(initialPath);
    const QFileInfo info(inicial);
    if (!inicial.isEmpty() && info.isDir()) {
        dialog.setDirectory(inicial);
        return;
    }
    if (!inicial.isEmpty() && info.dir().exists()) {
        dialog.setDirectory(info.dir());
        dialog.selectFile(info.fileName());
        return;
    }
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documentos.isEmpty() || !QDir(documentos).exists()) documentos = QDir::homePath();
    dialog.setDirectory(documentos);
}

std::optional<std::string> Escolhido(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ParaOSistema(dialog.selectedFiles().first());
}

// The first local file among what is being dragged, or nothing.
QString ArquivoArrastado(const QMimeData* dados) {
    if (!dados || !dados->hasUrls()) return {};
    for (const QUrl& url : dados->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

} // namespace

TfrmMain::TfrmMain(std::function<void(const std::string&)> errorSink)
    : medida_(std::make_unique<ScreenTextMeasure>()), form_(std::make_unique<MainForm>(*this)),
      errorSink_(std::move(errorSink)) {
    setObjectName("frmMain");
    setWindowTitle(kCaption);
    setStyleSheet(TavroStyleSheet());
    SetErrorReporter([this](const std::string& text) { ShowError(text); });
    // The scale's labels are placed with the metrics of the font they are painted in.
    form_->mapa.SetTextMeasure(medida_.get());
    // A prediction pass finishes on its own thread; the map takes it on the
    // window's. A call still queued when the window goes is dropped with it.
    form_->mapa.previsao.SetAviso([this] {
        QMetaObject::invokeMethod(this, [this] { form_->mapa.RecebePrevisao(); },
                                  Qt::QueuedConnection);
    });

    // The air the user last set, before anything is predicted.
    KeepProgramSettings(*form_);

    gridMenu_ = new MenuView(form_->gridPopupMenu, this);

    auto* central = new QWidget(this);
    central->setObjectName("central");
    central->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ribbon_ = new RibbonBar(form_->bsRibbon1, central);
    column->addWidget(ribbon_);
    pages_ = new QStackedWidget(central);
    pages_->setObjectName("pages");
    // The status line follows the pointer, so it exists before the canvases.
    status_ = new StatusLine(
        *form_, [this](const QString& pasta) { return AbreNoDesktop(pasta); }, central);
    pages_->addWidget(BuildPage(0));
    pages_->addWidget(BuildPage(1));
    column->addWidget(pages_, 1);
    column->addWidget(status_);
    setCentralWidget(central);

    // The ribbon names the project file last opened or saved.
    ribbon_->MostraArquivo(form_->arquivos.lblArquivo);
    ribbon_->MostraHistorico(form_->historico.btnDesfazer, form_->historico.btnRefazer);
    // The title names the program, then the project file last opened or
    // saved, and ends in a mark while the design has changes not saved.
    for (Control* c : {static_cast<Control*>(&form_->historico.lblModificado),
                       static_cast<Control*>(&form_->arquivos.lblArquivo)})
        links_.push_back(std::make_unique<ModelLink>(*c, [this] { AtualizaTitulo(); }));
    AtualizaTitulo();
    // A project file dropped on the window is opened.
    setAcceptDrops(true);

    appMenu_ = new AppMenuView(form_->bsAppMenu1, central);
    connect(ribbon_->AppMenuButton(), &QToolButton::clicked, this, [this] { appMenu_->Open(0); });

    links_.push_back(std::make_unique<ModelLink>(
        form_->bsRibbon1, [this] { pages_->setCurrentIndex(form_->bsRibbon1.ActivePage()); }));
    physicsDriver_ = new PhysicsDriver(
        form_->physics.TimerFisica(), [this](const std::string& t) { ShowError(t); }, this);
    BindTimer(form_->tmrAllSleep);
    BindTimer(form_->tmrAtivaAutomatico);
    BindTimer(form_->tmrAtivaEstrategia);
    // A coverage strategy that ran to its end shows its result beside the window.
    form_->estrategias.MostraResultado = [this](const ResultadoDaEstrategia& r) {
        if (!painelEstrategia_) painelEstrategia_ = new PainelDaEstrategia(this);
        painelEstrategia_->Mostra(r);
    };
    BindTimer(form_->tmrMapa);

    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);

    // The panels scroll rather than cut a control when the window is made
    // smaller than this anyway (a window manager may not keep to it).
    setMinimumSize(MinimumWindowSize());
    // The client area the window opens with.
    resize(kLarguraInicial, kAlturaInicial);
    try {
        // A design that cannot be built ends the start-up.
        form_->FormCreate();
    } catch (...) {
        Desmonta();
        throw;
    }
}

TfrmMain::~TfrmMain() {
    Desmonta();
}

void TfrmMain::Desmonta() {
    qApp->removeEventFilter(this);
    form_->mapa.previsao.SetAviso(nullptr);
    form_->FormDestroy();
    SetErrorReporter(nullptr);
    // The widgets are bound to the form's controls: they go first.
    links_.clear();
    delete takeCentralWidget();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
    delete physicsDriver_;
    physicsDriver_ = nullptr;
}

QWidget* TfrmMain::BuildPage(int page) {
    auto* w = new QWidget();
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    auto* canvas = new CanvasWidget(page == 0 ? form_->cd.cdDrawbox1 : form_->cd.cdDrawbox2, w);
    canvas->setObjectName(page == 0 ? "cdDrawbox1" : "cdDrawbox2");
    canvas->setMinimumSize(200, 150);
    // Releasing the right button over either canvas offers the canvas switches.
    canvas->SetRightClickHandler([this](QPoint at) { gridMenu_->popup(at); });
    connect(canvas, &CanvasWidget::PointerMoved, status_,
            [this, page](double x, double y) { status_->ShowPointer(page, x, y); });
    connect(canvas, &CanvasWidget::PointerLeft, status_, [this] { status_->ClearPointer(); });
    row->addWidget(canvas, 1);
    (page == 0 ? sideCanvas_ : planCanvas_) = canvas;

    WidthPanel& scaleModel = page == 0 ? form_->pnEscala1 : form_->pnEscala2;
    auto* scale = new QWidget(w);
    scale->setObjectName(QString::fromStdString(scaleModel.Name()));
    scale->setAttribute(Qt::WA_StyledBackground);
    scale->setStyleSheet("background: black;");
    scale->setFixedWidth(scaleModel.Width());
    auto* scaleLayout = new QVBoxLayout(scale);
    scaleLayout->setContentsMargins(0, 0, 0, 0);
    scaleLayout->addWidget(
        new ScaleView(page == 0 ? form_->mapa.imgEscala1Top : form_->mapa.imgEscala2Top, scale));
    // The canvas takes its new width at once, so a fit that follows the
    // panel's change sees the width the user will see.
    links_.push_back(std::make_unique<ModelLink>(scaleModel, [w, column, scale, &scaleModel] {
        scale->setFixedWidth(scaleModel.Width());
        if (w->isVisible()) column->activate();
    }));
    row->addWidget(scale);
    if (page == 0) {
        // The response at the seats stands beside the prediction map.
        resposta_ = new RespostaView(*form_, w);
        row->addWidget(resposta_);
        connect(canvas, &CanvasWidget::Clicked, resposta_, [this](double x, double y) {
            form_->mapa.CliqueLateral(x, y);
            resposta_->RequestRefresh();
        });
        links_.push_back(
            std::make_unique<ModelLink>(form_->bsRibbon1, [this] { resposta_->RequestRefresh(); }));
        for (Control* c : {static_cast<Control*>(&form_->mapa.previsao.edtTemperatura),
                           static_cast<Control*>(&form_->mapa.previsao.edtUmidade)})
            links_.push_back(std::make_unique<ModelLink>(*c, [this] { resposta_->RequestRefresh(); }));
    }
    column->addLayout(row, 1);

    QWidget* body = page == 0 ? static_cast<QWidget*>(new SideSettingsPanel(*form_))
                              : static_cast<QWidget*>(new PlanSettingsPanel(*form_));
    RollPanel& panel = page == 0 ? form_->pnVistaLateral : form_->pnVistaSuperior;
    panelBodies_.push_back(body);
    auto* view = new RollPanelView(panel, body, w);
    panelViews_.push_back(view);
    column->addWidget(view);
    return w;
}

QSize TfrmMain::MinimumWindowSize() const {
    // The panels scroll, so the layout alone would let the window shrink
    // until they do; the window keeps them whole instead: as wide as their
    // bodies and as high as their full height.
    QSize size = centralWidget()->minimumSizeHint();
    for (const QWidget* body : panelBodies_)
        size.setWidth(std::max(size.width(), body->minimumSizeHint().width()));
    int falta = 0;
    for (const RollPanelView* v : panelViews_)
        falta = std::max(falta, v->FullHeight() - v->minimumHeight());
    size.rheight() += falta;
    return size;
}

void TfrmMain::AtualizaTitulo() {
    QString titulo = QString::fromUtf8(kCaption);
    const std::string& arquivo = form_->arquivos.lblArquivo.Caption();
    if (!arquivo.empty()) titulo += QStringLiteral(" - ") + DoSistema(arquivo);
    if (!form_->historico.lblModificado.Caption().empty()) titulo += QStringLiteral(" *");
    setWindowTitle(titulo);
}

void TfrmMain::BindTimer(WindowTimer& model) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromStdString(model.Name()));
    connect(timer, &QTimer::timeout, this, [&model] { Guard([&model] { model.Fire(); }); });
    auto apply = [timer, &model] {
        timer->setInterval(model.Interval());
        if (model.Enabled() && !timer->isActive()) timer->start();
        if (!model.Enabled() && timer->isActive()) timer->stop();
    };
    links_.push_back(std::make_unique<ModelLink>(model, apply));
    apply();
}

void TfrmMain::ShowError(const std::string& text) {
    if (errorSink_) {
        errorSink_(text);
        return;
    }
    // A timer that keeps failing while the box is open must not stack boxes.
    if (mostrandoErro_) {
        std::fprintf(stderr, "tavro12: %s\n", text.c_str());
        return;
    }
    mostrandoErro_ = true;
    QMessageBox::critical(this, QString::fromUtf8(kCaption), QString::fromStdString(text));
    mostrandoErro_ = false;
}

std::optional<std::string> TfrmMain::InputQuery(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& text) {
    bool ok = false;
    const QString r =
        QInputDialog::getText(this, QString::fromStdString(caption), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(text), &ok);
    if (!ok) return std::nullopt;
    return r.toStdString();
}

void TfrmMain::SaveCursorPos() {
    savedCursor_ = QCursor::pos();
}

void TfrmMain::RestoreCursorPos() {
    QCursor::setPos(savedCursor_);
}

void TfrmMain::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TfrmMain::ShowModal(ProgressDialog& dialog) {
    ProgressDialogView view(dialog, this);
    view.exec();
}

void TfrmMain::Pause(int ms) {
    // The window paints and its timers run; the modal dialog keeps input away.
    QEventLoop laco;
    pausa_ = &laco;
    bool completa = false;
    QTimer::singleShot(ms, &laco, [&] {
        completa = true;
        laco.quit();
    });
    laco.exec();
    if (completa) ++pausasCompletas_;
}

void TfrmMain::CloseMainWindow() {
    close();
}

void TfrmMain::ActivateZoomTool(int canvas) {
    (canvas == 0 ? sideCanvas_ : planCanvas_)->StartZoomArea();
}

std::optional<std::string> TfrmMain::SaveFileName(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& defaultExtension,
                                                   const std::string& initialPath) {
    QFileDialog dialog(this, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtNameFilter(filter));
    dialog.setDefaultSuffix(QString::fromStdString(defaultExtension));
    // Replacing a file the user may still need is asked for first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    ApontaDialogo(dialog, initialPath);
    return Escolhido(dialog);
}

std::optional<std::string> TfrmMain::OpenFileName(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& defaultExtension,
                                                   const std::string& initialPath) {
    QFileDialog dialog(this, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtNameFilter(filter));
    dialog.setDefaultSuffix(QString::fromStdString(defaultExtension));
    ApontaDialogo(dialog, initialPath);
    return Escolhido(dialog);
}

SaveChangesAnswer TfrmMain::AskSaveChanges(const std::string& question) {
    if (saveChangesAnswerer_) return saveChangesAnswerer_(question);
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kCaption), QString::fromStdString(question),
                    QMessageBox::NoButton, this);
    box.setObjectName("perguntaSalvar");
    QPushButton* salvar = box.addButton(QStringLiteral("Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar =
        box.addButton(QString::fromUtf8("Não salvar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    salvar->setObjectName("Salvar");
    descartar->setObjectName("NaoSalvar");
    cancelar->setObjectName("Cancelar");
    box.setDefaultButton(salvar);
    box.setEscapeButton(cancelar);
    box.exec();
    if (box.clickedButton() == salvar) return SaveChangesAnswer::Save;
    if (box.clickedButton() == descartar) return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

bool TfrmMain::AbreArquivo(const QString& caminho) {
    bool aberto = false;
    Guard([&] { aberto = form_->arquivos.AbreArquivo(ParaOSistema(caminho)); });
    return aberto;
}

bool TfrmMain::AbreDoUsuario(const QString& caminho) {
    bool aberto = false;
    Guard([&] { aberto = form_->arquivos.AbreDoUsuario(ParaOSistema(caminho)); });
    return aberto;
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* e) {
    if (!form_->Ocupado() && !ArquivoArrastado(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* e) {
    const QString arquivo = ArquivoArrastado(e->mimeData());
    if (arquivo.isEmpty()) return;
    e->acceptProposedAction();
    // Once the drop is over: the program the file came from is not kept
    // waiting while the design is built, or while an error box is open.
    QMetaObject::invokeMethod(
        this,
        [this, arquivo] {
            if (!form_->Ocupado() && !form_->Encerrado()) AbreDoUsuario(arquivo);
        },
        Qt::QueuedConnection);
}

void TfrmMain::WritePdf(const report::Document& document, const std::string& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        WriteReportPdf(document, QString::fromStdString(path));
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
}

bool TfrmMain::OpenDocument(const std::string& path) {
    return AbreNoDesktop(DoSistema(path));
}

bool TfrmMain::AbreNoDesktop(const QString& caminho) {
    // Without a desktop (tests, offscreen runs) there is nothing to start.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

void TfrmMain::MostraNaTela() {
    const QScreen* tela = screen();
    const QRect livre = tela ? tela->availableGeometry() : QRect();
    if (livre.isEmpty()) {
        show();
        return;
    }
    // A window larger than the screen leaves controls where nobody can
    // reach them; smaller than its own minimum, its panels scroll instead.
    setMinimumSize(minimumSize().boundedTo(livre.size()));
    const QSize desenho(kLarguraInicial, kAlturaInicial);
    if (livre.width() >= desenho.width() + kMolduraEstimada.width() &&
        livre.height() >= desenho.height() + kMolduraEstimada.height()) {
        resize(desenho);
        move(livre.center() - QPoint(desenho.width() / 2, desenho.height() / 2));
        show();
        return;
    }
    // The whole screen, even where no window manager maximises it.
    setGeometry(livre);
    showMaximized();
}

void TfrmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (fitted_) return;
    fitted_ = true;
    // The first fit ran before the canvases had a size; fit again once laid out.
    QMetaObject::invokeMethod(
        this, [this] { Guard([this] { form_->zoom.ZoomAuto(); }); }, Qt::QueuedConnection);
}

void TfrmMain::FocusNextControl() {
    // After the key has reached its control, as a posted message would.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QWidget* atual = focusWidget();
            if (!atual) return;
            // The control that has the focus may hand it to an inner widget
            // (a spin box's line edit); the next control is the first one
            // along the tab chain outside it.
            QWidget* controle = atual;
            while (controle->parentWidget() && controle->parentWidget()->focusProxy() == controle)
                controle = controle->parentWidget();
            for (QWidget* w = atual->nextInFocusChain(); w && w != atual;
                 w = w->nextInFocusChain()) {
                if (w == controle || controle->isAncestorOf(w)) continue;
                if (w->window() == this && w->isVisible() && w->isEnabled() &&
                    (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

void TfrmMain::CommitFocusedEdit() {
    // A spin box keeps what is typed into its field until it is left; the
    // field has the focus, the box is its parent.
    for (QWidget* w = focusWidget(); w; w = w->parentWidget()) {
        if (auto* caixa = qobject_cast<QAbstractSpinBox*>(w)) {
            caixa->interpretText();
            return;
        }
    }
}

int TfrmMain::CodigoTecla(int qtKey, Qt::KeyboardModifiers mods) {
    const bool keypad = mods.testFlag(Qt::KeypadModifier);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return tecla::kEnter;
    case Qt::Key_0:
        return keypad ? tecla::kNumpad0 : tecla::k0;
    case Qt::Key_R:
        return tecla::kR;
    case Qt::Key_F:
        return tecla::kF;
    case Qt::Key_G:
        return tecla::kG;
    case Qt::Key_Y:
        return tecla::kY;
    case Qt::Key_Z:
        return tecla::kZ;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return keypad ? tecla::kNumpadMais : tecla::kMais;
    case Qt::Key_Minus:
        return keypad ? tecla::kNumpadMenos : tecla::kMenos;
    default:
        return 0;
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) ultimaTecla_ = {};
    // The window's keys (undo, zoom) do nothing once the form is destroyed.
    if (e->type() == QEvent::KeyPress && !form_->Encerrado()) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // A key a control ignores travels up to its parents as the same
            // event; handle it once. A release ends the key.
            const TeclaVista esta{k, k->timestamp(), k->key(), k->modifiers()};
            const bool repetido = esta == ultimaTecla_;
            ultimaTecla_ = esta;
            const int codigo = repetido ? 0 : CodigoTecla(k->key(), k->modifiers());
            if (codigo != 0) {
                const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
                const bool alt = k->modifiers().testFlag(Qt::AltModifier);
                const bool shift = k->modifiers().testFlag(Qt::ShiftModifier);
                bool tomada = false;
                Guard([&] { tomada = form_->teclado.FormKeyDown(codigo, ctrl, alt, shift); });
                if (tomada) return true;
            }
        }
    }
    // No key is consumed: the focused control still gets it.
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // An edit being left commits now, while the design is still alive; then
    // everything that ticks stops before the window goes away.
    if (QWidget* w = focusWidget()) w->clearFocus();
    if (!fechando_) {
        // Changes not saved are offered a save first; a cancel, or a save
        // that did not happen, keeps the window. A failing check lets the
        // window close (its error has been shown) rather than trap the user.
        bool pode = true;
        Guard([&] { pode = form_->arquivos.ConfirmaAlteracoes(); });
        if (!pode) {
            e->ignore();
            return;
        }
        fechando_ = true;
    }
    form_->FormDestroy();
    // Input still queued behind the close (a click, keys typed) reaches no
    // control of the destroyed form.
    if (QWidget* c = centralWidget()) c->setEnabled(false);
    // A fit waiting out its closing pause stops waiting.
    if (pausa_) pausa_->quit();
    QMainWindow::closeEvent(e);
}

void TfrmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (appMenu_ && appMenu_->isVisible()) appMenu_->setGeometry(centralWidget()->rect());
}

} // namespace tavro::ui
