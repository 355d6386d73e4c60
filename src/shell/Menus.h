#pragma once
// Models of the ribbon, its buttons and the popup menus. The window shows
// them; the core decides images, hints and enabled states.

#include "shell/Controls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

/// A menu entry, possibly holding a submenu. Check marks are not toggled by
/// the entry itself: handlers decide.
class MenuItem : public Control {
public:
    MenuItem(std::string name, std::string caption, int tag = 0);

    const std::string& Caption() const { return caption_; }
    int Tag() const { return tag_; }

    /// A check item shows its check mark; a plain one never does.
    bool Checkable() const { return checkable_; }
    void SetCheckable(bool c) { checkable_ = c; }
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    /// Image index of the entry in the ribbon's image list, -1 for none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i) { imageIndex_ = i; }

    /// Adds an entry to this item's submenu and returns it.
    MenuItem& Add(std::string name, std::string caption, int tag = 0);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    MenuItem& Item(int i) { return *items_.at(i); }

    void Click() { Raise(OnClick); }
    ControlEvent OnClick;

private:
    std::string caption_;
    int tag_;
    bool checkable_ = false;
    bool checked_ = false;
    int imageIndex_ = -1;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

/// A popup menu: a root entry whose submenu is what pops up.
class PopupMenu : public MenuItem {
public:
    explicit PopupMenu(std::string name) : MenuItem(std::move(name), "") {}
    /// Runs OnPopup just before the menu shows, so it can enable its entries.
    void Popup() { Raise(OnPopup); }
    ControlEvent OnPopup;
};

/// One ribbon button: hint, image index into the ribbon's image list, and an
/// optional drop-down menu. A separator is a disabled button without a hint.
class RibbonButton : public Control {
public:
    RibbonButton(std::string name, bool separator);

    bool Separator() const { return separator_; }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i);

    PopupMenu* DropDownMenu() const { return dropDown_; }
    void SetDropDownMenu(PopupMenu* menu);

    void Click() { Raise(OnClick); }
    ControlEvent OnClick;

private:
    bool separator_;
    int imageIndex_ = -1;
    PopupMenu* dropDown_ = nullptr;
};

/// The ribbon: two pages and twenty buttons. Changing the page raises
/// OnChangingPage before and OnChangePage after the change.
class Ribbon : public Control {
public:
    static constexpr int kButtonCount = 20;

    Ribbon();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& PageCaption(int i) const { return pages_.at(i); }
    int ActivePage() const { return active_; }
    /// Selects a page (by the user or from code); no-op when already active.
    void SetActivePage(int page);

    RibbonButton& Button(int i) { return *buttons_.at(i); }
    const RibbonButton& Button(int i) const { return *buttons_.at(i); }

    ControlEvent OnChangingPage;
    ControlEvent OnChangePage;

private:
    std::vector<std::string> pages_;
    int active_ = 0;
    std::array<std::unique_ptr<RibbonButton>, kButtonCount> buttons_;
};

} // namespace tavro
