#pragma once
// The main window: ribbon, the two view pages with their canvases and
// settings panels, and the application menu, all shown from one core
// MainForm. It also gives the core its platform services.

#include "shell/Platform.h"
#include "form/MainForm.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;
class QStackedWidget;
class QTimer;

namespace tavro::ui {

class AppMenuView;
class CanvasWidget;
class MenuView;
class RibbonBar;
class ModelLink;
class PhysicsDriver;
class RollPanelView;
class ScreenTextMeasure;
class StatusLine;
class RespostaView;

class PainelDaEstrategia;

class TfrmMain : public QMainWindow, public Platform {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Quorvel Virella - Sondavel - TAVRO 12 SERIES";
    /// The client area the window opens with where the screen has room.
    static constexpr int kLarguraInicial = 1016;
    static constexpr int kAlturaInicial = 666;

    /// `errorSink` receives error texts instead of a message box (tests); it
    /// is in force before the design is built.
    explicit TfrmMain(std::function<void(const std::string&)> errorSink = {});
    ~TfrmMain() override;

    MainForm& Form() { return *form_; }
    RibbonBar* Ribbon() const { return ribbon_; }
    AppMenuView* AppMenu() const { return appMenu_; }
    CanvasWidget* SideCanvas() const { return sideCanvas_; }
    CanvasWidget* PlanCanvas() const { return planCanvas_; }
    StatusLine* Status() const { return status_; }
    /// The result panel of the coverage strategies; null before the first ends.
    PainelDaEstrategia* PainelEstrategia() const { return painelEstrategia_; }
    /// The response at the seats beside the side view.
    RespostaView* Resposta() const { return resposta_; }

    /// Where error texts go. By default a message box; tests collect them.
    void SetErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }
    /// Who answers the question before unsaved changes are lost. By default
    /// a message box; tests answer it themselves.
    void SetSaveChangesAnswerer(std::function<SaveChangesAnswer(const std::string&)> answerer) {
        saveChangesAnswerer_ = std::move(answerer);
    }

    /// Puts the window on its screen: at its opening size, centred, where
    /// that fits the screen's free area with a window frame around it;
    /// otherwise maximised over that area. Its minimum size never exceeds
    /// the area (the panels scroll instead).
    void MostraNaTela();

    /// Opens a project file (the command line's). False when it was refused;
    /// the error has been shown.
    bool AbreArquivo(const QString& caminho);
    /// Opens a file the user handed the window (dropped on it): changes not
    /// yet saved are offered a save first, as "Abrir" does. False when the
    /// user kept the design on screen or the file was refused.
    bool AbreDoUsuario(const QString& caminho);

    // Platform services for the core.
    void ShowError(const std::string& text) override;
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& text) override;
    void SaveCursorPos() override;
    void RestoreCursorPos() override;
    void ProcessMessages() override;
    void CloseMainWindow() override;
    void ActivateZoomTool(int canvas) override;
    void FocusNextControl() override;
    void CommitFocusedEdit() override;
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& initialPath) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& initialPath) override;
    SaveChangesAnswer AskSaveChanges(const std::string& question) override;
    void WritePdf(const report::Document& document, const std::string& path) override;
    bool OpenDocument(const std::string& path) override;
    void ShowModal(ProgressDialog& dialog) override;
    void Pause(int ms) override;
    /// How many pauses have waited their whole time; one cut short by closing
    /// the window is not counted.
    int PausasCompletas() const { return pausasCompletas_; }

    /// The window's key code for a Qt key event (the keyboard's virtual key
    /// numbers the core's key handler understands), or 0.
    static int CodigoTecla(int qtKey, Qt::KeyboardModifiers mods);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    /// Room kept for the window manager's frame and title bar when judging
    /// whether the opening size fits the screen.
    static constexpr QSize kMolduraEstimada{16, 40};

    QWidget* BuildPage(int page);
    /// The smallest window in which both settings panels show every
    /// control whole without scrolling.
    QSize MinimumWindowSize() const;
    void BindTimer(WindowTimer& model);
    /// Opens a file or folder with the desktop's program for it; false when
    /// there is none or it refused.
    bool AbreNoDesktop(const QString& caminho);
    /// The caption, the project file's name when there is one, and " *"
    /// while the design has changes not saved.
    void AtualizaTitulo();
    /// Stops the design and removes every widget bound to it, while the
    /// form still exists.
    void Desmonta();

    /// Before the form: the form's map measures texts with it until the end.
    std::unique_ptr<ScreenTextMeasure> medida_;
    std::unique_ptr<MainForm> form_;
    PainelDaEstrategia* painelEstrategia_ = nullptr;
    PhysicsDriver* physicsDriver_ = nullptr;
    RibbonBar* ribbon_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    AppMenuView* appMenu_ = nullptr;
    CanvasWidget* sideCanvas_ = nullptr;
    CanvasWidget* planCanvas_ = nullptr;
    StatusLine* status_ = nullptr;
    RespostaView* resposta_ = nullptr;
    std::vector<QWidget*> panelBodies_;
    std::vector<RollPanelView*> panelViews_;
    MenuView* gridMenu_ = nullptr;
    bool fitted_ = false;
    bool mostrandoErro_ = false;
    QPoint savedCursor_;
    /// The loop of a pause in progress; closing the window ends it.
    QPointer<QEventLoop> pausa_;
    int pausasCompletas_ = 0;
    struct TeclaVista {
        const QEvent* evento = nullptr;
        quint64 hora = 0;
        int tecla = 0;
        Qt::KeyboardModifiers mods;
        bool operator==(const TeclaVista&) const = default;
    };
    TeclaVista ultimaTecla_;
    std::function<void(const std::string&)> errorSink_;
    std::function<SaveChangesAnswer(const std::string&)> saveChangesAnswerer_;
    /// The user agreed to close: a second close request does not ask again.
    bool fechando_ = false;
    std::vector<std::unique_ptr<ModelLink>> links_;
};

} // namespace tavro::ui
