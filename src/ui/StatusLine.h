#pragma once
// The status line under the canvases: where the pointer is over the canvas
// in front, the estimated level along the audience and, with the side view
// in front, the rig readout an installer copies onto the rigging sheet. It
// shows what the core computes and decides nothing.

#include "shell/UMain.h"
#include "ui/Bindings.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace tavro::ui {

class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(MainForm& form, QWidget* parent = nullptr);
    ~StatusLine() override;

    /// The pointer is over the canvas of `page` at world (x, y) millimetres.
    void ShowPointer(int page, double x, double y);
    void ClearPointer();

    QString PointerText() const;
    QString ReadoutText() const;
    QString LevelText() const;

private:
    /// Reads the rig again once the current event is done: a settle or an
    /// edit changes many objects, and one reading after them is enough.
    void RequestRefresh();
    void Refresh();

    MainForm& form_;
    QLabel* pointer_;
    QLabel* readout_;
    QLabel* nivel_;
    int repaintListener_ = 0;
    bool pending_ = false;
    std::vector<std::unique_ptr<ModelLink>> links_;
};

} // namespace tavro::ui
