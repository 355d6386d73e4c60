#include "ui/LinhaDeComando.h"

#include "ui/OtimizaNaLinhaDeComando.h"
#include "ui/OpcoesDaPrevisao.h"
#include "ui/OpcoesDoAr.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <cstring>

namespace tavro::ui {

namespace {

// The parser's own texts (its built-in options' descriptions, headings and
// error messages) in Portuguese, like every other text of the program. Qt
// ships no translation we could rely on being installed.
class TextosDoInterpretador : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* contexto, const char* texto, const char* /*desambiguacao*/,
                      int /*n*/) const override {
        if (std::strcmp(contexto, "QCommandLineParser") != 0) return {};
        static const struct {
            const char* qt;
            const char* nosso;
        } kTextos[] = {
            {"Displays help on commandline options.", "Mostra esta ajuda."},
            {"Displays help including Qt specific options.",
             "Mostra esta ajuda e as opções do Qt."},
            {"Displays version information.", "Mostra a versão do programa."},
            {"Options:", "Opções:"},
            {"Arguments:", "Argumentos:"},
            {"Unknown option '%1'.", "opção desconhecida '%1'"},
            {"Unknown options: %1.", "opções desconhecidas: %1"},
            {"Missing value after '%1'.", "falta o valor de '%1'"},
            {"Unexpected value after '%1'.", "'%1' não recebe valor"},
        };
        for (const auto& t : kTextos)
            if (std::strcmp(texto, t.qt) == 0) return QString::fromUtf8(t.nosso);
        return {};
    }
};

// Installed for the time of one reading of the arguments.
class TraducaoTemporaria {
public:
    TraducaoTemporaria() { instalada_ = QCoreApplication::installTranslator(&textos_); }
    ~TraducaoTemporaria() {
        if (instalada_) QCoreApplication::removeTranslator(&textos_);
    }
    TraducaoTemporaria(const TraducaoTemporaria&) = delete;
    TraducaoTemporaria& operator=(const TraducaoTemporaria&) = delete;

private:
    TextosDoInterpretador textos_;
    bool instalada_ = false;
};

const char* const kUso = "Uso: tavro12 [arquivo.tvp]\n"
                         "     tavro12 --pdf saida.pdf [--mapa distancia|nivel|previsao] arquivo.tvp\n"
                         "     tavro12 --png saida.png [--vista lateral|superior]\n"
                         "             [--escala [--mapa distancia|nivel|previsao]] arquivo.tvp\n"
                         "     tavro12 --otimiza [--queda 0|3|6] [--altura] --salva saida.tvp "
                         "arquivo.tvp\n"
                         "     tavro12 --automatico --salva saida.tvp arquivo.tvp\n"
                         "     tavro12 --previsao pontos.csv arquivo.tvp\n"
                         "     (--temperatura C e --umidade % dão o ar de --previsao, --pdf,\n"
                         "     --png, --otimiza e --automatico: 20 °C e 50 % se não forem dados)\n\n";

const char* const kDescricao =
    "Projeto de sistemas line array TAVRO 12.\n"
    "Sem opções, abre a janela, com o projeto quando um é dado. Com --pdf ou --png,\n"
    "abre o projeto sem mostrar a janela, espera o rig assentar, grava o arquivo\n"
    "pedido e termina. Com --otimiza ou --automatico, escolhe as aberturas e o furo,\n"
    "grava o projeto em --salva e mostra a variação do nível antes e depois.\n"
    "Com --previsao, escreve na saída padrão o nível previsto em cada ponto do\n"
    "arquivo, em todas as bandas, e termina.\n"
    "Status de saída: 0 deu certo; 1 o projeto não pôde ser lido ou usado, ou a\n"
    "saída não pôde ser gravada, ou o arquivo de pontos tem uma linha errada; 2\n"
    "opções erradas.";

// The options the window's application object takes for itself, as Qt 6
// does on the X11 platform the window runs on: its own, its widgets' and the
// X11 platform's. Written with one dash or two. Those with a description are
// the ones --help-all lists, as Qt's own help does; the rest are Qt's
// debugging aids.
struct OpcaoDoQt {
    const char* nome;
    /// The next argument is its value.
    bool valor;
    /// Written last, with no value after it, Qt takes it all the same.
    bool someSemValor;
    const char* nomeDoValor = nullptr;
    const char* descricao = nullptr;
};

constexpr OpcaoDoQt kOpcoesDoQt[] = {
    {"platform", true, true, "plataforma[:opções]",
     "O plugin de plataforma do Qt que mostra a janela (xcb, wayland, offscreen ...)."},
    {"platformpluginpath", true, true, "pasta", "A pasta dos plugins de plataforma."},
    {"platformtheme", true, true, "tema", "O tema da plataforma."},
    {"plugin", true, true, "plugin", "Um plugin a mais a carregar; pode ser dada mais de uma vez."},
    {"qwindowgeometry", true, true, "geometria",
     "O tamanho e a posição da janela, como 1280x800+0+0."},
    {"qwindowicon", true, true, "ícone", "O ícone da janela."},
    {"qwindowtitle", true, true, "título", "O título da janela."},
    {"geometry", true, true, "geometria", "O mesmo que --qwindowgeometry (X11)."},
    {"title", true, true, "título", "O mesmo que --qwindowtitle (X11)."},
    {"icon", true, true, "ícone", "O mesmo que --qwindowicon (X11)."},
    {"style", true, false, "estilo",
     "O estilo dos controles (fusion, windows ...); também -style=estilo."},
    {"stylesheet", true, false, "arquivo.qss", "Uma folha de estilos para os controles."},
    {"session", true, false, "sessão", "Restaura o programa de uma sessão anterior."},
    {"qmljsdebugger", true, false, "valor",
     "Ativa o depurador de QML/JS na porta dada (port:1234[,block])."},
    {"display", true, false, "tela", "A tela do X11, no lugar de $DISPLAY."},
    {"name", true, false, "nome", "O nome da instância para o X11 (ICCCM 4.1.2.5)."},
    {"visual", true, false, "id", "O visual do X11 a usar."},
    {"reverse", false, false, nullptr, "Põe a janela da direita para a esquerda (para depuração)."},
    {"nograb", false, false, nullptr, "Não captura o mouse (útil num depurador)."},
    {"dograb", false, false, nullptr, "Captura o mouse mesmo num depurador."},
    {"widgetcount", false, false},
    {"qdevel", false, false},
    {"testability", false, false},
};

// The Qt options that --help-all lists, laid out as the parser lays ours out.
QString AjudaDasOpcoesDoQt() {
    QCommandLineParser q;
    for (const OpcaoDoQt& o : kOpcoesDoQt)
        if (o.descricao)
            q.addOption(
                QCommandLineOption(QString::fromLatin1(o.nome), QString::fromUtf8(o.descricao),
                                   o.nomeDoValor ? QString::fromUtf8(o.nomeDoValor) : QString()));
    // The list alone, without the parser's line of use and heading.
    const QString texto = q.helpText();
    const qsizetype lista = texto.indexOf(QLatin1String("\n  -"));
    return QString::fromUtf8("\nOpções do Qt, para a janela:") + texto.mid(lista);
}

// The option's name without its one or two dashes.
QString SemTracos(const QString& a) {
    return a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
}

const OpcaoDoQt* OpcaoDoQtChamada(const QString& a) {
    const QString nome = SemTracos(a);
    for (const OpcaoDoQt& o : kOpcoesDoQt)
        if (nome == QLatin1String(o.nome)) return &o;
    return nullptr;
}

// The options Qt also takes with their value after "=" in the same argument.
bool ValorJunto(const QString& a) {
    const QString nome = SemTracos(a);
    for (const char* prefixo : {"style=", "stylesheet=", "qmljsdebugger="})
        if (nome.startsWith(QLatin1String(prefixo))) return true;
    return false;
}

} // namespace

LinhaDeComando ErroDeUso(const QString& texto) {
    LinhaDeComando r;
    r.acao = LinhaDeComando::Acao::Erro;
    r.texto = texto;
    return r;
}

QString EntreAspas(const QString& s) {
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

bool MesmoArquivo(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

LinhaDeComando InterpretaLinhaDeComando(const QStringList& argumentos) {
    TraducaoTemporaria traducao;

    QCommandLineParser p;
    p.setApplicationDescription(QString::fromUtf8(kDescricao));
    const QCommandLineOption ajuda = p.addHelpOption();
    const QCommandLineOption versao = p.addVersionOption();
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QString::fromUtf8("Grava o relatório em PDF do projeto (as páginas de \"Gerar PDF\": "
                          "quatro, e uma quinta com --mapa previsao) em <saida.pdf>."),
        QStringLiteral("saida.pdf"));
    const QCommandLineOption png(
        QStringLiteral("png"),
        QString::fromUtf8("Grava uma imagem de uma vista do projeto, no zoom que a ajusta, "
                          "em <saida.png>."),
        QStringLiteral("saida.png"));
    const QCommandLineOption vista(
        QStringLiteral("vista"),
        QString::fromUtf8("A vista da imagem de --png: lateral (a de sempre) ou superior."),
        QStringLiteral("lateral|superior"));
    const QCommandLineOption escala(
        QStringLiteral("escala"),
        QString::fromUtf8("Com --png: mostra o mapa de pressão sonora e a sua escala de cores."));
    const QCommandLineOption mapa(
        QStringLiteral("mapa"),
        QString::fromUtf8("O que o mapa de --pdf ou de --png --escala colore: a distância "
                          "ao line (distancia, a de sempre), o nível estimado (nivel) ou a "
                          "previsão em 1 kHz (previsao)."),
        QStringLiteral("distancia|nivel|previsao"));
    p.addOptions({pdf, png, vista, escala, mapa});
    const OpcoesDaOtimizacao otimizacao = AcrescentaOpcoesDaOtimizacao(p);
    const OpcoesDaPrevisao previsao;
    previsao.AdicionaA(p);
    const OpcoesDoAr ar;
    ar.AdicionaA(p);
    p.addPositionalArgument(QStringLiteral("arquivo"),
                            QString::fromUtf8("O projeto (.tvp) a abrir."),
                            QStringLiteral("[arquivo.tvp]"));

    // A Qt option that Qt left for lack of a value, and a word after one
    // dash, are read whole: "-bogus" is one unknown option, not five.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& a : argumentos.mid(1)) {
        if (a == QLatin1String("--")) break;
        const OpcaoDoQt* qt = a.startsWith(QLatin1Char('-')) ? OpcaoDoQtChamada(a) : nullptr;
        if (qt && qt->valor)
            return ErroDeUso(QString::fromUtf8("falta o valor de '%1'").arg(a) +
                        QString::fromUtf8(" (tavro12 --help mostra as opções)"));
    }
    if (!p.parse(argumentos)) {
        return ErroDeUso(p.errorText() + QString::fromUtf8(" (tavro12 --help mostra as opções)"));
    }

    // The air goes with every run that predicts, once its action is known.
    auto comAr = [&](LinhaDeComando pedido) {
        if (pedido.acao == LinhaDeComando::Acao::Erro) return pedido;
        if (const std::optional<QString> erro = ar.Le(p, pedido)) return ErroDeUso(*erro);
        return pedido;
    };

    LinhaDeComando r;
    const bool ajudaDoQt = p.isSet(QStringLiteral("help-all"));
    if (p.isSet(ajuda) || ajudaDoQt) {
        // Our own lines of use instead of Qt's generic one, which names the
        // program by the path it was started with.
        QString texto = p.helpText();
        texto.remove(0, texto.indexOf(QLatin1Char('\n')) + 1);
        r.acao = LinhaDeComando::Acao::Ajuda;
        r.texto = QString::fromUtf8(kUso) + texto;
        // Qt's own help would need the window's application object, and so
        // a display, to list them: they are listed from the table the
        // arguments are read with, which needs neither.
        if (ajudaDoQt) r.texto += AjudaDasOpcoesDoQt();
        return r;
    }
    if (p.isSet(versao)) {
        r.acao = LinhaDeComando::Acao::Versao;
        r.texto = QCoreApplication::applicationName() + QLatin1Char(' ') +
                  QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return r;
    }

    for (const QCommandLineOption* o : {&pdf, &png, &vista, &mapa})
        if (p.values(*o).size() > 1)
            return ErroDeUso(QString::fromUtf8("--%1 foi dada mais de uma vez").arg(o->names().first()));
    if (p.isSet(pdf) && p.isSet(png))
        return ErroDeUso(QString::fromUtf8("--pdf e --png não vão juntas: um arquivo por vez"));

    const QStringList projetos = p.positionalArguments();
    if (projetos.size() > 1)
        return ErroDeUso(QString::fromUtf8("mais de um projeto: %1 e %2; dê um só")
                        .arg(EntreAspas(projetos[0]), EntreAspas(projetos[1])));
    if (!projetos.isEmpty()) r.projeto = projetos.first();
    if (!projetos.isEmpty() && r.projeto.isEmpty())
        return ErroDeUso(QString::fromUtf8("o nome do projeto está vazio"));
    if (previsao.Algum(p)) {
        bool outra = p.isSet(pdf) || p.isSet(png) || p.isSet(vista) || p.isSet(escala) ||
                     p.isSet(mapa);
        for (const QCommandLineOption* o : {&otimizacao.otimiza, &otimizacao.automatico,
                                            &otimizacao.queda, &otimizacao.altura,
                                            &otimizacao.salva})
            outra = outra || p.isSet(*o);
        if (const std::optional<QString> erro = previsao.Le(p, outra, r)) return ErroDeUso(*erro);
        return comAr(r);
    }

    if (!p.isSet(png)) {
        for (const QCommandLineOption* o : {&vista, &escala})
            if (p.isSet(*o))
                return ErroDeUso(QString::fromUtf8("--%1 só vale com --png").arg(o->names().first()));
    }
    // The map is drawn only in the report and in a picture with its scale.
    if (p.isSet(mapa) && !p.isSet(pdf) && !(p.isSet(png) && p.isSet(escala)))
        return ErroDeUso(QString::fromUtf8("--mapa só vale com --pdf ou com --png --escala"));
    if (auto o = InterpretaOtimizacao(p, otimizacao, r.projeto, p.isSet(pdf) || p.isSet(png)))
        return comAr(*o);
    if (!p.isSet(pdf) && !p.isSet(png)) return comAr(r);

    const QCommandLineOption& saida = p.isSet(pdf) ? pdf : png;
    const QString nomeSaida = QLatin1String("--") + saida.names().first();
    r.acao = p.isSet(pdf) ? LinhaDeComando::Acao::Pdf : LinhaDeComando::Acao::Png;
    r.saida = p.value(saida);
    if (r.saida.isEmpty())
        return ErroDeUso(QString::fromUtf8("%1 precisa do nome do arquivo a gravar").arg(nomeSaida));
    if (r.projeto.isEmpty())
        return ErroDeUso(
            QString::fromUtf8("%1 precisa do projeto (.tvp) de onde sai o arquivo").arg(nomeSaida));
    if (MesmoArquivo(r.saida, r.projeto))
        return ErroDeUso(QString::fromUtf8("%1 gravaria por cima do próprio projeto %2")
                        .arg(nomeSaida, EntreAspas(r.projeto)));

    if (p.isSet(vista)) {
        const QString v = p.value(vista);
        if (v == QLatin1String("lateral"))
            r.vista = LinhaDeComando::Vista::Lateral;
        else if (v == QLatin1String("superior"))
            r.vista = LinhaDeComando::Vista::Superior;
        else
            return ErroDeUso(
                QString::fromUtf8("vista desconhecida %1: use lateral ou superior").arg(EntreAspas(v)));
    }
    r.escala = p.isSet(escala);
    if (p.isSet(mapa)) {
        // With or without the accent: both are typed.
        const QString m = p.value(mapa);
        if (m == QLatin1String("distancia") || m == QString::fromUtf8("distância"))
            r.mapa = LinhaDeComando::Mapa::Distancia;
        else if (m == QLatin1String("nivel") || m == QString::fromUtf8("nível"))
            r.mapa = LinhaDeComando::Mapa::Nivel;
        else if (m == QLatin1String("previsao") || m == QString::fromUtf8("previsão"))
            r.mapa = LinhaDeComando::Mapa::Previsao;
        else
            return ErroDeUso(QString::fromUtf8("mapa desconhecido %1: use distancia, nivel ou previsao")
                            .arg(EntreAspas(m)));
    }
    return comAr(r);
}

QStringList SemOpcoesDoQt(const QStringList& argumentos) {
    QStringList resto;
    if (argumentos.isEmpty()) return resto;
    resto << argumentos.first();
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        const OpcaoDoQt* o = a.startsWith(QLatin1Char('-')) ? OpcaoDoQtChamada(a) : nullptr;
        if (!o) {
            // Qt reads its options anywhere, after "--" too.
            if (a.startsWith(QLatin1Char('-')) && ValorJunto(a)) continue;
            resto << a;
            continue;
        }
        if (!o->valor) continue;
        if (i + 1 < argumentos.size()) {
            ++i; // the value goes with its option
            continue;
        }
        // An option of a value written last: some Qt drops all the same,
        // the others it leaves for the program, which finds it wrong.
        if (!o->someSemValor) resto << a;
    }
    return resto;
}

} // namespace tavro::ui
