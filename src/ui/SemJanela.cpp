#include "ui/SemJanela.h"

#include "base/Errors.h"
#include "shell/Projeto.h"
#include "shell/Utf8.h"
#include "ui/CanvasWidget.h"
#include "ui/TfrmMain.h"
#include "venue/MapaSpl.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QTimer>
#include <exception>
#include <memory>
#include <vector>

namespace tavro::ui {

namespace {

// The window the files are made in: the size the window tests use, so that
// pictures of the views come out as a user sees them on a common screen.
constexpr int kLarguraJanela = 1280;
constexpr int kAlturaJanela = 800;
// A rig that has not settled by then never will (a user would see it swing).
constexpr int kAssentoMaximoMs = 60000;

QString Entre(const QString& s) {
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

ResultadoSemJanela Falha(const QString& erro) {
    return {kSaidaFalha, UmaLinha(erro)};
}

ResultadoSemJanela Falha(const std::string& erro) {
    return Falha(QString::fromStdString(erro));
}

QString FalhaAoGravar(const QString& saida, const QString& motivo) {
    return QString::fromUtf8("Não foi possível gravar %1: %2.").arg(Entre(saida), motivo);
}

// Lets the window run until the rig hangs still; false when it did not.
bool EsperaAssentar(const DesignState& estado) {
    if (!estado.SimulacaoAtiva) return true;
    QEventLoop laco;
    QTimer olha;
    olha.setInterval(10);
    QObject::connect(&olha, &QTimer::timeout, &laco, [&] {
        if (!estado.SimulacaoAtiva) laco.quit();
    });
    QTimer::singleShot(kAssentoMaximoMs, &laco, &QEventLoop::quit);
    olha.start();
    laco.exec();
    return !estado.SimulacaoAtiva;
}

// The canvas of a view and, when the map is shown, its colour scale beside it.
QPixmap FotoDaVista(TfrmMain& janela, int vista) {
    CanvasWidget* canvas = vista == 0 ? janela.SideCanvas() : janela.PlanCanvas();
    QWidget* pagina = canvas->parentWidget();
    const WidthPanel& painel = vista == 0 ? janela.Form().pnEscala1 : janela.Form().pnEscala2;
    QRect area = canvas->geometry();
    if (auto* escala = pagina->findChild<QWidget*>(QString::fromStdString(painel.Name()));
        escala && escala->isVisible() && escala->width() > 0)
        area = area.united(escala->geometry());
    return pagina->grab(area);
}

void GravaPng(const QPixmap& foto, const QString& saida) {
    QSaveFile arquivo(saida);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw FileError(FalhaAoGravar(saida, arquivo.errorString()).toStdString());
    if (!foto.save(&arquivo, "PNG")) {
        arquivo.cancelWriting();
        throw FileError(FalhaAoGravar(saida, QString::fromUtf8("a imagem não pôde ser codificada"))
                            .toStdString());
    }
    if (!arquivo.commit())
        throw FileError(FalhaAoGravar(saida, arquivo.errorString()).toStdString());
}

} // namespace

QString UmaLinha(const QString& texto) {
    QString s = texto;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.trimmed();
}

std::string NomeDoRelatorio(const std::string& nomeProjeto, const QString& arquivo) {
    if (nomeProjeto.find_first_not_of(" \t\r\n") != std::string::npos) return nomeProjeto;
    const std::string base = QFileInfo(arquivo).completeBaseName().toStdString();
    return PrimeirosCaracteres(base, kNomeProjetoMax);
}

QString ProblemaNaSaida(const QString& saida) {
    const QFileInfo alvo(saida);
    if (alvo.isDir()) return QString::fromUtf8("já existe uma pasta com esse nome");
    const QFileInfo pasta(alvo.absolutePath());
    if (!pasta.exists())
        return QString::fromUtf8("a pasta %1 não existe")
            .arg(Entre(QDir::toNativeSeparators(alvo.absolutePath())));
    if (!pasta.isDir())
        return QString::fromUtf8("%1 não é uma pasta").arg(Entre(alvo.absolutePath()));
    if (!pasta.isWritable())
        return QString::fromUtf8("sem permissão para gravar na pasta %1")
            .arg(Entre(alvo.absolutePath()));
    if (alvo.exists() && !alvo.isWritable())
        return QString::fromUtf8("o arquivo que já existe não pode ser substituído");
    return {};
}

ProjetoSemJanela::ProjetoSemJanela() = default;
ProjetoSemJanela::~ProjetoSemJanela() = default;

QString ProjetoSemJanela::Abre(const QString& projeto) {
    // Whatever the window would show in a message box ends the run instead.
    try {
        janela_ = std::make_unique<TfrmMain>([this](const std::string& t) { erros_.push_back(t); });
    } catch (const std::exception& e) {
        return UmaLinha(QString::fromStdString(e.what()));
    }
    if (!erros_.empty()) return UmaLinha(QString::fromStdString(erros_.front()));
    // Laid out and painted as on screen, but never put there.
    janela_->setAttribute(Qt::WA_DontShowOnScreen);
    janela_->resize(kLarguraJanela, kAlturaJanela);
    janela_->show();
    QApplication::processEvents();

    MainForm& f = janela_->Form();
    if (!janela_->AbreArquivo(projeto))
        return UmaLinha(erros_.empty() ? QString::fromUtf8("Não foi possível abrir o projeto %1.")
                                             .arg(Entre(projeto))
                                       : QString::fromStdString(erros_.front()));
    if (!EsperaAssentar(f.estado))
        return QString::fromUtf8("O rig do projeto %1 não assentou em %2 s.")
            .arg(Entre(projeto))
            .arg(kAssentoMaximoMs / 1000);
    QApplication::processEvents();
    if (!erros_.empty()) return UmaLinha(QString::fromStdString(erros_.front()));
    return {};
}

ResultadoSemJanela ExecutaSemJanela(const LinhaDeComando& pedido) {
    const bool pdf = pedido.acao == LinhaDeComando::Acao::Pdf;
    if (!pdf && pedido.acao != LinhaDeComando::Acao::Png)
        return {kSaidaUsoIncorreto, QString::fromUtf8("nada a gravar")};
    // Before the design is built: a name that cannot be written is known at once.
    if (const QString problema = ProblemaNaSaida(pedido.saida); !problema.isEmpty())
        return Falha(FalhaAoGravar(pedido.saida, problema));

    ProjetoSemJanela aberto;
    if (const QString falha = aberto.Abre(pedido.projeto); !falha.isEmpty()) return Falha(falha);
    const std::vector<std::string>& erros = aberto.Erros();
    TfrmMain* janela = &aberto.Janela();
    MainForm& f = janela->Form();

    // The map kind the report's view pages and the picture's map are drawn in.
    f.mapa.EscolheTipo(pedido.mapa == LinhaDeComando::Mapa::Nivel      ? TipoMapa::NivelEstimado
                       : pedido.mapa == LinhaDeComando::Mapa::Previsao ? TipoMapa::Previsao
                                                                       : TipoMapa::Distancia);
    try {
        if (pdf) {
            f.ProjetoPadrao.NomeProjeto =
                NomeDoRelatorio(f.ProjetoPadrao.NomeProjeto, pedido.projeto);
            if (!f.relatorio.Gera(pedido.saida.toStdString()))
                return Falha(FalhaAoGravar(pedido.saida,
                                           QString::fromUtf8("outro relatório está em andamento")));
        } else {
            const int vista = static_cast<int>(pedido.vista);
            // As the report pictures a view: in front, on the canvas made
            // larger by rolling its settings up, fitted, with the map on request.
            f.bsRibbon1.SetActivePage(vista);
            (vista == 0 ? f.pnVistaLateral : f.pnVistaSuperior).SetRolledUp(true);
            QApplication::processEvents();
            if (pedido.escala && !f.estado.EscalaVisivel) f.mapa.DesenhaEscala();
            // A prediction is pictured fine, not as its first coarse pass.
            if (pedido.escala) f.mapa.EsperaPrevisao();
            QApplication::processEvents();
            if (!erros.empty()) return Falha(erros.front());
            if (pedido.escala && !f.estado.EscalaVisivel)
                return Falha(FalhaAoGravar(
                    pedido.saida, QString::fromUtf8("o mapa de pressão sonora não foi desenhado")));
            GravaPng(FotoDaVista(*janela, vista), pedido.saida);
        }
    } catch (const std::exception& e) {
        return Falha(std::string(e.what()));
    }
    if (!erros.empty()) {
        // Something failed while the file was made: it may not show the
        // design, and a failed run leaves no file behind.
        QFile::remove(pedido.saida);
        return Falha(erros.front());
    }
    return {};
}

} // namespace tavro::ui
