/*
 * Implements the control models and their events. Each event has one owner handler plus extra
 * listeners. A process-wide nesting count tells registered listeners when the outermost running
 * event has ended. Property setters return early when nothing changes, so views and events hear
 * only real changes. The value controls clamp first, then notify their views, then raise their
 * change event, so a handler already finds the view current.
 */
#include "shell/Controls.h"

#include "base/Errors.h"
#include "shell/NumberFormat.h"

#include <algorithm>
#include <exception>
#include <cmath>

namespace tavro {

// ----------------------------------------------------------- ControlEvent

ControlEvent& ControlEvent::operator=(Handler handler) {
    // Only a second non-empty owner throws. Assigning an empty handler clears the owner, and an
    // owned event can still be emptied this way.
    if (owner_ && handler)
        throw LogicError("Evento já tem um tratador; use Add para mais um ouvinte");
    owner_ = std::move(handler);
    return *this;
}

void ControlEvent::Add(Handler handler) {
    // Empty handlers are dropped, so operator bool stays false for an event given only empty
    // listeners.
    if (handler) others_.push_back(std::move(handler));
}

void ControlEvent::Replace(Handler handler) { owner_ = std::move(handler); }

namespace {

// Events run inside each other (a handler sets a control, whose event runs);
// the outermost one ends when everything it set off has run.
struct Terminos {
    // Number of events running right now, nested inside each other.
    int profundidade = 0;
    // The encerra flag of the outermost running event, captured when the depth goes from 0 to 1.
    bool externoEncerra = false;
    // Tokens start at 1 and are never reused, so a stale token removes nothing.
    int proximo = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> ouvintes;
};

Terminos& Estado() {
    // A function-local static, shared by every event of every control.
    static Terminos t;
    return t;
}

class Nivel {
public:
    explicit Nivel(bool encerra) {
        // Only the outermost level records its flag. For example, a click (ends an edit) whose
        // handler moves a slider (does not) is reported as ending an edit.
        if (Estado().profundidade++ == 0) Estado().externoEncerra = encerra;
    }
    ~Nivel() {
        Terminos& t = Estado();
        // The depth is decremented even while unwinding, which keeps the count balanced; only the
        // notification is skipped.
        if (--t.profundidade != 0 || std::uncaught_exceptions() > 0) return;
        // A listener may leave (or come) while being told: tell the ones
        // registered now that are still registered.
        const auto ouvintes = t.ouvintes;
        for (const auto& [token, f] : ouvintes) {
            const bool ainda = std::any_of(t.ouvintes.begin(), t.ouvintes.end(),
                                           [token = token](const auto& o) { return o.first == token; });
            if (ainda) f(t.externoEncerra);
        }
    }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;
};

} // namespace

int ControlEvent::AoTerminar(std::function<void(bool)> f) {
    Terminos& t = Estado();
    // The callback runs at the end of each outermost event until it is removed, not just once.
    const int token = t.proximo++;
    t.ouvintes.emplace_back(token, std::move(f));
    return token;
}

void ControlEvent::RemoveAoTerminar(int token) {
    std::erase_if(Estado().ouvintes, [token](const auto& o) { return o.first == token; });
}

void ControlEvent::operator()(Control& sender) const {
    // Built before any handler runs, so the depth covers the whole event. It is destroyed on
    // return, after the last listener.
    const Nivel nivel(encerra_);
    if (owner_) owner_(sender);
    // A listener may join while the event runs; the copy keeps the one being
    // called alive if the list grows under it.
    for (std::size_t i = 0; i < others_.size(); ++i) {
        const Handler h = others_[i];
        h(sender);
    }
}

// ---------------------------------------------------------------- Control

void Control::SetHint(std::string hint) {
    // Unchanged values return early and notify no view; the other setters below follow the same
    // rule.
    if (hint == hint_) return;
    hint_ = std::move(hint);
    NotifyViews();
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    NotifyViews();
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    NotifyViews();
}

int Control::Subscribe(std::function<void()> view) {
    // Ids are per control, start at 1 and are never reused.
    const int id = nextViewId_++;
    views_.emplace_back(id, std::move(view));
    return id;
}

void Control::Unsubscribe(int id) {
    std::erase_if(views_, [id](const auto& v) { return v.first == id; });
}

void Control::NotifyViews() {
    // A view may subscribe or unsubscribe (even be destroyed) while being
    // told: walk the ids known now and skip any that left in the meantime.
    std::vector<int> ids;
    ids.reserve(views_.size());
    // A snapshot of the ids, so a view subscribed during this round is not called until the next
    // change.
    for (const auto& v : views_) ids.push_back(v.first);
    for (int id : ids) {
        auto it = std::find_if(views_.begin(), views_.end(), [id](const auto& v) { return v.first == id; });
        if (it == views_.end()) continue;
        const auto view = it->second; // the call may erase the entry
        view();
    }
}

// ------------------------------------------------------------ NumericEdit

NumericEdit::NumericEdit(std::string name, double min, double max, double value, int decimals,
                         int maxLength)
    : Control(std::move(name)), min_(min), max_(max), value_(value), committed_(value),
      decimals_(decimals), maxLength_(maxLength), text_(FormatFixed(value, decimals)) {
    // The text changes as the user types; the edit is done when it is left.
    OnChange.SetEncerraEdicao(false);
}

void NumericEdit::Show(const std::string& text) {
    // Events follow the text, not the number. With 2 decimals, going from 5 to 5.001 keeps the
    // text "5,00": value_ changes but OnChange does not fire.
    if (text == text_) return;
    text_ = text;
    NotifyViews();
    Raise(OnChange);
}

void NumericEdit::SetValue(double v) {
    // NaN leaves the value, the committed value and the text untouched.
    if (std::isnan(v)) return;
    digitando_ = false;
    // If max < min the upper bound becomes min, so with min 10 and max 5 every value becomes 10.
    value_ = std::clamp(v, min_, std::max(min_, max_));
    committed_ = value_;
    Show(FormatFixed(value_, decimals_));
}

// No re-clamp: the value may lie outside the new range until the next SetValue or UserExit.
void NumericEdit::SetRange(double min, double max) {
    min_ = min;
    max_ = max;
    NotifyViews();
}

void NumericEdit::UserSetText(const std::string& text) {
    digitando_ = true;
    // Text that does not read as a number keeps the last number read, but it is still shown as
    // typed.
    if (const auto v = ParseReal(text)) value_ = *v;
    Show(text);
}

void NumericEdit::UserExit() {
    // Clamps and reformats the value and clears digitando_. OnChange fires only if the formatted
    // text differs from what was typed; OnExit always runs.
    SetValue(value_);
    Raise(OnExit);
}

// -------------------------------------------------------------- TrackEdit

TrackEdit::TrackEdit(std::string name, int min, int max, int increment, int value, int maxLength)
    : Control(std::move(name)), min_(min), max_(max), increment_(increment),
      value_(std::clamp(value, min, max)), maxLength_(maxLength) {}

void TrackEdit::SetValue(int v) {
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    NotifyViews();
    Raise(OnChange);
}

void TrackEdit::SetMin(int min) {
    // Unlike Slider, a new minimum or maximum does not re-clamp the value.
    min_ = min;
    NotifyViews();
}

void TrackEdit::SetMax(int max) {
    max_ = max;
    NotifyViews();
}

void TrackEdit::UserSetText(const std::string& text) {
    const auto v = ParseInteger(text);
    if (!v) {
        NotifyViews(); // the widget goes back to showing the value
        return;
    }
    // The clamp is done in long long before narrowing, so with max 100, typing 99999999999 gives
    // 100 with no int overflow.
    UserSetValue(static_cast<int>(std::clamp<long long>(*v, min_, std::max(min_, max_))));
}

void TrackEdit::UserSetValue(int v) {
    SetValue(v);
    NotifyViews(); // the widget shows the clamped value even when nothing changed
}

// ----------------------------------------------------------------- Slider

Slider::Slider(std::string name, int min, int max, int increment, int value, bool vertical)
    : Control(std::move(name)), min_(min), max_(max), increment_(increment),
      value_(std::clamp(value, min, max)), vertical_(vertical) {
    // A drag changes the value many times; it is done when the slider is let go.
    OnChange.SetEncerraEdicao(false);
}

void Slider::SetValue(int v) {
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    NotifyViews();
    Raise(OnChange);
}

// Goes through SetRange, so the value is re-clamped.
void Slider::SetMin(int min) { SetRange(min, max_); }

void Slider::SetMax(int max) { SetRange(min_, max); }

void Slider::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    NotifyViews();
    // This may fire OnChange: a value of 50 with SetRange(0, 30) becomes 30.
    SetValue(value_); // a slider keeps its value inside its range
}

// --------------------------------------------------------------- GroupBox

GroupBox::GroupBox(std::string name, std::string caption, bool hasCheckBox, bool checked)
    : Control(std::move(name)), caption_(std::move(caption)), hasCheckBox_(hasCheckBox),
      checkBoxVisible_(hasCheckBox), checked_(checked) {}

void GroupBox::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    NotifyViews();
}

void GroupBox::SetCheckBoxVisible(bool v) {
    if (v == checkBoxVisible_) return;
    checkBoxVisible_ = v;
    NotifyViews();
}

void GroupBox::SetChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    NotifyViews();
    // Raised after the views redraw, whether the check was set by code or by the user.
    Raise(OnChecked);
}

// ------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(std::string name, std::string caption, std::vector<std::string> items,
                       int index)
    : Control(std::move(name)), caption_(std::move(caption)), items_(std::move(items)),
      index_(index) {}

void RadioGroup::SetItemIndex(int index) {
    // -1 is accepted; it passes the check and is stored as the index.
    if (index < -1 || index >= static_cast<int>(items_.size()))
        throw RangeError("Índice de item fora da faixa: " + std::to_string(index));
    if (index == index_) return;
    index_ = index;
    NotifyViews();
    Raise(OnClick);
}

// ------------------------------------------------------------ PageControl

PageControl::PageControl(std::string name, std::vector<std::string> captions)
    : Control(std::move(name)), captions_(std::move(captions)),
      tabVisible_(captions_.size(), true) {}

void PageControl::SetTabVisible(int i, bool v) {
    // at() throws for a tab index outside the captions.
    if (tabVisible_.at(i) == v) return;
    tabVisible_.at(i) = v;
    NotifyViews();
}

void PageControl::SetActiveIndex(int i) {
    // Out-of-range tabs throw here, while UserSelect ignores them. Selecting from code raises no
    // OnChange.
    if (i < 0 || i >= TabCount()) throw RangeError("Aba fora da faixa: " + std::to_string(i));
    if (i == active_) return;
    active_ = i;
    NotifyViews();
}

void PageControl::UserSelect(int i) {
    // Hidden, out-of-range or already active tabs are ignored silently, with no event.
    if (i == active_ || i < 0 || i >= TabCount() || !tabVisible_[i]) return;
    active_ = i;
    NotifyViews();
    Raise(OnChange);
}

// ----------------------------------------------------------- small controls

Button::Button(std::string name, std::string caption)
    : Control(std::move(name)), caption_(std::move(caption)) {}

Label::Label(std::string name, std::string caption)
    : Control(std::move(name)), caption_(std::move(caption)) {}

void Label::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    NotifyViews();
}

ImageView::ImageView(std::string name, int count) : Control(std::move(name)), count_(count) {}

void ImageView::SetImageIndex(int index) {
    // Checked before the equality test, so an invalid index throws even if it equals the current
    // one.
    if (index < 0 || index >= count_)
        throw RangeError("Índice de imagem fora da faixa: " + std::to_string(index));
    if (index == index_) return;
    index_ = index;
    NotifyViews();
}

void ImageView::SetHostTab(int tab) {
    if (tab == hostTab_) return;
    hostTab_ = tab;
    NotifyViews();
}

RollPanel::RollPanel(std::string name, std::string caption, int height)
    : Control(std::move(name)), caption_(std::move(caption)), height_(height) {}

void RollPanel::SetRolledUp(bool rolled) {
    if (rolled == rolledUp_) return;
    rolledUp_ = rolled;
    NotifyViews();
    Raise(OnChangeRollState);
}

void WidthPanel::SetWidth(int w) {
    if (w == width_) return;
    width_ = w;
    NotifyViews();
}

WindowTimer::WindowTimer(std::string name, int intervalMs)
    : Control(std::move(name)), interval_(intervalMs) {
    // Starts disabled, so the ui does not fire it until it is enabled.
    SetEnabled(false);
    // A timer's tick is the program's doing, not the end of a user's edit.
    OnTimer.SetEncerraEdicao(false);
}

} // namespace tavro
