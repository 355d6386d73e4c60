#pragma once
// The modal progress dialog of a long operation, bound to its core model: a
// caption, a label over a gauge, and no way for the user to close it; it goes
// when the model is closed.

#include "shell/ProgressDialog.h"
#include "ui/Bindings.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace tavro::ui {

class ProgressDialogView : public QDialog {
    Q_OBJECT
public:
    ProgressDialogView(ProgressDialog& model, QWidget* parent = nullptr);

    QProgressBar* Gauge() const { return gauge_; }

public slots:
    /// Escape does nothing: only the operation closes the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Refresh();

    ProgressDialog& model_;
    QLabel* label_;
    QProgressBar* gauge_;
    ModelLink link_;
    bool shownOnce_ = false;
};

} // namespace tavro::ui
