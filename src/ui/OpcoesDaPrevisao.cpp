/*
 * Declares the --previsao option, checks it against the rest of a parsed command line and runs the
 * prediction it asks for. Le fills in the points file and the action only after every check
 * passes. ExecutaPrevisao reads and parses the points, then opens the project on a form without a
 * window. It builds the rig from the captured design and writes one CSV for all the points. Every
 * failure goes through one lambda, so a failed run leaves the same status, a one-line error and an
 * empty CSV.
 */
#include "ui/OpcoesDaPrevisao.h"

#include "acoustics/PistoesDoRig.h"
#include "acoustics/PrevisaoNosPontos.h"
#include "documents/ProjectFile.h"
#include "shell/ModeloRig.h"
#include "form/FormularioSemJanela.h"
#include "form/MainForm.h"

#include <QFile>
#include <exception>
#include <memory>

namespace tavro::ui {

OpcoesDaPrevisao::OpcoesDaPrevisao()
    : previsao(QStringLiteral("previsao"),
               QString::fromUtf8("Escreve na saída padrão, em CSV, o nível previsto em cada ponto "
                                 "de <pontos.csv> (uma linha \"x;y\" ou \"x,y\" por ponto, em "
                                 "metros, nas coordenadas da vista lateral), em todas as bandas."),
               QStringLiteral("pontos.csv")) {}

void OpcoesDaPrevisao::AdicionaA(QCommandLineParser& p) const {
    p.addOption(previsao);
}

bool OpcoesDaPrevisao::Algum(const QCommandLineParser& p) const {
    return p.isSet(previsao);
}

std::optional<QString> OpcoesDaPrevisao::Le(const QCommandLineParser& p, bool outraSaida,
                                            LinhaDeComando& r) const {
    // values() counts each time the option appears, so two --previsao are refused here instead of
    // the last value being used.
    if (p.values(previsao).size() > 1) return QString::fromUtf8("--previsao foi dada mais de uma vez");
    if (outraSaida)
        return QString::fromUtf8(
            "--previsao não vai com --pdf, --png, --vista, --escala, --mapa, --otimiza, "
            "--automatico, --queda, --altura ou --salva: uma saída por vez");
    r.pontos = p.value(previsao);
    if (r.pontos.isEmpty()) return QString::fromUtf8("--previsao precisa do arquivo de pontos");
    // An empty r.projeto means no project is set in r, and the prediction would have nothing to
    // come from.
    if (r.projeto.isEmpty())
        return QString::fromUtf8("--previsao precisa do projeto (.tvp) de onde sai a previsão");
    // The action is set only after all the checks, so on any error r keeps the action it had.
    r.acao = LinhaDeComando::Acao::Previsao;
    return std::nullopt;
}

ResultadoDaPrevisao ExecutaPrevisao(const LinhaDeComando& pedido) {
    ResultadoDaPrevisao r;
    // Each failure returns a copy of r with status kSaidaFalha and the error passed through
    // UmaLinha. Any CSV already made is cleared, so a failed run never hands back partial output.
    auto falha = [&r](const QString& erro) {
        r.status = kSaidaFalha;
        r.erro = UmaLinha(erro);
        r.csv.clear();
        return r;
    };
    // The points first: a bad file is known before any design is built.
    std::string texto;
    try {
        // The second argument is the message used when the file cannot be read; QFile::encodeName
        // gives the path in the local file system's encoding.
        texto = LeArquivoInteiro(
            QFile::encodeName(pedido.pontos).toStdString(),
            QString::fromUtf8("Não foi possível ler os pontos em %1").arg(EntreAspas(pedido.pontos))
                .toStdString());
    } catch (const std::exception& e) {
        return falha(QString::fromStdString(e.what()));
    }
    const LeituraDePontos pontos = LePontos(texto);
    // A non-zero linhaComErro is the bad line's number; the message joins file, line and reason,
    // for example pts.csv, linha 3: followed by the parser's text.
    if (pontos.linhaComErro != 0)
        return falha(QString::fromUtf8("%1, linha %2: %3")
                         .arg(pedido.pontos)
                         .arg(pontos.linhaComErro)
                         .arg(QString::fromStdString(pontos.erro)));

    // The prediction needs no picture: a form without a window.
    std::unique_ptr<FormularioSemJanela> aberto;
    // AbreSemJanela fills aberto and returns an empty string on success. No setup callback is
    // passed here: the air reaches the prediction through CondicoesDoAr below, not through the
    // form's fields.
    if (const QString erro = AbreSemJanela(aberto, pedido.projeto); !erro.isEmpty())
        return falha(erro);
    const MainForm& f = *aberto->form;
    try {
        // The array as it settled, from the design on screen.
        const ModeloRig rig = CalculaModeloRig(f.CapturaProjeto(), f.estado.AnguloBumperAplicado);
        CondicoesDoAr ar;
        ar.temperaturaC = pedido.temperaturaC;
        ar.umidadePercent = pedido.umidadePercent;
        // The prediction is built only from the rig's pistons and the air of the command.
        const Previsao previsao(PistoesDoRig(rig), ar);
        r.csv = QByteArray::fromStdString(CsvDaPrevisao(previsao, pontos.pontosM));
    } catch (const std::exception& e) {
        return falha(QString::fromStdString(e.what()));
    }
    // Errors the form collected are checked after the CSV is made; the first one fails the run and
    // drops that CSV.
    if (!aberto->Erros().empty()) return falha(QString::fromStdString(aberto->Erros().front()));
    return r;
}

} // namespace tavro::ui
