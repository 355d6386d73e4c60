#pragma once
// A modal progress dialog: a caption, a label over a gauge, and no close
// button, so only the code that opened it takes it down. A dialog made
// cancellable also shows "Cancelar": the user's press is only a request,
// which the operation behind the dialog honours at its next look and then
// closes the dialog itself. The platform shows it and returns from its modal
// call once it is closed.

#include "shell/Controls.h"

#include <string>

namespace tavro {

class ProgressDialog : public Control {
public:
    ProgressDialog(std::string name, std::string caption, std::string label, int min = 0,
                   int max = 100);

    const std::string& Caption() const { return caption_; }
    const std::string& Label() const { return label_; }
    int Min() const { return min_; }
    int Max() const { return max_; }

    /// What the gauge shows, always within its range.
    int Progress() const { return progress_; }
    /// Values beyond the range show as its ends: increments that add up past
    /// the maximum leave the gauge full.
    void SetProgress(int value);

    bool IsOpen() const { return open_; }
    /// The platform has put the dialog on screen: it is open and OnShow runs.
    void Shown();
    /// Takes the dialog off the screen; the platform's modal call returns.
    /// Nothing happens when it is not open.
    void Close();

    /// Whether "Cancelar" is offered now. An operation past the point where
    /// it can still give everything back turns it off.
    bool Cancelavel() const { return cancelavel_; }
    void SetCancelavel(bool v);
    /// "Cancelar" pressed (or Escape): recorded when the dialog is open and
    /// cancellable, and then OnCancel runs. Opening the dialog clears it.
    void Cancela();
    bool Cancelado() const { return cancelado_; }

    ControlEvent OnShow;
    ControlEvent OnCancel;

private:
    std::string caption_;
    std::string label_;
    int min_;
    int max_;
    int progress_;
    bool open_ = false;
    bool cancelavel_ = false;
    bool cancelado_ = false;
};

} // namespace tavro
