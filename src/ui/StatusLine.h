#pragma once
// The status line under the canvases, one line high at any width the window
// allows: where the pointer is over the canvas in front (or, with the
// pointer elsewhere, where the last report was written, with a link to its
// folder), the rig readout an installer copies onto the rigging sheet while
// the side view is in front, and the estimated level along the audience.
// A notice leaves at the next command or after ten seconds, and gives up its
// width before the readings do.
// The readings show in few words; their tooltips hold them in full. It
// shows what the core computes and decides nothing.

#include "form/MainForm.h"
#include "ui/Bindings.h"
#include "ui/RefrescoAdiado.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTimer;

namespace tavro::ui {

class ElidedLabel;

class StatusLine : public QWidget {
    Q_OBJECT
public:
    /// `abre` opens a folder with the desktop's file manager; false when it
    /// could not.
    StatusLine(MainForm& form, std::function<bool(const QString&)> abre,
               QWidget* parent = nullptr);
    ~StatusLine() override;

    /// The pointer is over the canvas of `page` at world (x, y) millimetres.
    void ShowPointer(int page, double x, double y);
    void ClearPointer();

    QString PointerText() const;
    /// The readings in full, as their tooltips hold them.
    QString ReadoutText() const;
    QString LevelText() const;
    /// The notice of the last report written ("PDF gravado em ..."), or a
    /// word on why its folder did not open; empty when there is none.
    QString NoticeText() const;
    /// Opens the folder of the last report written, as its link does.
    void AbrePastaDoPdf();

    /// How long a notice stays when nothing else happens.
    static constexpr int kDuracaoDoAvisoMs = 10000;
    /// For tests that cannot wait ten seconds.
    void SetDuracaoDoAviso(int ms);

protected:
    /// A press of a mouse button or a key anywhere in the window is the
    /// user's next command: the notice of the last one leaves.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    /// Reads the rig again once the current event is done: a settle or an
    /// edit changes many objects, and one reading after them is enough.
    void RequestRefresh() { refresco_.Pede(); }
    void Refresh();
    /// The pointer's place shows the notice while the pointer is on no canvas.
    void MostraAviso();
    /// A notice is shown until the next command or for a while, whichever
    /// ends first; never for good.
    void PoeAviso(const QString& texto);
    void TiraAviso();

    MainForm& form_;
    std::function<bool(const QString&)> abre_;
    QLabel* pointer_;
    ElidedLabel* aviso_;
    QLabel* pasta_;
    ElidedLabel* readout_;
    ElidedLabel* nivel_;
    QHBoxLayout* linha_;
    QTimer* validade_;
    int repaintListener_ = 0;
    RefrescoAdiado refresco_{*this, [this] { Refresh(); }};
    std::vector<std::unique_ptr<ModelLink>> links_;
};

} // namespace tavro::ui
