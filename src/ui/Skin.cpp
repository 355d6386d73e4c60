/*
 * Builds the application's dark skin as one Qt style sheet, returned as a single string. Most
 * rules are keyed to object names (ribbon, rollCaption, statusLine, boxTab, appMenu and others) or
 * to dynamic properties (mini, link, appMenuCommand). A widget therefore only gets its look if its
 * code sets the matching objectName or property. Plain QWidget containers such as the status line
 * also need Qt::WA_StyledBackground set, or their background rule is not painted. Renaming an
 * object on either side silently drops its styling, with no error.
 */
#include "ui/Skin.h"

namespace tavro::ui {

// Returns the whole sheet as one literal, so every call builds the same text. #373B3C is RGB(55,
// 59, 60), the window background the header names. #FC7629 is the accent for focus, selection,
// checked states and group titles, so changing the accent means editing every occurrence. Font
// sizes are in pixels. The "*" rule sets 11px for everything, and only selectors more specific
// than "*" change it. For example, QLabel#statusPointer at 10px and QLabel#appMenuTitle at 18px
// override it.
QString TavroStyleSheet() {
    // In the raw string literal, quotes and backslashes need no escaping, but the text must never
    // contain the sequence )" because that ends the literal. Qt picks the most specific selector:
    // an ID such as #btnAutomatico:disabled beats QPushButton:disabled, and at equal weight the
    // later rule wins. [popupMode="1"] matches the enum's integer value,
    // QToolButton::MenuButtonPopup, and its 13px right padding leaves room for the 12px
    // menu-button. Property selectors are only evaluated when a widget is polished, so changing
    // mini or link at run time needs a re-polish. The url(:/arrow_up.svg) and
    // url(:/arrow_down.svg) images come from the Qt resource system, and if they are missing the
    // arrows do not show. The radio indicator's radial gradient stays orange up to 0.55 of its
    // radius and turns dark by 0.6. On the 11px circle that leaves an orange dot about 3px in
    // radius inside a dark ring.
    return QStringLiteral(R"(
* { font-family: "DejaVu Sans"; font-size: 11px; }
QMainWindow, QWidget#central, QStackedWidget#pages { background: #373B3C; }
QWidget { color: #DEE0E0; }
QToolTip { background: #1E2021; color: #DEE0E0; border: 1px solid #FC7629; padding: 3px; }

QWidget#ribbon { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #44494A, stop:1 #2E3132);
                 border-bottom: 1px solid #1E2021; }
QTabBar#ribbonTabs::tab { background: transparent; color: #A9AFB0; padding: 4px 10px; margin-right: 2px;
                          border-top-left-radius: 4px; border-top-right-radius: 4px; font-weight: bold; }
QTabBar#ribbonTabs::tab:selected { background: #373B3C; color: #FC7629; }
QTabBar#ribbonTabs::tab:hover:!selected { color: #DEE0E0; }
QToolButton#appMenuButton { background: #FC7629; color: white; font-weight: bold; border: none;
                            border-radius: 3px; padding: 3px 10px; }
QToolButton#appMenuButton:hover { background: #FF8A45; }
QWidget#ribbonStrip { background: #373B3C; }
QWidget#ribbonStrip QToolButton { background: transparent; border: 1px solid transparent; border-radius: 4px; padding: 2px; }
QWidget#ribbonStrip QToolButton:hover { background: #4A4F50; border-color: #5C6263; }
QWidget#ribbonStrip QToolButton:pressed { background: #2B2E2F; }
QWidget#ribbonStrip QToolButton::menu-indicator { image: none; width: 0; }
QWidget#ribbonStrip QToolButton[popupMode="1"] { padding-right: 13px; }
QWidget#ribbonStrip QToolButton::menu-button { background: transparent; border: none; width: 12px; }
QWidget#ribbonStrip QToolButton::menu-button:hover { background: #4A4F50; border-radius: 3px; }
QWidget#ribbonStrip QToolButton::menu-arrow { image: url(:/arrow_down.svg); width: 7px; height: 4px; }
QFrame#ribbonSeparator { background: #5C6263; max-width: 1px; min-width: 1px; margin: 6px 4px; }
QLabel#ribbonTitle { color: #A9AFB0; }
QLabel#lblArquivo { color: #FC7629; font-weight: bold; }

QWidget#rollCaption { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4A4F50, stop:1 #3A3E3F);
                      border-top: 1px solid #5C6263; }
QLabel#rollCaptionText { color: #FC7629; font-weight: bold; letter-spacing: 1px; }
QToolButton#rollButton { background: transparent; border: none; color: #DEE0E0; font-size: 12px; }
QToolButton#rollButton:hover { color: #FC7629; }
QWidget#rollBody { background: #2B2E2F; }
QScrollArea#rollScroll, QScrollArea#rollScroll > QWidget { background: #2B2E2F; border: none; }
QScrollBar:horizontal { background: #1E2021; height: 10px; margin: 0; }
QScrollBar:vertical { background: #1E2021; width: 10px; margin: 0; }
QScrollBar::handle { background: #5C6263; border-radius: 4px; min-width: 24px; min-height: 24px; }
QScrollBar::handle:hover { background: #FC7629; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QWidget#statusLine { background: #232627; border-top: 1px solid #4A4F50; }
QLabel#statusPointer { color: #A9AFB0; font-size: 10px; }
QLabel#statusRig, QLabel#statusNivel, QLabel#statusAviso { color: #DEE0E0; font-size: 10px; }
QLabel#statusAbrePasta { font-size: 10px; }

QGroupBox { background: #323637; border: 1px solid #4A4F50; border-radius: 4px; margin-top: 8px; padding: 10px 4px 3px 4px; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px; padding: 0 3px;
                   color: #FC7629; font-weight: bold; }
QGroupBox:disabled::title { color: #7A6A60; }
QGroupBox::indicator { width: 11px; height: 11px; border: 1px solid #7C8283; border-radius: 2px; background: #1E2021; }
QGroupBox::indicator:checked { background: #FC7629; border-color: #FC7629; }

QLineEdit, QSpinBox { background: #1E2021; border: 1px solid #4E5455; border-radius: 3px; padding: 1px 3px;
                      selection-background-color: #FC7629; selection-color: white; min-height: 16px; }
QLineEdit:focus, QSpinBox:focus { border-color: #FC7629; }
QLineEdit:disabled, QSpinBox:disabled { color: #6B7071; background: #272A2B; border-color: #3C4041; }
QSpinBox::up-button, QSpinBox::down-button { width: 12px; background: #3A3E3F; border: none; }
QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: #FC7629; }
QSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; border-top-right-radius: 3px; }
QSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; border-bottom-right-radius: 3px; }
QSpinBox::up-arrow { image: url(:/arrow_up.svg); width: 7px; height: 4px; }
QSpinBox::down-arrow { image: url(:/arrow_down.svg); width: 7px; height: 4px; }

QSlider::groove:vertical { width: 4px; background: #1E2021; border-radius: 2px; }
QSlider::sub-page:vertical { background: #1E2021; border-radius: 2px; }
QSlider::add-page:vertical { background: #8A4A22; border-radius: 2px; }
QSlider::handle:vertical { background: #FC7629; height: 8px; margin: 0 -5px; border-radius: 3px; }
QSlider::groove:horizontal { height: 4px; background: #1E2021; border-radius: 2px; }
QSlider::handle:horizontal { background: #FC7629; width: 8px; margin: -5px 0; border-radius: 3px; }
QSlider::handle:disabled { background: #5C6263; }

QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #50575A, stop:1 #3E4344);
              border: 1px solid #5C6263; border-radius: 4px; padding: 4px 10px; }
QPushButton:hover { border-color: #FC7629; }
QPushButton:pressed { background: #2B2E2F; }
QPushButton[mini="true"] { padding: 0px; font-size: 12px; }
QPushButton:disabled { color: #6B7071; border-color: #3C4041; background: #323637; }
QPushButton#btnAutomatico { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FF8A45, stop:1 #E0611F);
                            color: white; font-weight: bold; border-color: #B84E18; }
QPushButton#btnAutomatico:disabled { background: #3A3E3F; color: #6B7071; border-color: #3C4041; }
QPushButton#btnEstrategias { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FF8A45, stop:1 #E0611F);
                             color: white; font-weight: bold; border-color: #B84E18; padding: 4px 6px; }
QPushButton#btnEstrategias::menu-indicator { subcontrol-position: right center; subcontrol-origin: padding; right: 2px; }
QDialog#ProgressDlg, QDialog#DlgEstrategia { background: #2B2E2F; }
QProgressBar { background: #1E2021; border: 1px solid #4E5455; border-radius: 3px; text-align: center;
               color: #DEE0E0; min-height: 16px; }
QProgressBar::chunk { background: #FC7629; border-radius: 2px; }

QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid #7C8283; border-radius: 6px; background: #1E2021; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                  stop:0 #FC7629, stop:0.55 #FC7629, stop:0.6 #1E2021); }

QTabWidget::pane { border: 1px solid #4A4F50; background: #323637; top: -1px; }
QTabBar::tab { background: #2B2E2F; color: #A9AFB0; padding: 2px 8px; border: 1px solid #4A4F50;
               border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px; }
QTabBar::tab:selected { background: #323637; color: #FC7629; }

QToolButton#boxTab { background: #1E2021; color: #A9AFB0; border: 1px solid #4A4F50; border-radius: 2px;
                     min-width: 18px; max-height: 16px; padding: 0; }
QToolButton#boxTab:checked { background: #FC7629; color: white; border-color: #FC7629; }
QToolButton#boxTab:hover:!checked { border-color: #FC7629; }

QLabel[link="true"] { color: #66B2FF; text-decoration: underline; }
QLabel[link="true"]:disabled { color: #6B7071; }
QFrame#divider { background: #4A4F50; max-width: 1px; }

QMenu { background: #2B2E2F; border: 1px solid #5C6263; padding: 3px; }
QMenu::item { padding: 4px 22px 4px 22px; }
QMenu::item:selected { background: #FC7629; color: white; }
QMenu::item:disabled { color: #6B7071; }
QMenu::separator { height: 1px; background: #4A4F50; margin: 3px 6px; }

QWidget#appMenu { background: #232627; }
QWidget#appMenuSide { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E0611F, stop:1 #9E3F12); }
QPushButton#appMenuItem { background: transparent; border: none; color: white; text-align: left;
                          padding: 10px 18px; font-size: 13px; border-radius: 0; }
QPushButton#appMenuItem:hover { background: rgba(255,255,255,40); }
QPushButton#appMenuItem:checked { background: #232627; color: #FC7629; font-weight: bold; }
QLabel#appMenuTitle { color: #FC7629; font-size: 18px; font-weight: bold; }
QPushButton[appMenuCommand="true"] { background: #2B2E2F; border: 1px solid #3E4243; border-radius: 4px;
                                     text-align: left; max-width: 520px; }
QPushButton[appMenuCommand="true"]:hover { background: #373B3C; border-color: #FC7629; }
QLabel#appMenuCommandTitle { color: white; font-size: 14px; font-weight: bold; background: transparent; }
QLabel#appMenuCommandCaption { color: #969C9E; font-size: 12px; background: transparent; }
QMessageBox { background: #2B2E2F; }
QDialog { background: #2B2E2F; }
QDialog QAbstractItemView { background: #1E2021; color: #DEE0E0; border: 1px solid #4E5455;
                            selection-background-color: #FC7629; selection-color: white; }
QDialog QHeaderView::section { background: #3A3E3F; color: #DEE0E0; border: none; padding: 2px 4px; }
QDialog QComboBox { background: #1E2021; border: 1px solid #4E5455; border-radius: 3px; padding: 1px 3px; }
QDialog QComboBox QAbstractItemView { background: #1E2021; }
)");
}

} // namespace tavro::ui
