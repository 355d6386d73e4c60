#pragma once
// Control models. The design lives in the window's controls; in the core each
// control is a small object with the same value rules as the widget the user
// sees. Setting a value from code fires the control's change event exactly like
// a user edit, and the window's handlers rely on that. The ui binds one Qt
// widget to each model and redraws it when the model says it changed.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavro {

class Control;

/// An event of a control. Its owner (the part that handles the event, wired
/// once by the form) is assigned with `=`; a second assignment throws, since it
/// would silently cut the first owner off. Other parts that must hear the same
/// event join with Add and run after the owner, in the order they joined.
/// Handlers receive the control that raised the event, so one handler can
/// serve several controls (the twelve splay controls).
class ControlEvent {
public:
    using Handler = std::function<void(Control& sender)>;

    ControlEvent() = default;
    ControlEvent(const ControlEvent&) = delete;
    ControlEvent& operator=(const ControlEvent&) = delete;

    /// Sets the owner's handler; a LogicError when one is already set.
    ControlEvent& operator=(Handler handler);
    /// Adds a further listener.
    void Add(Handler handler);
    /// Swaps the owner's handler for another one (tests that inject a fault).
    void Replace(Handler handler);

    explicit operator bool() const { return static_cast<bool>(owner_) || !others_.empty(); }
    /// Runs the owner, then the other listeners.
    void operator()(Control& sender) const;

    /// Whether the event ends something the user did (leaving an edit,
    /// letting a slider go, a click) rather than firing while the user is
    /// still at it (typing, dragging). Events end one unless told otherwise.
    bool EncerraEdicao() const { return encerra_; }
    void SetEncerraEdicao(bool v) { encerra_ = v; }

    /// Registers `f`, told each time the outermost running event has ended
    /// (with everything it set off), with whether that event ended something
    /// the user did. Not told when the event ended by an exception. Returns a
    /// token for RemoveAoTerminar.
    static int AoTerminar(std::function<void(bool encerrou)> f);
    static void RemoveAoTerminar(int token);

private:
    Handler owner_;
    std::vector<Handler> others_;
    bool encerra_ = true;
};

/// Properties every control has: a component name, a hint, enabled and
/// visible flags. Views subscribe to hear about any change of a property.
class Control {
public:
    explicit Control(std::string name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    /// Registers a view that wants to redraw when a property changes.
    /// Returns an id for Unsubscribe.
    int Subscribe(std::function<void()> view);
    void Unsubscribe(int id);

protected:
    /// Tells every subscribed view to redraw.
    void NotifyViews();
    /// Runs an event's handlers. An event without handlers still counts as
    /// one that ran: the end of a user's edit is heard also when nothing is
    /// wired to it (a slider let go whose value was handled while it moved).
    void Raise(const ControlEvent& event) { event(*this); }

private:
    std::string name_;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
    int nextViewId_ = 1;
    std::vector<std::pair<int, std::function<void()>>> views_;
};

/// A real value with a minimum and a maximum, shown with a fixed number of
/// decimals and a decimal comma ("5,00"). Assigning a value from code stores
/// the nearest limit when outside the range; changing the range leaves the
/// value alone. Text typed by the user becomes the value when it is a number
/// and is otherwise ignored; leaving the edit brings the value into its range.
class NumericEdit : public Control {
public:
    NumericEdit(std::string name, double min, double max, double value, int decimals = 2,
                int maxLength = 0);

    /// The number in the edit: while the user types, whatever the text reads
    /// as, unclamped.
    double Value() const { return value_; }
    /// The value last set from code or on leaving the edit, always within
    /// the range: what labels show, never a half-typed number.
    double CommittedValue() const { return committed_; }
    /// Clamps to [min, max]; fires OnChange when the shown text changes.
    void SetValue(double v);

    double Min() const { return min_; }
    double Max() const { return max_; }
    /// Changes the range without touching the value.
    void SetRange(double min, double max);

    int Decimals() const { return decimals_; }
    int MaxLength() const { return maxLength_; }

    /// What the edit shows.
    const std::string& Text() const { return text_; }
    /// User typing: the text is shown as typed; when it reads as a number it
    /// becomes the value (unclamped until the edit is left). Fires OnChange
    /// when the text differs.
    void UserSetText(const std::string& text);
    /// The edit loses the focus: the value is brought into its range and shown
    /// formatted, then OnExit runs.
    void UserExit();
    /// The user has typed since the value was last set or the edit left: a
    /// commit (UserExit) is still to come.
    bool Digitando() const { return digitando_; }

    ControlEvent OnChange;
    ControlEvent OnExit;

private:
    void Show(const std::string& text);

    double min_;
    double max_;
    double value_;
    double committed_;
    int decimals_;
    int maxLength_;
    std::string text_;
    bool digitando_ = false;
};

/// An integer with a minimum, a maximum and an increment, with a small popup
/// slider in the window. Assigning clamps to the range; changing the range
/// leaves the value alone. OnChange fires when the shown text changes.
class TrackEdit : public Control {
public:
    TrackEdit(std::string name, int min, int max, int increment, int value, int maxLength);

    int Value() const { return value_; }
    void SetValue(int v);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min);
    void SetMax(int max);
    int Increment() const { return increment_; }
    int MaxLength() const { return maxLength_; }

    std::string Text() const { return std::to_string(value_); }
    /// User typing: a whole number becomes the value (clamped); other text is ignored.
    void UserSetText(const std::string& text);
    /// The user stepped or entered a value: as SetValue, and the view always
    /// redraws (it may show a value the range does not allow).
    void UserSetValue(int v);

    ControlEvent OnChange;

private:
    int min_;
    int max_;
    int increment_;
    int value_;
    int maxLength_;
};

/// An integer slider. Assigning clamps to the range and fires OnChange only
/// when the value actually changes; a range change re-applies the value.
class Slider : public Control {
public:
    Slider(std::string name, int min, int max, int increment, int value, bool vertical);

    int Value() const { return value_; }
    void SetValue(int v);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min);
    void SetMax(int max);
    void SetRange(int min, int max);
    int Increment() const { return increment_; }
    bool Vertical() const { return vertical_; }

    /// The user let go of the slider.
    void UserRelease() { Raise(OnMouseUp); }

    ControlEvent OnChange;
    ControlEvent OnMouseUp;

private:
    int min_;
    int max_;
    int increment_;
    int value_;
    bool vertical_;
};

/// A group box with a caption, optionally with a check box in its caption.
/// OnChecked fires whenever the check changes, from code or from the user.
class GroupBox : public Control {
public:
    GroupBox(std::string name, std::string caption, bool hasCheckBox = false, bool checked = true);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    /// The group has a caption check box at all (it may be hidden for now).
    bool HasCheckBox() const { return hasCheckBox_; }
    bool CheckBoxVisible() const { return checkBoxVisible_; }
    void SetCheckBoxVisible(bool v);

    bool Checked() const { return checked_; }
    void SetChecked(bool c);

    ControlEvent OnChecked;

private:
    std::string caption_;
    bool hasCheckBox_;
    bool checkBoxVisible_;
    bool checked_;
};

/// A radio group: a caption and items; OnClick fires when the chosen item changes.
class RadioGroup : public Control {
public:
    RadioGroup(std::string name, std::string caption, std::vector<std::string> items, int index);

    const std::string& Caption() const { return caption_; }
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);

    ControlEvent OnClick;

private:
    std::string caption_;
    std::vector<std::string> items_;
    int index_;
};

/// A tab control. Tabs can be hidden; selecting a tab from code does not raise
/// OnChange, a user selection does.
class PageControl : public Control {
public:
    PageControl(std::string name, std::vector<std::string> captions);

    int TabCount() const { return static_cast<int>(captions_.size()); }
    const std::string& TabCaption(int i) const { return captions_.at(i); }
    bool TabVisible(int i) const { return tabVisible_.at(i); }
    void SetTabVisible(int i, bool v);

    int ActiveIndex() const { return active_; }
    void SetActiveIndex(int i);
    /// The user clicked a tab.
    void UserSelect(int i);

    ControlEvent OnChange;

private:
    std::vector<std::string> captions_;
    std::vector<bool> tabVisible_;
    int active_ = 0;
};

/// A push button or a clickable label.
class Button : public Control {
public:
    Button(std::string name, std::string caption);

    const std::string& Caption() const { return caption_; }
    void Click() { Raise(OnClick); }

    ControlEvent OnClick;

private:
    std::string caption_;
};

/// A static caption (labels, group captions that never change).
class Label : public Control {
public:
    Label(std::string name, std::string caption);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

private:
    std::string caption_;
};

/// A picture chosen by index from an image list, shown on a given tab.
class ImageView : public Control {
public:
    ImageView(std::string name, int count);

    int ImageCount() const { return count_; }
    int ImageIndex() const { return index_; }
    /// Indices outside the image list are a RangeError.
    void SetImageIndex(int index);

    int HostTab() const { return hostTab_; }
    void SetHostTab(int tab);

private:
    int count_;
    int index_ = 0;
    int hostTab_ = 0;
};

/// A panel that can be rolled up to its caption bar.
class RollPanel : public Control {
public:
    RollPanel(std::string name, std::string caption, int height);

    const std::string& Caption() const { return caption_; }
    int Height() const { return height_; }
    bool RolledUp() const { return rolledUp_; }
    /// Fires OnChangeRollState when the state changes.
    void SetRolledUp(bool rolled);

    ControlEvent OnChangeRollState;
    ControlEvent OnDblClick;

private:
    std::string caption_;
    int height_;
    bool rolledUp_ = false;
};

/// A panel of variable width (the colour-scale panels).
class WidthPanel : public Control {
public:
    explicit WidthPanel(std::string name) : Control(std::move(name)) {}
    int Width() const { return width_; }
    void SetWidth(int w);

private:
    int width_ = 0;
};

/// A window timer: while enabled, the ui calls Fire every Interval ms.
class WindowTimer : public Control {
public:
    WindowTimer(std::string name, int intervalMs);

    int Interval() const { return interval_; }
    /// Called by the timer driver.
    void Fire() { Raise(OnTimer); }

    ControlEvent OnTimer;

private:
    int interval_;
};

} // namespace tavro
