/*
 * Shows a ProgressDialog model as a modal Qt dialog and keeps it in step through a ModelLink that
 * calls Refresh on each model change. Refresh moves the gauge and disables Cancelar once
 * cancellation has been asked. After the first show, Refresh also queues the end of the modal run
 * when the model has closed. Every user path to closing (Escape, the title bar) defers to the
 * model and at most asks it to cancel.
 */
#include "ui/ProgressDialogView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavro::ui {

ProgressDialogView::ProgressDialogView(ProgressDialog& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model),
      label_(new QLabel(this)), gauge_(new QProgressBar(this)),
      link_(model, [this] { Refresh(); }) {
    setObjectName(QString::fromStdString(model.Name()));
    setWindowTitle(QString::fromStdString(model.Caption()));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 14);
    column->setSpacing(8);
    label_->setText(QString::fromStdString(model.Label()));
    column->addWidget(label_);
    gauge_->setObjectName("gauge");
    gauge_->setRange(model.Min(), model.Max());
    gauge_->setTextVisible(true);
    gauge_->setMinimumWidth(320);
    column->addWidget(gauge_);
    // Whether the button exists is decided once, here; a model that becomes cancellable later gets
    // no button.
    if (model.Cancelavel()) {
        cancel_ = new QPushButton(QString::fromUtf8("Cancelar"), this);
        cancel_->setObjectName("btnCancelar");
        cancel_->setAutoDefault(false);
        column->addWidget(cancel_, 0, Qt::AlignRight);
        connect(cancel_, &QPushButton::clicked, this, [this] { Guard([this] { model_.Cancela(); }); });
    }
    Refresh();
}

void ProgressDialogView::Refresh() {
    gauge_->setValue(model_.Progress());
    // The button stays disabled after the first click, so a second cancel request cannot be sent
    // from it.
    if (cancel_) cancel_->setEnabled(model_.Cancelavel() && !model_.Cancelado());
    // A closed model ends the modal run, from inside that run's own loop: it
    // may close before the loop has even started.
    if (shownOnce_ && !model_.IsOpen())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The call runs later, so the dialog may already be hidden or finished by then;
                // done is skipped in that case.
                if (isVisible()) done(QDialog::Accepted);
            },
            Qt::QueuedConnection);
}

void ProgressDialogView::reject() {
    // While the model is open, Escape only requests cancellation and the dialog stays up. Once the
    // model has closed, the normal reject proceeds.
    if (cancel_ && model_.IsOpen()) Guard([this] { model_.Cancela(); });
    if (!model_.IsOpen()) QDialog::reject();
}

void ProgressDialogView::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Later show events, such as re-showing a hidden dialog, do not tell the model again.
    if (shownOnce_) return;
    shownOnce_ = true;
    Guard([this] { model_.Shown(); });
}

void ProgressDialogView::closeEvent(QCloseEvent* e) {
    // Closing from the title bar or the system is refused for as long as the model is open.
    if (model_.IsOpen())
        e->ignore();
    else
        QDialog::closeEvent(e);
}

} // namespace tavro::ui
