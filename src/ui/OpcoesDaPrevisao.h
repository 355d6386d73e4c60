#pragma once
// The command line's prediction at a list of points:
//   tavro12 --previsao pontos.csv [--temperatura C] [--umidade %] projeto.tvp
// Its option is declared and checked here, apart from the other runs'
// options (the air is OpcoesDoAr's), and the run itself opens the project without a window, lets the
// rig settle and writes the CSV to standard output.

#include "ui/LinhaDeComando.h"
#include "ui/SemJanela.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace tavro::ui {

/// The prediction's options as the parser knows them.
struct OpcoesDaPrevisao {
    QCommandLineOption previsao;

    OpcoesDaPrevisao();
    void AdicionaA(QCommandLineParser& p) const;
    /// Whether any of them was given.
    bool Algum(const QCommandLineParser& p) const;
    /// Fills `r` (Acao::Previsao, the points file) from a parse in which
    /// --previsao was given; the usage error in one line when it does not go
    /// with the rest.
    std::optional<QString> Le(const QCommandLineParser& p, bool outraSaida,
                              LinhaDeComando& r) const;
};

struct ResultadoDaPrevisao : ResultadoSemJanela {
    /// The CSV, for standard output, when the run worked.
    QByteArray csv;
};

/// Reads the points, opens the project, lets the rig settle and predicts.
/// A points file that cannot be read or has a bad line fails before the
/// project is opened, and nothing is predicted.
ResultadoDaPrevisao ExecutaPrevisao(const LinhaDeComando& pedido);

} // namespace tavro::ui
