#pragma once
// Qt widgets bound to the core's control models. A widget forwards what the
// user does to its model and redraws when the model says it changed; while it
// redraws it blocks its own signals, so a value never echoes back.

#include "shell/Controls.h"
#include "shell/Menus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

class QButtonGroup;

namespace tavro::ui {

/// Where errors raised by the core's handlers are shown. The window sets
/// this; without it errors are written to standard error.
void SetErrorReporter(std::function<void(const std::string&)> reporter);

/// Runs a call into the core. A failure ends that call only: its text is
/// shown once and the window goes on.
void Guard(const std::function<void()>& call);

/// Subscribes to a model for the lifetime of the owner and calls `refresh`
/// whenever the model changes.
class ModelLink {
public:
    ModelLink(Control& model, std::function<void()> refresh);
    ~ModelLink();
    ModelLink(const ModelLink&) = delete;
    ModelLink& operator=(const ModelLink&) = delete;

private:
    Control& model_;
    int id_;
};

/// Applies the properties every control has (hint, enabled, visible).
void ApplyCommon(QWidget* w, const Control& c);

/// Numeric edit: shows the model's text, sends typing and focus-out to it.
/// The keypad's decimal key types the program's decimal comma.
class NumericEditBox : public QLineEdit {
    Q_OBJECT
public:
    NumericEditBox(NumericEdit& model, QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Refresh();
    NumericEdit& model_;
    ModelLink link_;
};

/// Track edit: a spin box with the model's range and increment. Any whole
/// number may be typed; the value taken is the nearest one in range, as the
/// model clamps a typed number (12 boxes where 10 fit gives 10, not 1).
class TrackEditBox : public QSpinBox {
    Q_OBJECT
public:
    TrackEditBox(TrackEdit& model, QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    void Refresh();
    TrackEdit& model_;
    ModelLink link_;
};

/// Slider: value both ways; the release of the mouse anywhere on the slider
/// is the model's mouse-up.
/// A slider. Dragging changes the value as it goes; the change is committed
/// (the model's release) when the mouse lets go, when a key that moved it is
/// released, and a moment after the wheel stops turning it.
class SliderBox : public QSlider {
    Q_OBJECT
public:
    SliderBox(Slider& model, QWidget* parent = nullptr);

    /// How long the wheel must rest before its steps are committed, ms.
    static constexpr int kPausaDaRoda = 250;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Refresh();
    void Confirma();
    Slider& model_;
    ModelLink link_;
    QTimer* roda_;
};

/// Group box with an optional caption check box. A check box that is not
/// offered for now is hidden, and its group shown disabled; the children of
/// an unchecked group are disabled too.
class GroupBoxView : public QGroupBox {
    Q_OBJECT
public:
    GroupBoxView(GroupBox& model, QWidget* parent = nullptr);

private:
    void Refresh();
    GroupBox& model_;
    bool checkable_; ///< the group has a caption check box at all
    ModelLink link_;
};

/// Radio group as a group box of radio buttons.
class RadioGroupView : public QGroupBox {
    Q_OBJECT
public:
    RadioGroupView(RadioGroup& model, QWidget* parent = nullptr);

private:
    void Refresh();
    RadioGroup& model_;
    QButtonGroup* group_;
    ModelLink link_;
};

/// A push button bound to a Button model.
class ButtonView : public QPushButton {
    Q_OBJECT
public:
    ButtonView(tavro::Button& model, QWidget* parent = nullptr);

private:
    tavro::Button& model_;
    ModelLink link_;
};

/// A label that acts as a link ("reset", "centralizar").
class LinkLabelView : public QLabel {
    Q_OBJECT
public:
    LinkLabelView(tavro::Button& model, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    tavro::Button& model_;
    ModelLink link_;
};

/// A label bound to a Label model.
class LabelView : public QLabel {
    Q_OBJECT
public:
    LabelView(tavro::Label& model, QWidget* parent = nullptr);

private:
    tavro::Label& model_;
    ModelLink link_;
};

/// A tab widget bound to a PageControl: user selection goes to the model,
/// hidden tabs are hidden.
class TabView : public QTabWidget {
    Q_OBJECT
public:
    TabView(PageControl& model, QWidget* parent = nullptr);
    /// Shows the model's state; call once the tabs have been added.
    void Refresh();

private:
    PageControl& model_;
    ModelLink link_;
};

/// A picture chosen by the model's image index from a painter function.
class ImageViewBox : public QLabel {
    Q_OBJECT
public:
    using Painter = std::function<QPixmap(int index, QSize size)>;
    ImageViewBox(ImageView& model, Painter painter, QSize size, QWidget* parent = nullptr);

private:
    void Refresh();
    ImageView& model_;
    Painter painter_;
    QSize size_;
    ModelLink link_;
};

} // namespace tavro::ui
