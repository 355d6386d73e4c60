/*
 * Declares --temperatura and --umidade, checks them against the action already read and copies
 * them into a form without a window. Le walks one table of the two options, each with its range,
 * its target field in the command and its error text. Both therefore pass the same checks in the
 * same order: given once, only with a predicting action, and a finite number within range. PoeOAr
 * writes the values into the form's prediction fields; an option that is not given leaves the
 * command's default.
 */
#include "ui/OpcoesDoAr.h"

#include "form/FormularioSemJanela.h"
#include "form/MainForm.h"
#include "venue/MapaPrevisao.h"

#include <cmath>

namespace tavro::ui {

namespace {

// A number typed with a decimal point or a decimal comma.
std::optional<double> Numero(QString texto) {
    texto = texto.trimmed();
    // A decimal comma becomes a point, so 18,5 and 18.5 both read as 18.5.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    // A parse that succeeds but gives a value that is not finite is refused too.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool Prediz(LinhaDeComando::Acao a) {
    using A = LinhaDeComando::Acao;
    // Janela, Ajuda, Versao and Erro predict nothing and are left out.
    return a == A::Previsao || a == A::Pdf || a == A::Png || a == A::Otimiza || a == A::Automatico;
}

} // namespace

OpcoesDoAr::OpcoesDoAr()
    : temperatura(QStringLiteral("temperatura"),
                  QString::fromUtf8("Com --previsao, --pdf, --png, --otimiza ou --automatico: a "
                                    "temperatura do ar, °C, de -20 a 50 (20 se não for dada)."),
                  QStringLiteral("C")),
      umidade(QStringLiteral("umidade"),
              QString::fromUtf8("Com --previsao, --pdf, --png, --otimiza ou --automatico: a "
                                "umidade relativa do ar, %, de 0 a 100 (50 se não for dada)."),
              QStringLiteral("%")) {}

void OpcoesDoAr::AdicionaA(QCommandLineParser& p) const {
    p.addOptions({temperatura, umidade});
}

std::optional<QString> OpcoesDoAr::Le(const QCommandLineParser& p, LinhaDeComando& r) const {
    // Campo holds references into this object's options and into r's fields, so writing c.destino
    // sets r directly.
    struct Campo {
        const QCommandLineOption& opcao;
        double min, max;
        double& destino;
        const char* erro;
    };
    const Campo campos[] = {
        {temperatura, MapaPrevisao::kTemperaturaMin, MapaPrevisao::kTemperaturaMax,
         r.temperaturaC, "temperatura inválida %1: use um número de -20 a 50 (°C)"},
        {umidade, MapaPrevisao::kUmidadeMin, MapaPrevisao::kUmidadeMax, r.umidadePercent,
         "umidade inválida %1: use um número de 0 a 100 (%)"},
    };
    for (const Campo& c : campos) {
        if (!p.isSet(c.opcao)) continue;
        const QString nome = c.opcao.names().first();
        if (p.values(c.opcao).size() > 1)
            return QString::fromUtf8("--%1 foi dada mais de uma vez").arg(nome);
        // The action must already be read: with Acao::Janela, --temperatura 25 is a usage error.
        if (!Prediz(r.acao))
            return QString::fromUtf8(
                       "--%1 só vale com --previsao, --pdf, --png, --otimiza ou --automatico")
                .arg(nome);
        const std::optional<double> v = Numero(p.value(c.opcao));
        // Both ends of the range are accepted; the error quotes the text as typed, not the parsed
        // number.
        if (!v || *v < c.min || *v > c.max)
            return QString::fromUtf8(c.erro).arg(EntreAspas(p.value(c.opcao)));
        // A value is stored only after it passes. A bad temperature therefore returns before the
        // humidity is read, and r keeps its defaults.
        c.destino = *v;
    }
    return std::nullopt;
}

void PoeOAr(FormularioSemJanela& formulario, const LinhaDeComando& pedido) {
    MapaPrevisao& previsao = formulario.form->mapa.previsao;
    previsao.edtTemperatura.SetValue(pedido.temperaturaC);
    previsao.edtUmidade.SetValue(pedido.umidadePercent);
}

} // namespace tavro::ui
