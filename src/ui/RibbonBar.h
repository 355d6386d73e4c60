#pragma once
// The ribbon: the application-menu button, the two page tabs and the strip of
// twenty buttons, bound to the core's ribbon model. Also the Qt form of the
// core's popup menus.

#include "shell/Menus.h"
#include "ui/Bindings.h"

#include <QMenu>
#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTabBar;
class QToolButton;

namespace tavro::ui {

/// A QMenu built from a menu model, rebuilt when the model changes.
class MenuView : public QMenu {
    Q_OBJECT
public:
    MenuView(MenuItem& model, QWidget* parent = nullptr);
    /// For a popup model: runs its OnPopup before the menu shows.
    void SetPopupModel(PopupMenu* popup) { popup_ = popup; }

private:
    void Rebuild();
    MenuItem& model_;
    PopupMenu* popup_ = nullptr;
    std::vector<std::unique_ptr<ModelLink>> links_;
    std::vector<QMenu*> submenus_;
};

class RibbonBar : public QWidget {
    Q_OBJECT
public:
    RibbonBar(Ribbon& model, QWidget* parent = nullptr);

    QToolButton* AppMenuButton() const { return appButton_; }
    /// Shows a label (the current project file) at the right of the page
    /// tabs, before the ribbon's title.
    void MostraArquivo(Label& arquivo);
    /// Undo and redo beside the application button, where a user looks for them.
    void MostraHistorico(Button& desfazer, Button& refazer);

private:
    void Refresh();
    void RefreshButton(int i);

    Ribbon& model_;
    QToolButton* appButton_;
    QTabBar* tabs_;
    QHBoxLayout* top_ = nullptr;
    QLabel* title_ = nullptr;
    std::vector<QToolButton*> buttons_;
    std::vector<std::unique_ptr<ModelLink>> buttonLinks_;
    std::vector<std::unique_ptr<ModelLink>> historyLinks_;
    ModelLink link_;
};

} // namespace tavro::ui
