/*
 * Implements the menu and ribbon models. Most setters store a value and notify the views only when
 * it changes. The ribbon constructor builds its twenty buttons from a table. A page change raises
 * one event before the switch and one after it.
 */
#include "shell/Menus.h"

#include "base/Errors.h"

namespace tavro {

MenuItem::MenuItem(std::string name, std::string caption, int tag)
    : Control(std::move(name)), caption_(std::move(caption)), tag_(tag) {}

void MenuItem::SetChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    NotifyViews();
}

// Entries are held by unique_ptr, so the returned reference survives later additions that
// reallocate the vector.
MenuItem& MenuItem::Add(std::string name, std::string caption, int tag) {
    items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), tag));
    NotifyViews();
    return *items_.back();
}

RibbonButton::RibbonButton(std::string name, bool separator)
    : Control(std::move(name)), separator_(separator) {}

void RibbonButton::SetImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    NotifyViews();
}

// Views are notified even when the same menu is set again.
void RibbonButton::SetDropDownMenu(PopupMenu* menu) {
    dropDown_ = menu;
    NotifyViews();
}

namespace {

// Hints and images of the ribbon buttons as the window starts. Buttons 3 and 9
// separate the groups; 14 to 19 are reserved slots, present and disabled.
struct ButtonSetup {
    const char* hint;
    int image;
    bool enabled;
    bool separator;
};

// Table position is the button index. An image of -1 means none, used by separators and reserved
// slots.
constexpr ButtonSetup kButtons[Ribbon::kButtonCount] = {
    {"Reset", 0, true, false},
    {"Legendas", 1, true, false},
    {"Escala de Pressão Sonora", 2, true, false},
    {"", -1, false, true},
    {"Grid", 11, true, false},
    {"Ângulo de Cobertura", 12, true, false},
    {"Directividade Atual", 13, true, false},
    {"Directividade Sugerida", 14, true, false},
    {"Visibilidade das linhas", 7, true, false},
    {"", -1, false, true},
    {"Aplicar zoom na área selecionada", 16, true, false},
    {"Diminuir zoom (Ctrl+menos)", 17, true, false},
    {"Aumentar zoom (Ctrl+mais)", 18, true, false},
    {"Ajustar à janela(Ctrl+zero)", 19, true, false},
    {"", -1, false, false},
    {"", -1, false, false},
    {"", -1, false, false},
    {"", -1, false, false},
    {"", -1, false, false},
    {"", -1, false, false},
};

} // namespace

Ribbon::Ribbon() : Control("bsRibbon1"), pages_{"  VISTA &LATERAL  ", "  VISTA &SUPERIOR  "} {
    for (int i = 0; i < kButtonCount; ++i) {
        const auto& s = kButtons[i];
        // Buttons are named "bsRibbon1Buttons0" to "bsRibbon1Buttons19".
        auto b = std::make_unique<RibbonButton>("bsRibbon1Buttons" + std::to_string(i), s.separator);
        b->SetHint(s.hint);
        b->SetImageIndex(s.image);
        b->SetEnabled(s.enabled);
        buttons_[i] = std::move(b);
    }
}

void Ribbon::SetActivePage(int page) {
    // An out-of-range page throws before any event. The active page returns without raising either
    // event.
    if (page < 0 || page >= PageCount()) throw RangeError("Página fora da faixa");
    if (page == active_) return;
    Raise(OnChangingPage);
    active_ = page;
    NotifyViews();
    Raise(OnChangePage);
}

} // namespace tavro
