/*
 * Builds the Qt widgets of the two settings panels under the canvases from the core's control
 * models in MainForm. Each edit, slider, button and group view is bound to its own model object;
 * the panel classes add the layout and the few pieces of state those bindings do not cover.
 * SideSettingsPanel assembles the box, sub, bumper, mode and venue groups, and keeps the box tabs'
 * checked state and the splay page in step with the box page control. PlanSettingsPanel assembles
 * the set-count group and two set groups, shows the divider as its model says, and switches
 * between the one-set and two-set pictures as the set count changes. ModelLinks kept in links_ run
 * these refreshes when the models change.
 */
#include "ui/SettingsPanels.h"

#include "ui/Artwork.h"
#include "ui/Bindings.h"
#include "ui/RibbonBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavro::ui {

namespace {

// Captions are right-aligned so that they sit against the edit in the next column.
QLabel* Caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// An edit with a fixed, compact width.
template <class W, class M> W* Edit(M& model, QWidget* parent, int width = 52) {
    auto* w = new W(model, parent);
    w->setFixedWidth(width);
    return w;
}

// A zone picture that follows its own size.
class ZonePictureBox : public QLabel {
public:
    ZonePictureBox(int zone, QWidget* parent) : QLabel(parent), zone_(zone) {
        setMinimumWidth(0);
        // Ignored size policy keeps the pixmap's size out of the layout's sums: the picture is
        // redrawn at whatever size the layout gives, and a larger pixmap cannot ask for more room
        // on the next pass.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        // The picture is regenerated at each new size rather than scaled from an older one.
        setPixmap(ZonePicture(zone_, e->size()));
    }

private:
    int zone_;
};

// One of the plan-view panel's set pictures; it follows its own height.
class SetsPictureBox : public QLabel {
public:
    SetsPictureBox(int sets, const char* name, QWidget* parent) : QLabel(parent), sets_(sets) {
        setObjectName(name);
        // Fixed across, since pnVistaSuperiorResize sets its width; ignored down, so it takes the
        // height the row gives it.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        setPixmap(SetsPicture(sets_, e->size()));
    }

private:
    int sets_;
};

} // namespace

// ------------------------------------------------------------ side-view panel

SideSettingsPanel::SideSettingsPanel(MainForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 4);
    row->setSpacing(6);
    // Groups run left to right: box, sub, bumper, the mode column and the venue group, which alone
    // gets stretch and takes the remaining width.
    row->addWidget(BuildBoxGroup());

    auto* sub = new GroupBoxView(form.ctl.gbSBQ05, this);
    auto* subLayout = new QGridLayout(sub);
    subLayout->setContentsMargins(6, 8, 6, 4);
    subLayout->addWidget(Caption("Qtde.:", sub), 0, 0);
    subLayout->addWidget(Edit<TrackEditBox>(form.ctl.edtSubs, sub, 40), 1, 0);
    subLayout->setRowStretch(2, 1);
    row->addWidget(sub);

    row->addWidget(BuildBumperGroup());

    auto* modeColumn = new QVBoxLayout();
    modeColumn->setSpacing(6);
    modeColumn->addWidget(new RadioGroupView(form.ctl.rgFixacao, this));
    auto* automatic = new ButtonView(form.ctl.btnAutomatico, this);
    automatic->setMinimumHeight(30);
    modeColumn->addWidget(automatic);
    // The coverage strategies' menu, right under "Automático".
    auto* strategies = new ButtonView(form.estrategias.btnEstrategias, this);
    strategies->setMinimumHeight(30);
    // The menu is a child of the button, so it goes when the button goes, and it is rebuilt from
    // the strategies' model each time it shows.
    strategies->setMenu(new MenuView(form.estrategias.popEstrategias, strategies));
    modeColumn->addWidget(strategies);
    modeColumn->addStretch(1);
    row->addLayout(modeColumn);

    row->addWidget(BuildVenueGroup(), 1);
}

QWidget* SideSettingsPanel::BuildBoxGroup() {
    DesignControls& c = form_.ctl;
    auto* box = new GroupBoxView(c.gbKDX10, this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 8, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    // The twelve box tabs in two rows; each tab holds "Graus:" and its splay.
    auto* tabs = new QWidget(box);
    auto* tabGrid = new QGridLayout(tabs);
    tabGrid->setContentsMargins(0, 0, 0, 0);
    tabGrid->setSpacing(2);
    for (int i = 0; i < c.PageControlKDX10.TabCount(); ++i) {
        auto* b = new QToolButton(tabs);
        b->setObjectName("boxTab");
        b->setText(QString::fromStdString(c.PageControlKDX10.TabCaption(i)));
        b->setCheckable(true);
        b->setFixedSize(21, 17);
        // Six tabs to a row: tab 7 goes to row 1, column 1.
        tabGrid->addWidget(b, i / 6, i % 6);
        connect(b, &QToolButton::clicked, this, [this, i] {
            Guard([this, i] { form_.ctl.PageControlKDX10.UserSelect(i); });
            // A checkable button flips its own check on a click, so clicking the active tab would
            // uncheck it; the refresh puts every tab back to the page control's state, whatever
            // the model made of the click.
            RefreshBoxTabs();
        });
        boxTabs_.push_back(b);
    }
    grid->addWidget(tabs, 0, 0, 1, 2);

    splayStack_ = new QStackedWidget(box);
    // Stack page k - 1 holds Angulo(k); RefreshBoxTabs picks the page by the page control's active
    // index, so tab i shows the splay of box i + 1.
    for (int k = 1; k <= kMaxCaixas; ++k) {
        auto* page = new QWidget(splayStack_);
        auto* h = new QHBoxLayout(page);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel("Graus:", page));
        h->addWidget(Edit<TrackEditBox>(c.Angulo(k), page, 46));
        h->addStretch(1);
        splayStack_->addWidget(page);
    }
    grid->addWidget(splayStack_, 1, 0, 1, 2);

    grid->addWidget(Caption("Caixas:", box), 2, 0);
    grid->addWidget(Edit<TrackEditBox>(c.edtCaixas, box, 46), 2, 1, Qt::AlignLeft);
    grid->addWidget(new LabelView(c.lblAlturaOuvinte, box), 3, 0);
    grid->addWidget(Edit<NumericEditBox>(c.edtAlturaOuvinte, box), 3, 1, Qt::AlignLeft);

    auto* picture = new ImageViewBox(c.ImageView1, BoxSplayPicture, QSize(78, 104), box);
    // The picture spans rows 0 to 3 in the third column, to the right of the tabs, splay, count
    // and listener height.
    grid->addWidget(picture, 0, 2, 4, 1, Qt::AlignTop);
    grid->setRowStretch(4, 1);

    // Changes the core makes to the page control, not only clicks here, reach the tabs and the
    // splay page.
    links_.push_back(
        std::make_unique<ModelLink>(c.PageControlKDX10, [this] { RefreshBoxTabs(); }));
    RefreshBoxTabs();
    return box;
}

void SideSettingsPanel::RefreshBoxTabs() {
    const PageControl& p = form_.ctl.PageControlKDX10;
    for (int i = 0; i < static_cast<int>(boxTabs_.size()); ++i) {
        // Hidden tabs keep their grid cell, so the remaining tabs do not move.
        boxTabs_[i]->setVisible(p.TabVisible(i));
        boxTabs_[i]->setChecked(i == p.ActiveIndex());
    }
    splayStack_->setCurrentIndex(p.ActiveIndex());
}

QWidget* SideSettingsPanel::BuildBumperGroup() {
    DesignControls& c = form_.ctl;
    auto* box = new GroupBoxView(c.gbBumper, this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 8, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(Caption("Furo:", box), 0, 0);
    grid->addWidget(Edit<TrackEditBox>(c.edtFuro, box, 40), 0, 1, Qt::AlignLeft);
    grid->addWidget(Caption("Altura:", box), 1, 0);
    grid->addWidget(Edit<NumericEditBox>(c.edtAlturaRig, box), 1, 1, Qt::AlignLeft);
    auto* slider = new SliderBox(c.sldAlturaRig, box);
    slider->setMinimumHeight(90);
    // Division points every metre.
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(1000);
    // The slider spans rows 0 to 2 beside the two edits; row 2's stretch gives it the group's
    // spare height.
    grid->addWidget(slider, 0, 2, 3, 1, Qt::AlignHCenter);
    grid->setRowStretch(2, 1);
    return box;
}

QWidget* SideSettingsPanel::BuildVenueGroup() {
    DesignControls& c = form_.ctl;
    auto* group = new GroupBoxView(c.gbAmbiente, this);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 8, 4, 3);
    auto* tabs = new TabView(c.PageControlAmbiente, group);
    // Zones are numbered 1 to 3 while the page control's tab captions count from 0.
    for (int k = 1; k <= 3; ++k)
        tabs->addTab(BuildZoneTab(k), QString::fromStdString(c.PageControlAmbiente.TabCaption(k - 1)));
    // Called once all three tabs exist, so the page control's active tab can be selected among
    // them.
    tabs->Refresh();
    // The air the prediction map travels through: window settings, not part
    // of the design's record. They sit on the tabs' row, right of the zones'
    // tabs, where the panel has room at the window's smallest width.
    MapaPrevisao& previsao = form_.mapa.previsao;
    auto* ar = new QWidget(tabs);
    ar->setObjectName("arDoAmbiente");
    ar->setToolTip(QString::fromUtf8("O ar por onde passa a previsão: temperatura e umidade relativa"));
    auto* arRow = new QHBoxLayout(ar);
    arRow->setContentsMargins(6, 0, 2, 2);
    arRow->setSpacing(3);
    auto* temperatura = Edit<NumericEditBox>(previsao.edtTemperatura, ar, 40);
    temperatura->setToolTip(QString::fromUtf8("Temperatura do ar (°C)"));
    auto* umidade = Edit<NumericEditBox>(previsao.edtUmidade, ar, 34);
    umidade->setToolTip(QString::fromUtf8("Umidade relativa do ar (%)"));
    arRow->addWidget(temperatura);
    arRow->addWidget(Caption(QString::fromUtf8("°C"), ar));
    arRow->addSpacing(4);
    arRow->addWidget(umidade);
    arRow->addWidget(Caption(QString::fromUtf8("% UR"), ar));
    // Placed as the corner widget, the air edits take no height of their own from the panel.
    tabs->setCornerWidget(ar, Qt::TopRightCorner);
    layout->addWidget(tabs);
    return group;
}

QWidget* SideSettingsPanel::BuildZoneTab(int k) {
    DesignControls& c = form_.ctl;
    // zone is indexed by the zone number k, 1 to 3.
    ZoneControls& z = c.zone[k];
    auto* tab = new QWidget();
    tab->setObjectName(QString("tabAmb%1").arg(k));
    auto* outer = new QHBoxLayout(tab);
    outer->setContentsMargins(3, 3, 3, 3);

    auto* active = new GroupBoxView(*z.gbAtivo, tab);
    auto* row = new QHBoxLayout(active);
    row->setContentsMargins(4, 6, 4, 2);
    row->setSpacing(4);

    // The zone's edits sit in a column on the left; the picture gets the rest.
    auto* fields = new QWidget(active);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->addWidget(Caption("Comprimento total:", fields), 0, 0);
    grid->addWidget(Edit<NumericEditBox>(*z.edtComp, fields, 48), 0, 1);
    grid->addWidget(Caption("Distância inicial:", fields), 1, 0);
    grid->addWidget(Edit<NumericEditBox>(*z.edtDist, fields, 48), 1, 1);
    grid->addWidget(Caption("Altura inicial:", fields), 0, 2);
    grid->addWidget(Edit<NumericEditBox>(*z.edtAltIni, fields, 48), 0, 3);
    grid->addWidget(Caption("Altura final:", fields), 1, 2);
    grid->addWidget(Edit<NumericEditBox>(*z.edtAltFin, fields, 48), 1, 3);
    // Only zone 1 has width edits, on a third row.
    if (k == 1) {
        grid->addWidget(Caption("Largura inicial:", fields), 2, 0);
        grid->addWidget(Edit<NumericEditBox>(c.edtLargIniAmb1, fields, 48), 2, 1);
        grid->addWidget(Caption("Largura final:", fields), 2, 2);
        grid->addWidget(Edit<NumericEditBox>(c.edtLargFinAmb1, fields, 48), 2, 3);
    }
    // The stretch on the empty row below keeps the edit rows packed at the top.
    grid->setRowStretch(3, 1);
    row->addWidget(fields);
    // Slider and picture share a container, as the edits do: a switched-off
    // zone disables its group's children, and a redraw of the slider must not
    // enable it again.
    auto* resto = new QWidget(active);
    auto* restoRow = new QHBoxLayout(resto);
    restoRow->setContentsMargins(0, 0, 0, 0);
    restoRow->setSpacing(4);
    auto* slider = new SliderBox(*z.sldComp, resto);
    slider->setMinimumHeight(56);
    restoRow->addWidget(slider);
    // The picture takes stretch 1, so it gets every pixel the slider leaves.
    restoRow->addWidget(new ZonePictureBox(k, resto), 1);
    row->addWidget(resto, 1);
    outer->addWidget(active);
    return tab;
}

// ------------------------------------------------------------ plan-view panel

PlanSettingsPanel::PlanSettingsPanel(MainForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    DesignControls& c = form.ctl;
    auto* row = new QHBoxLayout(this);
    // The panel is 129 pixels high with its caption bar; the groups need all
    // of what is left.
    row->setContentsMargins(6, 1, 6, 1);
    row->setSpacing(6);

    auto* sets = new GroupBoxView(c.gbConjuntos, this);
    auto* setsLayout = new QGridLayout(sets);
    setsLayout->setContentsMargins(6, 8, 6, 4);
    setsLayout->addWidget(Caption("Qtde.:", sets), 0, 0);
    setsLayout->addWidget(Edit<TrackEditBox>(c.sldQtdTAVRO, sets, 40), 0, 1);
    setsLayout->setRowStretch(1, 1);
    row->addWidget(sets);

    row->addWidget(BuildSetGroup(1));
    auto* divider = new QFrame(this);
    divider->setObjectName("divider");
    divider->setFrameShape(QFrame::VLine);
    // The divider follows the model's visibility whenever the model reports a change.
    links_.push_back(std::make_unique<ModelLink>(c.TAVRODivider2, [divider, &c] {
        divider->setVisible(c.TAVRODivider2.Visible());
    }));
    // The current visibility is applied now as well, before any change comes.
    divider->setVisible(c.TAVRODivider2.Visible());
    row->addWidget(divider);
    row->addWidget(BuildSetGroup(2));
    row->addStretch(1);
    // PanelTAVROimg: the one-set and the two-set picture, one shown at a time,
    // and a narrow spacer on the right.
    auto* pictures = new QWidget(this);
    pictures->setObjectName("PanelTAVROimg");
    auto* picturesRow = new QHBoxLayout(pictures);
    picturesRow->setContentsMargins(0, 0, 0, 0);
    picturesRow->setSpacing(0);
    imgTAVRO1_ = new SetsPictureBox(1, "imgTAVRO1", pictures);
    imgTAVRO2_ = new SetsPictureBox(2, "imgTAVRO2", pictures);
    imgTAVRO4_ = new QWidget(pictures);
    imgTAVRO4_->setObjectName("imgTAVRO4");
    picturesRow->addWidget(imgTAVRO1_);
    picturesRow->addWidget(imgTAVRO2_);
    picturesRow->addWidget(imgTAVRO4_);
    row->addWidget(pictures);
    // The pictures follow the number of sets as soon as it changes.
    links_.push_back(
        std::make_unique<ModelLink>(c.sldQtdTAVRO, [this] { pnVistaSuperiorResize(); }));
    pnVistaSuperiorResize();
}

void PlanSettingsPanel::pnVistaSuperiorResize() {
    // A set count of 0 or 1 shows the one-set picture; 2 or more shows the two-set picture.
    const bool umConjunto = form_.ctl.sldQtdTAVRO.Value() < 2;
    QWidget* emUso = umConjunto ? imgTAVRO1_ : imgTAVRO2_;
    (umConjunto ? imgTAVRO2_ : imgTAVRO1_)->hide();
    // The widths are set again on every call, so each resize and each change of count puts the
    // 10-pixel spacer and the 120-pixel picture back.
    imgTAVRO4_->setFixedWidth(10);
    emUso->setFixedWidth(120);
    emUso->show();
    // update() repaints the shown picture even when its size did not change.
    emUso->update();
}

void PlanSettingsPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Qt's own resize handling runs first; the pictures are then fitted to the new size.
    pnVistaSuperiorResize();
}

QWidget* PlanSettingsPanel::BuildSetGroup(int k) {
    // k is 1 or 2, the set this group edits.
    SetControls& s = form_.ctl.Set(k);
    auto* box = new GroupBoxView(*s.gbTAVRO, this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 8, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Columns: angle caption and edit, with the reset row under the edit; the angle slider;
    // position caption and edit, with the centre row under it; the position slider.
    grid->addWidget(Caption("Ângulo:", box), 0, 0);
    grid->addWidget(Edit<NumericEditBox>(*s.edtAngulo, box, 44), 0, 1);
    auto* reset = new QHBoxLayout();
    auto* resetButton = new ButtonView(*s.btnResetAngulo, box);
    resetButton->setText(QStringLiteral("↺"));
    resetButton->setFixedSize(20, 18);
    // A dynamic property that a style sheet can select on to style these small buttons apart from
    // the others.
    resetButton->setProperty("mini", true);
    reset->addWidget(resetButton);
    reset->addWidget(new LinkLabelView(*s.lblResetAngulo, box));
    grid->addLayout(reset, 1, 1);
    auto* angle = new SliderBox(*s.sldAngulo, box);
    angle->setMinimumHeight(70);
    // Both sliders span rows 0 to 2, and row 2's stretch gives them the group's spare height.
    grid->addWidget(angle, 0, 2, 3, 1);
    grid->addWidget(Caption("Posição:", box), 0, 3);
    grid->addWidget(Edit<NumericEditBox>(*s.edtPosicao, box, 52), 0, 4);
    auto* centre = new QHBoxLayout();
    auto* centreButton = new ButtonView(*s.btnCentralizar, box);
    centreButton->setText(QStringLiteral("◎"));
    centreButton->setFixedSize(20, 18);
    centreButton->setProperty("mini", true);
    centre->addWidget(centreButton);
    centre->addWidget(new LinkLabelView(*s.lblCentralizar, box));
    grid->addLayout(centre, 1, 4);
    auto* position = new SliderBox(*s.sldPosicao, box);
    position->setMinimumHeight(70);
    grid->addWidget(position, 0, 5, 3, 1);
    grid->setRowStretch(2, 1);
    return box;
}

} // namespace tavro::ui
