#include "ui/Bindings.h"

#include "shell/NumberFormat.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

namespace tavro::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::function<void(const std::string&)>& Reporter() {
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

} // namespace

void SetErrorReporter(std::function<void(const std::string&)> reporter) {
    Reporter() = std::move(reporter);
}

void Guard(const std::function<void()>& call) {
    std::string failure;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "Erro desconhecido";
    }
    if (Reporter())
        Reporter()(failure);
    else
        std::fprintf(stderr, "tavro12: %s\n", failure.c_str());
}

ModelLink::ModelLink(Control& model, std::function<void()> refresh)
    : model_(model), id_(model.Subscribe(std::move(refresh))) {}

ModelLink::~ModelLink() { model_.Unsubscribe(id_); }

void ApplyCommon(QWidget* w, const Control& c) {
    w->setToolTip(Q(c.Hint()));
    w->setEnabled(c.Enabled());
    // Hidden widgets stay hidden; a widget whose parent is not shown yet must
    // not be told to show, or it would pop up as a window of its own.
    if (w->isVisibleTo(w->parentWidget()) != c.Visible()) w->setVisible(c.Visible());
}

// ------------------------------------------------------------ NumericEditBox

NumericEditBox::NumericEditBox(NumericEdit& model, QWidget* parent)
    : QLineEdit(parent), model_(model), link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    if (model.MaxLength() > 0) setMaxLength(model.MaxLength());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited fires only for the user's typing, never for setText.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& t) { Guard([&] { model_.UserSetText(t.toStdString()); }); });
    // Enter moves on, which takes the focus away and commits like leaving.
    Refresh();
}

void NumericEditBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Another window or a popup taking the focus for a moment is not leaving
    // the edit: the value is committed when the user really moves on.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    Guard([this] { model_.UserExit(); });
}

void NumericEditBox::keyPressEvent(QKeyEvent* e) {
    // The keypad's decimal key sends the point of the machine's layout; the
    // program writes numbers with a comma, so that is what the key types.
    const bool keypadDecimal = e->modifiers().testFlag(Qt::KeypadModifier) &&
                               (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
    if (keypadDecimal) {
        QKeyEvent comma(e->type(), Qt::Key_Comma, e->modifiers(), QString(QChar(kDecimalSeparator)),
                        e->isAutoRepeat(), static_cast<ushort>(e->count()));
        QLineEdit::keyPressEvent(&comma);
        e->setAccepted(comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void NumericEditBox::Refresh() {
    ApplyCommon(this, model_);
    const QString t = Q(model_.Text());
    if (text() != t) {
        const int cursor = cursorPosition();
        setText(t);
        if (hasFocus()) setCursorPosition(std::min(cursor, static_cast<int>(t.size())));
    }
}

// -------------------------------------------------------------- TrackEditBox

TrackEditBox::TrackEditBox(TrackEdit& model, QWidget* parent)
    : QSpinBox(parent), model_(model), link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value is taken when the user steps, presses Enter or leaves, not at
    // every keystroke: typing "12" must not pass through one box.
    setKeyboardTracking(false);
    if (model.MaxLength() > 0) lineEdit()->setMaxLength(model.MaxLength());
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        Guard([&] { model_.UserSetValue(v); });
        Refresh();
    });
    Refresh();
}

QValidator::State TrackEditBox::validate(QString& input, int&) const {
    // Every whole number may stand in the box, also one past the maximum:
    // refusing the keystroke would leave the user's first digit as the value.
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return QValidator::Intermediate;
    bool ok = false;
    t.toLongLong(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

int TrackEditBox::valueFromText(const QString& text) const {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok) return value();
    return static_cast<int>(std::clamp<long long>(v, minimum(), maximum()));
}

void TrackEditBox::Refresh() {
    const QSignalBlocker block(this);
    ApplyCommon(this, model_);
    // A range change leaves the model's value alone; the box shows the
    // nearest value it can.
    setRange(model_.Min(), std::max(model_.Min(), model_.Max()));
    setSingleStep(model_.Increment());
    if (value() != model_.Value()) setValue(model_.Value());
}

// ----------------------------------------------------------------- SliderBox

SliderBox::SliderBox(Slider& model, QWidget* parent)
    : QSlider(model.Vertical() ? Qt::Vertical : Qt::Horizontal, parent), model_(model),
      link_(model, [this] { Refresh(); }), roda_(new QTimer(this)) {
    setObjectName(Q(model.Name()));
    connect(this, &QSlider::valueChanged, this, [this](int v) {
        Guard([&] { model_.SetValue(v); });
        Refresh();
    });
    roda_->setSingleShot(true);
    roda_->setInterval(kPausaDaRoda);
    connect(roda_, &QTimer::timeout, this, [this] { Confirma(); });
    Refresh();
}

void SliderBox::Confirma() {
    roda_->stop();
    Guard([this] { model_.UserRelease(); });
}

void SliderBox::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Confirma();
}

void SliderBox::keyReleaseEvent(QKeyEvent* e) {
    QSlider::keyReleaseEvent(e);
    // Held keys repeat; the steps are committed once, when the key comes up.
    if (e->isAutoRepeat()) return;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: Confirma(); break;
    default: break;
    }
}

void SliderBox::wheelEvent(QWheelEvent* e) {
    QSlider::wheelEvent(e);
    roda_->start(); // every notch pushes the commit back until the wheel rests
}

void SliderBox::Refresh() {
    const QSignalBlocker block(this);
    ApplyCommon(this, model_);
    setRange(model_.Min(), model_.Max());
    setSingleStep(model_.Increment());
    setPageStep(model_.Increment() * 10);
    if (value() != model_.Value()) setValue(model_.Value());
}

// -------------------------------------------------------------- GroupBoxView

GroupBoxView::GroupBoxView(GroupBox& model, QWidget* parent)
    : QGroupBox(parent), model_(model), checkable_(model.HasCheckBox()),
      link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    connect(this, &QGroupBox::toggled, this, [this](bool on) {
        Guard([&] { model_.SetChecked(on); });
        Refresh();
    });
    Refresh();
}

void GroupBoxView::Refresh() {
    const QSignalBlocker block(this);
    setTitle(Q(model_.Caption()));
    setToolTip(Q(model_.Hint()));
    // A check box that is not offered is not shown at all: drawn greyed on
    // the dark skin it still looked like a switch that ignored its clicks.
    const bool offered = checkable_ && model_.CheckBoxVisible();
    if (isCheckable() != offered) setCheckable(offered);
    if (offered) setChecked(model_.Checked());
    // A group whose check box is not offered cannot be switched on; unchecked
    // groups disable their children by themselves.
    setEnabled(model_.Enabled() && (!checkable_ || model_.CheckBoxVisible()));
    if (isVisibleTo(parentWidget()) != model_.Visible()) setVisible(model_.Visible());
}

// ------------------------------------------------------------ RadioGroupView

RadioGroupView::RadioGroupView(RadioGroup& model, QWidget* parent)
    : QGroupBox(parent), model_(model), group_(new QButtonGroup(this)),
      link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    setTitle(Q(model.Caption()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    for (int i = 0; i < static_cast<int>(model.Items().size()); ++i) {
        auto* b = new QRadioButton(Q(model.Items()[i]), this);
        group_->addButton(b, i);
        layout->addWidget(b);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        Guard([&] { model_.SetItemIndex(id); });
        Refresh();
    });
    Refresh();
}

void RadioGroupView::Refresh() {
    const QSignalBlocker block(group_);
    ApplyCommon(this, model_);
    if (auto* b = group_->button(model_.ItemIndex())) {
        b->setChecked(true);
    } else if (QAbstractButton* marcado = group_->checkedButton()) {
        // No item chosen: an exclusive group only lets go of its check this way.
        group_->setExclusive(false);
        marcado->setChecked(false);
        group_->setExclusive(true);
    }
}

// --------------------------------------------------------- buttons and labels

ButtonView::ButtonView(tavro::Button& model, QWidget* parent)
    : QPushButton(QString::fromStdString(model.Caption()), parent), model_(model),
      link_(model, [this] { ApplyCommon(this, model_); }) {
    setObjectName(Q(model.Name()));
    connect(this, &QPushButton::clicked, this, [this] { Guard([this] { model_.Click(); }); });
    ApplyCommon(this, model_);
}

LinkLabelView::LinkLabelView(tavro::Button& model, QWidget* parent)
    : QLabel(QString::fromStdString(model.Caption()), parent), model_(model),
      link_(model, [this] { ApplyCommon(this, model_); }) {
    setObjectName(Q(model.Name()));
    setProperty("link", true);
    setCursor(Qt::PointingHandCursor);
    ApplyCommon(this, model_);
}

void LinkLabelView::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->pos()))
        Guard([this] { model_.Click(); });
}

LabelView::LabelView(tavro::Label& model, QWidget* parent)
    : QLabel(QString::fromStdString(model.Caption()), parent), model_(model),
      link_(model, [this] {
          setText(Q(model_.Caption()));
          ApplyCommon(this, model_);
      }) {
    setObjectName(Q(model.Name()));
    ApplyCommon(this, model_);
}

// ------------------------------------------------------------------- TabView

TabView::TabView(PageControl& model, QWidget* parent)
    : QTabWidget(parent), model_(model), link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    connect(this, &QTabWidget::currentChanged, this, [this](int i) {
        Guard([&] { model_.UserSelect(i); });
        Refresh();
    });
}

void TabView::Refresh() {
    const QSignalBlocker block(this);
    setToolTip(Q(model_.Hint()));
    setEnabled(model_.Enabled());
    for (int i = 0; i < count() && i < model_.TabCount(); ++i)
        setTabVisible(i, model_.TabVisible(i));
    if (model_.ActiveIndex() < count() && currentIndex() != model_.ActiveIndex())
        setCurrentIndex(model_.ActiveIndex());
}

// -------------------------------------------------------------- ImageViewBox

ImageViewBox::ImageViewBox(ImageView& model, Painter painter, QSize size, QWidget* parent)
    : QLabel(parent), model_(model), painter_(std::move(painter)), size_(size),
      link_(model, [this] { Refresh(); }) {
    setObjectName(Q(model.Name()));
    setFixedSize(size);
    Refresh();
}

void ImageViewBox::Refresh() {
    ApplyCommon(this, model_);
    setPixmap(painter_(model_.ImageIndex(), size_));
}

} // namespace tavro::ui
