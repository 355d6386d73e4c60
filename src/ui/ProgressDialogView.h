#pragma once
// The modal progress dialog of a long operation, bound to its core model: a
// caption, a label over a gauge, and no way for the user to close it; it goes
// when the model is closed. A cancellable model also gets "Cancelar" (and
// Escape), which only asks the operation to stop.

#include "shell/ProgressDialog.h"
#include "ui/Bindings.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavro::ui {

class ProgressDialogView : public QDialog {
    Q_OBJECT
public:
    ProgressDialogView(ProgressDialog& model, QWidget* parent = nullptr);

    QProgressBar* Gauge() const { return gauge_; }
    /// "Cancelar"; null for a dialog that cannot be cancelled.
    QPushButton* CancelButton() const { return cancel_; }

public slots:
    /// Escape asks a cancellable operation to stop; otherwise it does
    /// nothing: only the operation closes the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Refresh();

    ProgressDialog& model_;
    QLabel* label_;
    QProgressBar* gauge_;
    QPushButton* cancel_ = nullptr;
    ModelLink link_;
    bool shownOnce_ = false;
};

} // namespace tavro::ui
