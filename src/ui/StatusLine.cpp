#include "ui/StatusLine.h"

#include "drawing/LeituraRig.h"
#include "ui/ElidedLabel.h"
#include "venue/NivelPlateia.h"
#include "view/PointerPosition.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace tavro::ui {

namespace {

QString DoSistema(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

} // namespace

StatusLine::StatusLine(MainForm& form, std::function<bool(const QString&)> abre, QWidget* parent)
    : QWidget(parent), form_(form), abre_(std::move(abre)), pointer_(new QLabel(this)),
      aviso_(new ElidedLabel(this)), pasta_(new QLabel(this)), readout_(new ElidedLabel(this)),
      nivel_(new ElidedLabel(this)), linha_(new QHBoxLayout(this)), validade_(new QTimer(this)) {
    setObjectName("statusLine");
    setAttribute(Qt::WA_StyledBackground);
    validade_->setSingleShot(true);
    validade_->setInterval(kDuracaoDoAvisoMs);
    connect(validade_, &QTimer::timeout, this, [this] { TiraAviso(); });
    QHBoxLayout* row = linha_;
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(16);

    pointer_->setObjectName("statusPointer");
    // Wide enough for any position, so the readout does not shift as the
    // pointer moves.
    pointer_->setMinimumWidth(
        pointer_->fontMetrics().horizontalAdvance(QStringLiteral("x: -00,00 m  altura: -00,00 m")));
    row->addWidget(pointer_);

    aviso_->setObjectName("statusAviso");
    // The notice takes only the width the readings leave; it is the one cut
    // short.
    aviso_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(aviso_);
    pasta_->setObjectName("statusAbrePasta");
    pasta_->setTextFormat(Qt::RichText);
    pasta_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    pasta_->setText(
        QStringLiteral("<a href=\"pasta\" style=\"color: #66B2FF;\">Abrir pasta</a>"));
    pasta_->setToolTip(QString::fromUtf8("Abre a pasta do PDF no gerenciador de arquivos"));
    connect(pasta_, &QLabel::linkActivated, this, [this] { AbrePastaDoPdf(); });
    row->addWidget(pasta_);
    row->addStretch(1);

    // Each reading on the one line, in its short words; a window made
    // narrower than its minimum cuts them short with "…" rather than
    // wrapping them onto lines the panels above would lose.
    readout_->setObjectName("statusRig");
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(readout_);
    nivel_->setObjectName("statusNivel");
    nivel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(nivel_);

    // The rig is redrawn after every settle and every edit, and the canvas
    // is asked to repaint each time; the hole and the running physics show
    // before the drawing changes, and a second set adds to every seat.
    repaintListener_ = form_.cd.cdDrawbox1.AddRepaintListener([this] { RequestRefresh(); });
    for (Control* c :
         {static_cast<Control*>(&form_.tmrAllSleep), static_cast<Control*>(&form_.ctl.edtFuro),
          static_cast<Control*>(&form_.bsRibbon1), static_cast<Control*>(&form_.ctl.sldQtdTAVRO)})
        links_.push_back(std::make_unique<ModelLink>(*c, [this] { RequestRefresh(); }));
    Label& pdf = form_.relatorio.lblPdfGravado;
    links_.push_back(std::make_unique<ModelLink>(
        pdf, [this, &pdf] { PoeAviso(QString::fromStdString(pdf.Caption())); }));
    MostraAviso();
    Refresh();
}

StatusLine::~StatusLine() {
    qApp->removeEventFilter(this);
    form_.cd.cdDrawbox1.RemoveRepaintListener(repaintListener_);
}

void StatusLine::SetDuracaoDoAviso(int ms) {
    validade_->setInterval(ms);
}

void StatusLine::PoeAviso(const QString& texto) {
    aviso_->setText(texto);
    aviso_->setToolTip(texto);
    if (texto.isEmpty()) {
        TiraAviso();
        return;
    }
    validade_->start();
    // Presses go to the widget under them, not to the window: the whole
    // application's are watched while a notice is up, and only then.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    MostraAviso();
}

void StatusLine::TiraAviso() {
    validade_->stop();
    qApp->removeEventFilter(this);
    aviso_->clear();
    aviso_->setToolTip({});
    MostraAviso();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) {
        // The notice's own link is part of it, and other windows (a dialog,
        // a menu of its own) belong to the command that opened them.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w != pasta_ && w->window() == window()) TiraAviso();
    }
    return QWidget::eventFilter(watched, e);
}

void StatusLine::ShowPointer(int page, double x, double y) {
    std::string texto = TextoPosicaoPonteiro(page, x, y);
    // Over a prediction map, what it predicts there in its band.
    if (page == 0)
        if (const std::optional<double> nivel = form_.mapa.NivelPrevistoEm(x, y))
            texto += "   " + TextoNivelPrevisto(form_.mapa.previsao.BandaEscolhida(), *nivel);
    pointer_->setText(QString::fromStdString(texto));
    MostraAviso();
}

void StatusLine::ClearPointer() {
    pointer_->clear();
    MostraAviso();
}

void StatusLine::MostraAviso() {
    const bool aviso = pointer_->text().isEmpty() && !aviso_->text().isEmpty();
    pointer_->setVisible(!aviso);
    aviso_->setVisible(aviso);
    pasta_->setVisible(aviso && !form_.relatorio.lblPdfGravado.Hint().empty());
    // A shown notice takes the free width (up to the readings); otherwise
    // the free width stands between the pointer and the readings.
    linha_->setStretchFactor(aviso_, aviso ? 1 : 0);
    linha_->setStretch(linha_->indexOf(pasta_) + 1, aviso ? 0 : 1);
}

QString StatusLine::PointerText() const {
    return pointer_->text();
}

QString StatusLine::ReadoutText() const {
    return readout_->toolTip();
}

QString StatusLine::LevelText() const {
    return nivel_->toolTip();
}

QString StatusLine::NoticeText() const {
    return aviso_->text();
}

void StatusLine::AbrePastaDoPdf() {
    const std::string& arquivo = form_.relatorio.lblPdfGravado.Hint();
    if (arquivo.empty()) return;
    const QString pasta = QFileInfo(DoSistema(arquivo)).absolutePath();
    if (abre_ && abre_(pasta)) return;
    // Said where the report is, so that the user can go there himself.
    PoeAviso(QString::fromUtf8("Não foi possível abrir a pasta %1; o PDF está em %2")
                 .arg(QDir::toNativeSeparators(pasta), DoSistema(arquivo)));
}

void StatusLine::Refresh() {
    // The readout belongs to the side view.
    LeituraRig rig;
    if (form_.bsRibbon1.ActivePage() == 0)
        rig = LeRig(form_.cd.cdDataModule1, form_.ctl, form_.estado);
    readout_->setText(QString::fromStdString(TextoCurtoLeituraRig(rig)));
    readout_->setToolTip(QString::fromStdString(TextoLeituraRig(rig)));
    // The audience is the design's, whichever view is in front.
    const LeituraPlateia nivel = LeNivelPlateia(form_.ctl, form_.estado);
    nivel_->setText(QString::fromStdString(TextoCurtoNivelPlateia(nivel)));
    nivel_->setToolTip(QString::fromStdString(TextoNivelPlateia(nivel)));
}

} // namespace tavro::ui
