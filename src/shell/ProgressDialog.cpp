/*
 * Keeps the dialog's state. Each setter returns early when nothing changes; otherwise it updates
 * the state and calls NotifyViews. Shown and Cancela raise their event only after that
 * notification. Shown clears any earlier cancel, so a reopened dialog starts uncancelled.
 */
#include "shell/ProgressDialog.h"

#include <algorithm>

namespace tavro {

// A max below min is raised to min, so 10 and 5 give the one-value range 10..10; the gauge starts
// at min.
ProgressDialog::ProgressDialog(std::string name, std::string caption, std::string label, int min,
                               int max)
    : Control(std::move(name)), caption_(std::move(caption)), label_(std::move(label)), min_(min),
      max_(std::max(min, max)), progress_(min) {}

void ProgressDialog::SetProgress(int value) {
    const int v = std::clamp(value, min_, max_);
    if (v == progress_) return;
    progress_ = v;
    NotifyViews();
}

void ProgressDialog::Shown() {
    if (open_) return;
    open_ = true;
    cancelado_ = false;
    NotifyViews();
    Raise(OnShow);
}

void ProgressDialog::SetCancelavel(bool v) {
    if (v == cancelavel_) return;
    cancelavel_ = v;
    NotifyViews();
}

void ProgressDialog::Cancela() {
    // A press while closed, not cancellable or already cancelled does nothing, so OnCancel runs at
    // most once per opening.
    if (!open_ || !cancelavel_ || cancelado_) return;
    cancelado_ = true;
    NotifyViews();
    Raise(OnCancel);
}

void ProgressDialog::Close() {
    if (!open_) return;
    open_ = false;
    NotifyViews();
}

} // namespace tavro
