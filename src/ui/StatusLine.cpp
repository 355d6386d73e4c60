#include "ui/StatusLine.h"

#include "drawing/RigReadout.h"
#include "venue/NivelPlateia.h"
#include "view/PointerPosition.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavro::ui {

StatusLine::StatusLine(MainForm& form, QWidget* parent)
    : QWidget(parent), form_(form), pointer_(new QLabel(this)), readout_(new QLabel(this)),
      nivel_(new QLabel(this)) {
    setObjectName("statusLine");
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(16);

    pointer_->setObjectName("statusPointer");
    // Wide enough for any position, so the readout does not shift as the
    // pointer moves.
    pointer_->setMinimumWidth(
        pointer_->fontMetrics().horizontalAdvance(QStringLiteral("x: -00,00 m  altura: -00,00 m")));
    row->addWidget(pointer_);

    readout_->setObjectName("statusRig");
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A narrow window takes the readout onto a second line rather than
    // cutting it: every figure of it is needed on the rigging sheet.
    readout_->setWordWrap(true);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The level along the audience on a line of its own under the rig: it
    // changes with every splay, and the eye looks for it in one place.
    nivel_->setObjectName("statusNivel");
    nivel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nivel_->setWordWrap(true);
    nivel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* leituras = new QVBoxLayout();
    leituras->setContentsMargins(0, 0, 0, 0);
    leituras->setSpacing(0);
    leituras->addWidget(readout_);
    leituras->addWidget(nivel_);
    row->addLayout(leituras, 1);

    // The rig is redrawn after every settle and every edit, and the canvas
    // is asked to repaint each time; the hole and the running physics show
    // before the drawing changes, and a second set adds to every seat.
    repaintListener_ = form_.cd.cdDrawbox1.AddRepaintListener([this] { RequestRefresh(); });
    for (Control* c :
         {static_cast<Control*>(&form_.tmrAllSleep), static_cast<Control*>(&form_.ctl.edtFuro),
          static_cast<Control*>(&form_.bsRibbon1), static_cast<Control*>(&form_.ctl.sldQtdTAVRO)})
        links_.push_back(std::make_unique<ModelLink>(*c, [this] { RequestRefresh(); }));
    Refresh();
}

StatusLine::~StatusLine() {
    form_.cd.cdDrawbox1.RemoveRepaintListener(repaintListener_);
}

void StatusLine::ShowPointer(int page, double x, double y) {
    pointer_->setText(QString::fromStdString(TextoPosicaoPonteiro(page, x, y)));
}

void StatusLine::ClearPointer() {
    pointer_->clear();
}

QString StatusLine::PointerText() const {
    return pointer_->text();
}

QString StatusLine::ReadoutText() const {
    return readout_->text();
}

QString StatusLine::LevelText() const {
    return nivel_->text();
}

void StatusLine::RequestRefresh() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            Refresh();
        },
        Qt::QueuedConnection);
}

void StatusLine::Refresh() {
    // The readout belongs to the side view.
    std::string texto;
    if (form_.bsRibbon1.ActivePage() == 0)
        texto = TextoLeituraRig(LeRig(form_.cd.cdDataModule1, form_.ctl, form_.estado));
    readout_->setText(QString::fromStdString(texto));
    // The audience is the design's, whichever view is in front.
    nivel_->setText(QString::fromStdString(
        TextoNivelPlateia(LeNivelPlateia(form_.ctl, form_.estado, form_.obj))));
}

} // namespace tavro::ui
