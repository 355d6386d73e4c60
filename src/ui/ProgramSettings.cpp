#include "ui/ProgramSettings.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace tavro::ui {

namespace {

// One file for the program, named after it, whatever the application object
// was told about an organisation.
QSettings Arquivo() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavro12"),
                     QStringLiteral("tavro12"));
}

// A value written by a hand or another version may be anything: only a
// finite number within the field's range is taken.
void Le(const QSettings& s, const char* chave, NumericEdit& campo) {
    const QVariant v = s.value(QString::fromLatin1(chave));
    if (!v.isValid()) return;
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok || !std::isfinite(x) || x < campo.Min() || x > campo.Max()) return;
    campo.SetValue(x);
}

} // namespace

void KeepProgramSettings(MainForm& form) {
    NumericEdit& temperatura = form.mapa.previsao.edtTemperatura;
    NumericEdit& umidade = form.mapa.previsao.edtUmidade;
    {
        const QSettings s = Arquivo();
        Le(s, kChaveTemperatura, temperatura);
        Le(s, kChaveUmidade, umidade);
    }
    // Left by the user (OnExit) or set from code (OnChange): the committed
    // value, never a number still being typed.
    const std::pair<NumericEdit*, const char*> campos[] = {{&temperatura, kChaveTemperatura},
                                                           {&umidade, kChaveUmidade}};
    for (const auto& [campo, chave] : campos) {
        auto guarda = [campo = campo, chave = QString::fromLatin1(chave)](Control&) {
            QSettings s = Arquivo();
            if (!s.contains(chave) || s.value(chave).toDouble() != campo->CommittedValue())
                s.setValue(chave, campo->CommittedValue());
        };
        campo->OnExit.Add(guarda);
        campo->OnChange.Add(guarda);
    }
}

} // namespace tavro::ui
