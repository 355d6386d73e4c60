#include "ui/RibbonBar.h"

#include "ui/Artwork.h"
#include "ui/ElidedLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavro::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

// ------------------------------------------------------------------ MenuView

MenuView::MenuView(MenuItem& model, QWidget* parent) : QMenu(parent), model_(model) {
    connect(this, &QMenu::aboutToShow, this, [this] {
        Guard([this] {
            if (popup_) popup_->Popup();
        });
        Rebuild();
    });
    Rebuild();
}

void MenuView::Rebuild() {
    clear();
    links_.clear();
    qDeleteAll(submenus_);
    submenus_.clear();
    for (const auto& item : model_.Items()) {
        MenuItem* m = item.get();
        if (!m->Items().empty()) {
            auto* sub = new MenuView(*m, this);
            submenus_.push_back(sub);
            sub->setTitle(Q(m->Caption()));
            QAction* a = addMenu(sub);
            a->setEnabled(m->Enabled());
            a->setVisible(m->Visible());
            continue;
        }
        QAction* a = addAction(Q(m->Caption()));
        if (m->ImageIndex() >= 0) a->setIcon(RibbonIcon(m->ImageIndex()));
        a->setCheckable(m->Checkable());
        a->setChecked(m->Checked());
        a->setEnabled(m->Enabled());
        a->setVisible(m->Visible());
        connect(a, &QAction::triggered, this, [m] { Guard([m] { m->Click(); }); });
        links_.push_back(std::make_unique<ModelLink>(*m, [a, m] {
            a->setChecked(m->Checked());
            a->setEnabled(m->Enabled());
            a->setVisible(m->Visible());
        }));
    }
}

// ----------------------------------------------------------------- RibbonBar

RibbonBar::RibbonBar(Ribbon& model, QWidget* parent)
    : QWidget(parent), model_(model), appButton_(new QToolButton(this)), tabs_(new QTabBar(this)),
      link_(model, [this] { Refresh(); }) {
    setObjectName("ribbon");
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* top = top_ = new QHBoxLayout();
    top->setContentsMargins(6, 4, 6, 0);
    top->setSpacing(8);
    appButton_->setObjectName("appMenuButton");
    appButton_->setText("TAVRO 12");
    appButton_->setIcon(AppMenuIcon());
    appButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    appButton_->setToolTip("Menu");
    top->addWidget(appButton_);
    tabs_->setObjectName("ribbonTabs");
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    // Both page tabs always show whole: a narrow window takes the room from
    // the words at the right instead of hiding a tab behind scroll arrows.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    for (int i = 0; i < model.PageCount(); ++i) tabs_->addTab(Q(model.PageCaption(i)));
    top->addWidget(tabs_, 0, Qt::AlignBottom);
    top->addStretch(1);
    title_ = new ElidedLabel(this);
    title_->setText("Projeto de sistemas line array");
    title_->setToolTip(title_->text());
    title_->setObjectName("ribbonTitle");
    top->addWidget(title_);
    outer->addLayout(top);

    auto* strip = new QWidget(this);
    strip->setObjectName("ribbonStrip");
    strip->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(2);
    for (int i = 0; i < Ribbon::kButtonCount; ++i) {
        RibbonButton& b = model.Button(i);
        auto* w = new QToolButton(strip);
        w->setObjectName(Q(b.Name()));
        w->setIconSize(QSize(28, 28));
        w->setAutoRaise(true);
        buttons_.push_back(w);
        if (b.Separator()) {
            auto* sep = new QFrame(strip);
            sep->setObjectName("ribbonSeparator");
            sep->setFrameShape(QFrame::VLine);
            row->addWidget(sep);
            w->hide();
        } else if (b.Hint().empty() && !b.Enabled()) {
            // Reserved slots: present in the model, nothing to show.
            w->hide();
        } else {
            row->addWidget(w);
        }
        connect(w, &QToolButton::clicked, this, [this, i] { Guard([this, i] { model_.Button(i).Click(); }); });
        buttonLinks_.push_back(std::make_unique<ModelLink>(b, [this, i] { RefreshButton(i); }));
        RefreshButton(i);
    }
    row->addStretch(1);
    outer->addWidget(strip);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        // Clicking a tab leaves the focus where it was. An edit the user is
        // still typing in is taken first, so that the page change (which
        // rebuilds the plan view from the controls) sees the committed,
        // range-checked value rather than the raw text.
        if (QWidget* emUso = window()->focusWidget()) emUso->clearFocus();
        Guard([&] { model_.SetActivePage(i); });
        Refresh();
    });
    Refresh();
}

void RibbonBar::MostraArquivo(Label& arquivo) {
    auto* view = new LabelView(arquivo, this);
    view->setTextInteractionFlags(Qt::NoTextInteraction);
    // A long name is cut rather than widen the window; its hint has the path.
    view->setMinimumWidth(1);
    top_->insertWidget(top_->indexOf(title_), view);
}

void RibbonBar::MostraHistorico(Button& desfazer, Button& refazer) {
    int posicao = top_->indexOf(appButton_) + 1;
    for (Button* b : {&desfazer, &refazer}) {
        auto* w = new QToolButton(this);
        w->setObjectName(Q(b->Name()));
        w->setIcon(HistoryIcon(b == &refazer));
        w->setIconSize(QSize(20, 20));
        w->setAutoRaise(true);
        w->setFocusPolicy(Qt::NoFocus);
        top_->insertWidget(posicao++, w);
        connect(w, &QToolButton::clicked, this, [b] { Guard([b] { b->Click(); }); });
        auto mostra = [w, b] {
            w->setToolTip(Q(b->Hint()));
            w->setEnabled(b->Enabled());
        };
        historyLinks_.push_back(std::make_unique<ModelLink>(*b, mostra));
        mostra();
    }
}

void RibbonBar::RefreshButton(int i) {
    RibbonButton& b = model_.Button(i);
    QToolButton* w = buttons_[i];
    w->setToolTip(Q(b.Hint()));
    w->setEnabled(b.Enabled());
    if (b.ImageIndex() >= 0) w->setIcon(RibbonIcon(b.ImageIndex()));
    if (b.DropDownMenu() && !w->menu()) {
        auto* menu = new MenuView(*b.DropDownMenu(), w);
        menu->SetPopupModel(b.DropDownMenu());
        w->setMenu(menu);
        // A button that does something of its own keeps its click and shows
        // the menu on its arrow; one that only holds a menu opens it at once.
        w->setPopupMode(b.OnClick ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        // The right button opens the menu too.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, menu,
                [w, menu](const QPoint& at) { menu->popup(w->mapToGlobal(at)); });
    }
}

void RibbonBar::Refresh() {
    const QSignalBlocker block(tabs_);
    if (tabs_->currentIndex() != model_.ActivePage()) tabs_->setCurrentIndex(model_.ActivePage());
}

} // namespace tavro::ui
