#pragma once
// The application menu: a page over the whole window with the items
// "Arquivos", "Impressão", "TAVRO 12 Series" and "Sair" on its left.

#include "shell/Menus.h"

#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QLabel;

namespace tavro::ui {

class AppMenuView : public QWidget {
    Q_OBJECT
public:
    AppMenuView(MenuItem& menu, QWidget* parent);

    /// Shows the menu over its parent with the given page in front.
    void Open(int page = 0);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* BuildPage(const QString& title, QWidget* body);
    QWidget* BuildProductPage();
    /// The commands of a menu page, each with its title and what it does.
    QWidget* BuildCommandList(MenuItem& page);

    MenuItem& menu_;
    QButtonGroup* items_;
    QStackedWidget* pages_;
};

} // namespace tavro::ui
