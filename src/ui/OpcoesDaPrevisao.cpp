#include "ui/OpcoesDaPrevisao.h"

#include "acoustics/PistoesDoRig.h"
#include "acoustics/PrevisaoNosPontos.h"
#include "shell/ModeloRig.h"
#include "form/MainForm.h"
#include "ui/TfrmMain.h"

#include <QFile>
#include <exception>
#include <memory>

namespace tavro::ui {

namespace {

// The window's temperature and humidity fields hold the same ranges.
constexpr double kTemperaturaMin = -20.0;
constexpr double kTemperaturaMax = 50.0;
constexpr double kUmidadeMin = 0.0;
constexpr double kUmidadeMax = 100.0;

QString Entre(const QString& s) {
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

// A number typed with a decimal point or a decimal comma.
std::optional<double> Numero(QString texto) {
    texto = texto.trimmed();
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

OpcoesDaPrevisao::OpcoesDaPrevisao()
    : previsao(QStringLiteral("previsao"),
               QString::fromUtf8("Escreve na saída padrão, em CSV, o nível previsto em cada ponto "
                                 "de <pontos.csv> (uma linha \"x;y\" ou \"x,y\" por ponto, em "
                                 "metros, nas coordenadas da vista lateral), em todas as bandas."),
               QStringLiteral("pontos.csv")),
      temperatura(QStringLiteral("temperatura"),
                  QString::fromUtf8("Com --previsao: a temperatura do ar, °C (20 se não for dada)."),
                  QStringLiteral("C")),
      umidade(QStringLiteral("umidade"),
              QString::fromUtf8("Com --previsao: a umidade relativa do ar, % (50 se não for dada)."),
              QStringLiteral("%")) {}

void OpcoesDaPrevisao::AdicionaA(QCommandLineParser& p) const {
    p.addOptions({previsao, temperatura, umidade});
}

bool OpcoesDaPrevisao::Algum(const QCommandLineParser& p) const {
    return p.isSet(previsao) || p.isSet(temperatura) || p.isSet(umidade);
}

std::optional<QString> OpcoesDaPrevisao::Le(const QCommandLineParser& p, bool outraSaida,
                                            LinhaDeComando& r) const {
    for (const QCommandLineOption* o : {&previsao, &temperatura, &umidade})
        if (p.values(*o).size() > 1)
            return QString::fromUtf8("--%1 foi dada mais de uma vez").arg(o->names().first());
    if (!p.isSet(previsao)) {
        const QCommandLineOption& o = p.isSet(temperatura) ? temperatura : umidade;
        return QString::fromUtf8("--%1 só vale com --previsao").arg(o.names().first());
    }
    if (outraSaida)
        return QString::fromUtf8(
            "--previsao não vai com --pdf, --png, --vista, --escala, --mapa, --otimiza, "
            "--automatico, --queda, --altura ou --salva: uma saída por vez");
    r.pontos = p.value(previsao);
    if (r.pontos.isEmpty()) return QString::fromUtf8("--previsao precisa do arquivo de pontos");
    if (r.projeto.isEmpty())
        return QString::fromUtf8("--previsao precisa do projeto (.tvp) de onde sai a previsão");
    if (p.isSet(temperatura)) {
        const std::optional<double> t = Numero(p.value(temperatura));
        if (!t || *t < kTemperaturaMin || *t > kTemperaturaMax)
            return QString::fromUtf8("temperatura inválida %1: use um número de -20 a 50 (°C)")
                .arg(Entre(p.value(temperatura)));
        r.temperaturaC = *t;
    }
    if (p.isSet(umidade)) {
        const std::optional<double> u = Numero(p.value(umidade));
        if (!u || *u < kUmidadeMin || *u > kUmidadeMax)
            return QString::fromUtf8("umidade inválida %1: use um número de 0 a 100 (%)")
                .arg(Entre(p.value(umidade)));
        r.umidadePercent = *u;
    }
    r.acao = LinhaDeComando::Acao::Previsao;
    return std::nullopt;
}

ResultadoDaPrevisao ExecutaPrevisao(const LinhaDeComando& pedido) {
    ResultadoDaPrevisao r;
    auto falha = [&r](const QString& erro) {
        r.status = kSaidaFalha;
        r.erro = UmaLinha(erro);
        r.csv.clear();
        return r;
    };
    // The points first: a bad file is known before any design is built.
    QFile arquivo(pedido.pontos);
    if (!arquivo.open(QIODevice::ReadOnly))
        return falha(QString::fromUtf8("Não foi possível ler os pontos em %1: %2.")
                         .arg(Entre(pedido.pontos), arquivo.errorString()));
    const QByteArray texto = arquivo.readAll();
    const LeituraDePontos pontos = LePontos(std::string_view(texto.constData(), texto.size()));
    if (pontos.linhaComErro != 0)
        return falha(QString::fromUtf8("%1, linha %2: %3")
                         .arg(pedido.pontos)
                         .arg(pontos.linhaComErro)
                         .arg(QString::fromStdString(pontos.erro)));

    ProjetoSemJanela aberto;
    if (const QString erro = aberto.Abre(pedido.projeto); !erro.isEmpty()) return falha(erro);
    const MainForm& f = aberto.Janela().Form();
    try {
        // The array as it settled, from the design on screen.
        const ModeloRig rig = CalculaModeloRig(f.CapturaProjeto(), f.estado.AnguloBumperAplicado);
        CondicoesDoAr ar;
        ar.temperaturaC = pedido.temperaturaC;
        ar.umidadePercent = pedido.umidadePercent;
        const Previsao previsao(PistoesDoRig(rig), ar);
        r.csv = QByteArray::fromStdString(CsvDaPrevisao(previsao, pontos.pontosM));
    } catch (const std::exception& e) {
        return falha(QString::fromStdString(e.what()));
    }
    if (!aberto.Erros().empty()) return falha(QString::fromStdString(aberto.Erros().front()));
    return r;
}

} // namespace tavro::ui
