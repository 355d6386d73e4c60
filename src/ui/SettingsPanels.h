#pragma once
// The bodies of the two roll-up settings panels: the rig and venue controls
// under the side view, the set controls under the plan view.

#include "form/MainForm.h"
#include "ui/Bindings.h"

#include <memory>
#include <vector>

#include <QWidget>

class QLabel;
class QResizeEvent;
class QStackedWidget;
class QToolButton;

namespace tavro::ui {

/// Rig and venue settings ("CONFIGURAÇÕES DO SISTEMA TAVRO LINE NO AMBIENTE").
class SideSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SideSettingsPanel(MainForm& form, QWidget* parent = nullptr);

private:
    QWidget* BuildBoxGroup();
    QWidget* BuildBumperGroup();
    QWidget* BuildVenueGroup();
    QWidget* BuildZoneTab(int zone);
    void RefreshBoxTabs();

    MainForm& form_;
    std::vector<QToolButton*> boxTabs_;
    QStackedWidget* splayStack_ = nullptr;
    std::vector<std::unique_ptr<ModelLink>> links_;
};

/// Set settings ("CONFIGURAÇÕES DA VISTA SUPERIOR").
class PlanSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlanSettingsPanel(MainForm& form, QWidget* parent = nullptr);

    /// Shows the one-set or the two-set picture, whichever the number of
    /// sets calls for, 120 pixels wide.
    void pnVistaSuperiorResize();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* BuildSetGroup(int set);

    MainForm& form_;
    QLabel* imgTAVRO1_ = nullptr;
    QLabel* imgTAVRO2_ = nullptr;
    QWidget* imgTAVRO4_ = nullptr;
    std::vector<std::unique_ptr<ModelLink>> links_;
};

} // namespace tavro::ui
