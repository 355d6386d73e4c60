#pragma once
// The air a run of the command line predicts in, for every run that predicts
// (--previsao, --pdf, --png, --otimiza, --automatico):
//   --temperatura C   (-20 to 50 °C, 20 when not given)
//   --umidade %       (0 to 100 %, 50 when not given)
// The window's own settings are not read: the same command gives the same
// file on every machine.

#include "ui/LinhaDeComando.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace tavro {
class FormularioSemJanela;
}

namespace tavro::ui {

struct OpcoesDoAr {
    QCommandLineOption temperatura;
    QCommandLineOption umidade;

    OpcoesDoAr();
    void AdicionaA(QCommandLineParser& p) const;
    /// Puts the air given into `r`, whose action is already read. The usage
    /// error in one line when a value is wrong, given twice, or given to a
    /// run that predicts nothing (the window, help, version).
    std::optional<QString> Le(const QCommandLineParser& p, LinhaDeComando& r) const;
};

/// The air of `pedido` in the fields of the form without a window, before the
/// project is opened, so that everything it predicts uses it.
void PoeOAr(FormularioSemJanela& formulario, const LinhaDeComando& pedido);

} // namespace tavro::ui
