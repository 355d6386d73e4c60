/*
 * Builds a menu that lies over the whole window: a fixed-width side column with one button for
 * each child of the given menu item, and a stack of three pages. Items 0 to 2 are checkable and
 * switch the stack to the same index, so the pages added at the end of the constructor must follow
 * the order of those items. Later items are commands that hide the menu before they run. Each
 * click runs the model item's Click through Guard, which reports an exception instead of letting
 * it escape the slot. The view starts hidden, and Open spreads it over its parent.
 */
#include "ui/AppMenuView.h"

#include "ui/Artwork.h"
#include "ui/Bindings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavro::ui {

namespace {

// The product picture, centred on its page whatever the page's size.
class ProductPictureBox : public QWidget {
public:
    explicit ProductPictureBox(QWidget* parent) : QWidget(parent) {
        picture_ = new QLabel(this);
        picture_->setObjectName("imgTAVRO6");
        picture_->setPixmap(ProductPicture(QSize(300, 420)));
        picture_->resize(300, 420);
    }

protected:
    // For a 600 x 300 page: x = 300 - 150 = 150 and y = max(0, (300 - 420) / 2) = 0, so on a short
    // page the picture hangs from the top. Only the vertical offset is clamped.
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // Left edge at half the page's width less half the picture's width.
        picture_->move(e->size().width() / 2 - picture_->width() / 2,
                       std::max(0, (e->size().height() - picture_->height()) / 2));
    }

private:
    // Child of this box, so Qt deletes it with the box.
    QLabel* picture_;
};

} // namespace

// The menu is held by reference, so the MenuItem must outlive this view.
AppMenuView::AppMenuView(MenuItem& menu, QWidget* parent)
    : QWidget(parent), menu_(menu), items_(new QButtonGroup(this)),
      pages_(new QStackedWidget(this)) {
    setObjectName("appMenu");
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* side = new QWidget(this);
    side->setObjectName("appMenuSide");
    side->setAttribute(Qt::WA_StyledBackground);
    side->setFixedWidth(190);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);
    auto* back = new QPushButton(QStringLiteral("←  Voltar"), side);
    back->setObjectName("appMenuItem");
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    column->addWidget(back);
    column->addSpacing(12);

    for (int i = 0; i < static_cast<int>(menu.Items().size()); ++i) {
        MenuItem& item = menu.Item(i);
        auto* b = new QPushButton(QString::fromStdString(item.Caption()), side);
        b->setObjectName("appMenuItem");
        const bool isPage = i < 3;
        b->setCheckable(isPage);
        // Only page items join the exclusive group, with their index as id, so Open can check one
        // by page number.
        if (isPage) items_->addButton(b, i);
        connect(b, &QPushButton::clicked, this, [this, i, isPage] {
            // A page item shows its page; a command item closes the menu first.
            if (isPage)
                pages_->setCurrentIndex(i);
            else
                hide();
            // Page items run Click as well, after their page has been brought to the front.
            Guard([this, i] { menu_.Item(i).Click(); });
        });
        column->addWidget(b);
    }
    column->addStretch(1);
    row->addWidget(side);

    pages_->addWidget(BuildPage("Arquivos", BuildCommandList(menu.Item(0))));
    pages_->addWidget(BuildPage(QStringLiteral("Impressão"), BuildCommandList(menu.Item(1))));
    pages_->addWidget(BuildPage("TAVRO 12 Series", BuildProductPage()));
    row->addWidget(pages_, 1);
    // Stays hidden until Open is called.
    hide();
}

// The body is reparented into the new page. The page itself has no parent until the caller adds it
// to the stack, which then owns it.
QWidget* AppMenuView::BuildPage(const QString& title, QWidget* body) {
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(28, 20, 28, 20);
    auto* t = new QLabel(title, page);
    t->setObjectName("appMenuTitle");
    layout->addWidget(t);
    body->setParent(page);
    layout->addWidget(body, 1);
    return page;
}

QWidget* AppMenuView::BuildCommandList(MenuItem& page) {
    auto* list = new QWidget();
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(6);
    for (int i = 0; i < static_cast<int>(page.Items().size()); ++i) {
        MenuItem& item = page.Item(i);
        auto* b = new QPushButton(list);
        b->setObjectName(QString::fromStdString(item.Name()));
        b->setProperty("appMenuCommand", true);
        b->setMinimumHeight(58);
        auto* text = new QVBoxLayout(b);
        text->setContentsMargins(14, 8, 14, 8);
        text->setSpacing(2);
        auto* title = new QLabel(QString::fromStdString(item.Caption()), b);
        title->setObjectName("appMenuCommandTitle");
        auto* caption = new QLabel(QString::fromStdString(item.Hint()), b);
        caption->setObjectName("appMenuCommandCaption");
        for (QLabel* l : {title, caption}) {
            // The whole entry is one button: clicks on its texts reach it.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            text->addWidget(l);
        }
        // The lambda captures the model item by reference, so it stays valid only while the menu
        // tree keeps that item.
        connect(b, &QPushButton::clicked, this, [this, &item] {
            // The command runs with the window in view, not behind the menu.
            hide();
            Guard([&item] { item.Click(); });
        });
        column->addWidget(b);
    }
    column->addStretch(1);
    return list;
}

// Created without a parent because BuildPage reparents it.
QWidget* AppMenuView::BuildProductPage() { return new ProductPictureBox(nullptr); }

void AppMenuView::Open(int page) {
    // A page number that has no button in the group, such as one of 3 or more, checks no item.
    if (auto* b = items_->button(page)) b->setChecked(true);
    pages_->setCurrentIndex(page);
    // The geometry is taken from the parent only at opening, so the menu covers the whole parent
    // as it is at that moment.
    if (parentWidget()) setGeometry(parentWidget()->rect());
    show();
    raise();
    // The focus lets Escape reach keyPressEvent.
    setFocus();
}

void AppMenuView::keyPressEvent(QKeyEvent* e) {
    // Escape closes the menu; every other key goes to QWidget's default handling.
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace tavro::ui
