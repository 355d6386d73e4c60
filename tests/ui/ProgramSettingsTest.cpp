// The air the user sets in the window is there again at the next start, and
// a settings file written by someone else cannot put a value the fields
// refuse into them.

#include "ui/ProgramSettings.h"
#include "ui/WindowFixture.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace tavro::ui {
namespace {

QSettings Configuracao() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "tavro12", "tavro12");
}

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Configuracao().clear(); }
    void TearDown() override { Configuracao().clear(); }

    static std::unique_ptr<TfrmMain> NovaJanela() {
        auto w = std::make_unique<TfrmMain>([](const std::string&) {});
        w->SetSaveChangesAnswerer([](const std::string&) { return SaveChangesAnswer::Discard; });
        return w;
    }
};

TEST_F(ProgramSettingsTest, TheAirIsKeptFromOneRunToTheNext) {
    {
        auto janela = NovaJanela();
        MapaPrevisao& p = janela->Form().mapa.previsao;
        EXPECT_DOUBLE_EQ(p.edtTemperatura.Value(), 20.0); // nothing stored yet
        EXPECT_DOUBLE_EQ(p.edtUmidade.Value(), 50.0);
        p.edtTemperatura.UserSetText("31,5");
        p.edtTemperatura.UserExit();
        p.edtUmidade.UserSetText("12");
        p.edtUmidade.UserExit();
    }
    auto janela = NovaJanela();
    const MapaPrevisao& p = janela->Form().mapa.previsao;
    EXPECT_DOUBLE_EQ(p.edtTemperatura.Value(), 31.5);
    EXPECT_DOUBLE_EQ(p.edtUmidade.Value(), 12.0);
    EXPECT_DOUBLE_EQ(p.Ar().temperaturaC, 31.5);
    // Settings are the program's, not the project's: nothing to save.
    EXPECT_FALSE(janela->Form().arquivos.Modificado());
}

TEST_F(ProgramSettingsTest, AStoredValueTheFieldsRefuseIsIgnored) {
    struct Caso {
        QVariant temperatura, umidade;
    };
    const Caso casos[] = {
        {QStringLiteral("quente"), QStringLiteral("")},
        {QStringLiteral("nan"), QStringLiteral("inf")},
        {99.0, -5.0},
    };
    for (const Caso& c : casos) {
        {
            QSettings s = Configuracao();
            s.setValue(kChaveTemperatura, c.temperatura);
            s.setValue(kChaveUmidade, c.umidade);
        }
        auto janela = NovaJanela();
        const MapaPrevisao& p = janela->Form().mapa.previsao;
        EXPECT_DOUBLE_EQ(p.edtTemperatura.Value(), 20.0) << c.temperatura.toString().toStdString();
        EXPECT_DOUBLE_EQ(p.edtUmidade.Value(), 50.0) << c.umidade.toString().toStdString();
    }
}

} // namespace
} // namespace tavro::ui
