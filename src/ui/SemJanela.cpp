/*
 * Carries out the command-line runs that need no window. ProblemaNaSaida checks the output path
 * first; AbreSemJanela then builds the windowless form, applies the caller's preparation and opens
 * the project; ExecutaSemJanela picks the map kind and either has the report model write the PDF
 * or pictures one view into a PNG. Every failure becomes a ResultadoSemJanela with kSaidaFalha and
 * a one-line message. Errors the form collects while working are checked only after the file is
 * made, and a run that collected any deletes its output.
 */
#include "ui/SemJanela.h"

#include "base/Errors.h"
#include "form/FormularioSemJanela.h"
#include "shell/Projeto.h"
#include "shell/Utf8.h"
#include "ui/DrawboxPainter.h"
#include "ui/OpcoesDoAr.h"
#include "ui/ReportPainter.h"
#include "ui/ScaleView.h"
#include "venue/MapaSpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <exception>
#include <memory>
#include <vector>

namespace tavro::ui {

namespace {

ResultadoSemJanela Falha(const QString& erro) {
    return {kSaidaFalha, UmaLinha(erro)};
}

ResultadoSemJanela Falha(const std::string& erro) {
    return Falha(QString::fromStdString(erro));
}

QString FalhaAoGravar(const QString& saida, const QString& motivo) {
    return QString::fromUtf8("Não foi possível gravar %1: %2.").arg(EntreAspas(saida), motivo);
}

// The canvas of a view as the window paints it and, when the map is shown,
// its colour scale beside it.
QImage FotoDaVista(const MainForm& f, int vista) {
    // A vista of 0 picks the side view's canvas, scale panel and scale image; any other value
    // picks the second set.
    const Drawbox& canvas = vista == 0 ? f.cd.cdDrawbox1 : f.cd.cdDrawbox2;
    const int larguraEscala = (vista == 0 ? f.pnEscala1 : f.pnEscala2).Width();
    const ScaleImage& escala = vista == 0 ? f.mapa.imgEscala1Top : f.mapa.imgEscala2Top;
    const QSize tela(canvas.ViewportWidth(), canvas.ViewportHeight());
    // The image is the canvas plus the scale beside it, e.g. a 690-wide viewport and a 40-wide
    // scale panel give a 730-wide picture.
    QImage foto(tela.width() + larguraEscala, tela.height(), QImage::Format_RGB32);
    QPainter pintor(&foto);
    PaintDrawbox(canvas, pintor, tela);
    if (larguraEscala > 0) {
        // Moving the origin to the canvas's right edge lets PaintScale paint from its own (0, 0).
        pintor.translate(tela.width(), 0);
        PaintScale(escala, BarImage(escala.Picture()), pintor, {larguraEscala, tela.height()});
    }
    return foto;
}

void GravaPng(const QImage& foto, const QString& saida) {
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failure
    // at any of the three steps leaves an existing file as it was.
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
    // "\r\n" is replaced before the single characters, so a two-character break becomes one blank,
    // not two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.trimmed();
}

std::string NomeDoRelatorio(const std::string& nomeProjeto, const QString& arquivo) {
    // Any character other than space, tab, CR or LF keeps the project's own name. Otherwise
    // "show.v2.tvr" gives "show.v2", since completeBaseName drops only the last suffix.
    if (nomeProjeto.find_first_not_of(" \t\r\n") != std::string::npos) return nomeProjeto;
    const std::string base = QFileInfo(arquivo).completeBaseName().toStdString();
    return PrimeirosCaracteres(base, kNomeProjetoMax);
}

QString ProblemaNaSaida(const QString& saida) {
    const QFileInfo alvo(saida);
    // The checks run from the target outward: a folder of that name, then the parent's existence,
    // kind and write permission, then an existing file's own permission.
    if (alvo.isDir()) return QString::fromUtf8("já existe uma pasta com esse nome");
    const QFileInfo pasta(alvo.absolutePath());
    if (!pasta.exists())
        return QString::fromUtf8("a pasta %1 não existe")
            .arg(EntreAspas(QDir::toNativeSeparators(alvo.absolutePath())));
    if (!pasta.isDir())
        return QString::fromUtf8("%1 não é uma pasta").arg(EntreAspas(alvo.absolutePath()));
    if (!pasta.isWritable())
        return QString::fromUtf8("sem permissão para gravar na pasta %1")
            .arg(EntreAspas(alvo.absolutePath()));
    if (alvo.exists() && !alvo.isWritable())
        return QString::fromUtf8("o arquivo que já existe não pode ser substituído");
    return {};
}

QString AbreSemJanela(std::unique_ptr<FormularioSemJanela>& formulario, const QString& projeto,
                      const std::function<void(FormularioSemJanela&)>& prepara) {
    try {
        // The form's constructor may throw; its message is returned like any other failure.
        formulario = std::make_unique<FormularioSemJanela>(kDisposicaoDaJanela);
    } catch (const std::exception& e) {
        return UmaLinha(QString::fromStdString(e.what()));
    }
    const std::vector<std::string>& erros = formulario->Erros();
    // Only the first collected error is reported.
    if (!erros.empty()) return UmaLinha(QString::fromStdString(erros.front()));
    if (prepara) prepara(*formulario);
    // encodeName turns the path into the local file-name encoding the core opens files with.
    if (const auto falha = formulario->Abre(QFile::encodeName(projeto).toStdString()))
        return UmaLinha(QString::fromStdString(*falha));
    return {};
}

ResultadoSemJanela ExecutaSemJanela(const LinhaDeComando& pedido) {
    const bool pdf = pedido.acao == LinhaDeComando::Acao::Pdf;
    if (!pdf && pedido.acao != LinhaDeComando::Acao::Png)
        return {kSaidaUsoIncorreto, QString::fromUtf8("nada a gravar")};
    // Before the design is built: a name that cannot be written is known at once.
    if (const QString problema = ProblemaNaSaida(pedido.saida); !problema.isEmpty())
        return Falha(FalhaAoGravar(pedido.saida, problema));

    // The scale's labels are placed with the font they are painted in, and
    // the report is written by the painter the window's report uses.
    const ScreenTextMeasure medida;
    // Declared after medida, so the form is destroyed first and the map's pointer to medida never
    // outlives it.
    std::unique_ptr<FormularioSemJanela> formulario;
    // The preparation runs before Abre, so the air settings, the label metrics and the PDF writer
    // are in place while the project opens and its rig settles.
    const QString falha = AbreSemJanela(formulario, pedido.projeto, [&](FormularioSemJanela& s) {
        PoeOAr(s, pedido);
        s.form->mapa.SetTextMeasure(&medida);
        s.Plataforma().escritorPdf = [](const report::Document& documento,
                                        const std::string& caminho) {
            WriteReportPdf(documento, QString::fromStdString(caminho));
        };
    });
    if (!falha.isEmpty()) return Falha(falha);
    // A reference into the form's list, so the checks further down also see errors added while the
    // file is being made.
    const std::vector<std::string>& erros = formulario->Erros();
    MainForm& f = *formulario->form;

    // The map kind the report's view pages and the picture's map are drawn in.
    f.mapa.EscolheTipo(pedido.mapa == LinhaDeComando::Mapa::Nivel      ? TipoMapa::NivelEstimado
                       : pedido.mapa == LinhaDeComando::Mapa::Previsao ? TipoMapa::Previsao
                                                                       : TipoMapa::Distancia);
    try {
        if (pdf) {
            f.ProjetoPadrao.NomeProjeto =
                NomeDoRelatorio(f.ProjetoPadrao.NomeProjeto, pedido.projeto);
            // Gera returning false is read as another report already running.
            if (!f.relatorio.Gera(pedido.saida.toStdString()))
                return Falha(FalhaAoGravar(pedido.saida,
                                           QString::fromUtf8("outro relatório está em andamento")));
        } else {
            const int vista = static_cast<int>(pedido.vista);
            // As the report pictures a view: in front, on the canvas made
            // larger by rolling its settings up, fitted, with the map on request.
            f.bsRibbon1.SetActivePage(vista);
            (vista == 0 ? f.pnVistaLateral : f.pnVistaSuperior).SetRolledUp(true);
            // Pending messages are processed after the page change and roll-up, and again after
            // the map, so that work those steps queue has run before the picture is taken.
            f.platform.ProcessMessages();
            // The scale is drawn only when asked for and not already shown.
            if (pedido.escala && !f.estado.EscalaVisivel) f.mapa.DesenhaEscala();
            // A prediction is pictured fine, not as its first coarse pass.
            if (pedido.escala) f.mapa.EsperaPrevisao();
            f.platform.ProcessMessages();
            if (!erros.empty()) return Falha(erros.front());
            // A map still not shown after drawing and waiting fails the run instead of writing a
            // picture without it.
            if (pedido.escala && !f.estado.EscalaVisivel)
                return Falha(FalhaAoGravar(
                    pedido.saida, QString::fromUtf8("o mapa de pressão sonora não foi desenhado")));
            GravaPng(FotoDaVista(f, vista), pedido.saida);
        }
    } catch (const std::exception& e) {
        return Falha(std::string(e.what()));
    }
    // Reached also after a successful Gera or GravaPng, since errors may be collected without any
    // exception.
    if (!erros.empty()) {
        // Something failed while the file was made: it may not show the
        // design, and a failed run leaves no file behind.
        QFile::remove(pedido.saida);
        return Falha(erros.front());
    }
    return {};
}

} // namespace tavro::ui
