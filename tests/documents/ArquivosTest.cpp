// "Abrir" and "Salvar" of the application menu's "Arquivos" page against a
// window without widgets: what a save writes, what an open loads, what a
// refused file leaves alone, and the question before unsaved changes go.

#include "documents/Arquivos.h"
#include "documents/ReportData.h"
#include "shell/Utf8.h"
#include "support/CommandQuery.h"
#include "support/ControlSnapshot.h"
#include "support/FormFixture.h"
#include "support/PastaTemporaria.h"
#include "support/RandomDesign.h"
#include "view/Teclado.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <set>

namespace tavro::test {
namespace {

namespace fs = std::filesystem;

// Everything an open must leave alone when it refuses a file.
struct Foto {
    TProjeto naTela;
    TProjeto projetoPadrao;
    std::vector<std::string> controles;
    int pagina, aba;
    bool fisica, simulacao;
    double anterior1, anterior2;
    std::string arquivo;
    bool modificado;
    friend bool operator==(const Foto&, const Foto&) = default;
};

class ArquivosFixture : public FormFixture {
protected:
    PastaTemporaria pasta;
    Arquivos& arquivos() { return form->arquivos; }

    /// "Salvar" from the menu with the name and the file given.
    void Salva(const std::string& nome, const std::string& caminho) {
        platform.answers.push_back(nome);
        platform.saveAnswers.push_back(caminho);
        f().bsAppMenu1.Item(0).Item(1).Click();
    }
    /// "Abrir" from the menu with the file given.
    /// "Abrir" with the file chosen; changes on screen are not saved.
    void Abre(const std::string& caminho) {
        platform.openAnswers.push_back(caminho);
        const SaveChangesAnswer antes = platform.saveChangesAnswer;
        platform.saveChangesAnswer = SaveChangesAnswer::Discard;
        f().bsAppMenu1.Item(0).Item(0).Click();
        platform.saveChangesAnswer = antes;
    }

    Foto Tira() {
        return {f().CapturaProjeto(),
                f().ProjetoPadrao,
                Controles(c()),
                f().bsRibbon1.ActivePage(),
                c().PageControlAmbiente.ActiveIndex(),
                f().physics.TimerFisica().Enabled(),
                s().SimulacaoAtiva,
                s().AnguloAnteriorTAVRO1,
                s().AnguloAnteriorTAVRO2,
                arquivos().ArquivoAtual(),
                arquivos().Modificado()};
    }

    /// A design saved by the program, as bytes to spoil.
    std::vector<std::uint8_t> BytesSalvos() {
        const std::string arquivo = pasta.Arquivo("base.tvp");
        HeadlessForm outra;
        outra.platform.answers.push_back("base");
        outra.platform.saveAnswers.push_back(arquivo);
        EXPECT_TRUE(outra.form->arquivos.Salva());
        return LeBytes(arquivo);
    }

    /// A record file for a design.
    std::string Grava(const TProjeto& p, const std::string& nome) {
        RegistroProjeto r{};
        GravaCampos(p, r);
        const std::string arquivo = pasta.Arquivo(nome);
        EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));
        return arquivo;
    }

    /// The default design as a new window holds it: set 1 centred on the
    /// 10 m stage edge, set 2 (not shown) at the record's 0.
    TProjeto Padrao() {
        TProjeto p;
        DesignState e;
        PreenchePadrao(p, kFixacaoFlown, e);
        p.PosicaoTAVRO1 = 5.0;
        return p;
    }
};

template <class T> T Le(const std::vector<std::uint8_t>& b, std::size_t o) {
    std::array<std::uint8_t, sizeof(T)> x{};
    std::copy_n(b.begin() + static_cast<long>(o), sizeof(T), x.begin());
    return std::bit_cast<T>(x); // the machine is little-endian, as the file is
}

// ---------------------------------------------------------------- saving

TEST_F(ArquivosFixture, TheArquivosPageHoldsOpenAndSaveWithTheirCaptions) {
    MenuItem& pagina = f().bsAppMenu1.Item(0);
    EXPECT_EQ(pagina.Caption(), "Arquivos");
    ASSERT_EQ(pagina.Items().size(), 2u);
    EXPECT_EQ(pagina.Item(0).Name(), "bsAppMenuPageListBox2Items0");
    EXPECT_EQ(pagina.Item(0).Caption(), "Abrir");
    EXPECT_EQ(pagina.Item(0).Hint(), " Abrir um arquivo com configurações do line");
    EXPECT_EQ(pagina.Item(1).Name(), "bsAppMenuPageListBox2Items1");
    EXPECT_EQ(pagina.Item(1).Caption(), "Salvar");
    EXPECT_EQ(pagina.Item(1).Hint(), "Salvar as configurações atuais do line no arquivo");
}

TEST_F(ArquivosFixture, ASaveRightAfterStartUpWritesTheDefaultRecord) {
    const std::string arquivo = pasta.Arquivo("teatro.tvp");
    Salva("Teatro", arquivo);

    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].caption, "Projeto");
    EXPECT_EQ(platform.prompts[0].prompt, "Digite o nome e o local do projeto:");
    EXPECT_EQ(platform.prompts[0].text, "");
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].title, "Salvar configuração");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Arquivos .TVP|*.tvp");
    EXPECT_EQ(platform.saveDialogs[0].extension, "tvp");
    // No file yet: the platform starts in the user's documents folder.
    EXPECT_EQ(platform.saveDialogs[0].initialPath, "");
    EXPECT_TRUE(platform.errors.empty());

    const auto b = LeBytes(arquivo);
    ASSERT_EQ(b.size(), 448u);
    EXPECT_EQ(b[0], 6);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 7), "Teatro");
    EXPECT_EQ(Le<double>(b, 152), 15.0);
    EXPECT_EQ(Le<double>(b, 184), 10.0);
    EXPECT_EQ(Le<double>(b, 192), 10.0);
    EXPECT_EQ(Le<std::int32_t>(b, 280), -300);
    EXPECT_EQ(Le<std::int32_t>(b, 284), 5000);
    EXPECT_EQ(Le<std::int16_t>(b, 288), 3);
    EXPECT_EQ(Le<std::int16_t>(b, 290), 0);
    EXPECT_EQ(Le<std::int32_t>(b, 292), 1);
    EXPECT_EQ(Le<std::int32_t>(b, 296), 10);
    EXPECT_EQ(Le<double>(b, 400), 1.2);
    EXPECT_EQ(Le<std::int16_t>(b, 408), 1);
    // Set 1 centred on the stage edge by the first plan view; set 2, not
    // shown, keeps the default record's 0 rather than its slider's 0,42.
    EXPECT_EQ(Le<double>(b, 416), 0.0);
    EXPECT_EQ(Le<double>(b, 424), 5.0);
    EXPECT_EQ(Le<double>(b, 432), 0.0);
    EXPECT_EQ(Le<double>(b, 440), 0.0);
    // Padding and the name area past the name.
    for (std::size_t i = 7; i <= 151; ++i) EXPECT_EQ(b[i], 0) << i;
    for (std::size_t i : {201, 202, 203, 204, 205, 206, 207, 241, 242, 243, 244, 245, 246, 247,
                          300, 301, 302, 303, 410, 411, 412, 413, 414, 415})
        EXPECT_EQ(b[i], 0) << i;

    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Teatro");
    EXPECT_EQ(arquivos().ArquivoAtual(), arquivo);
    EXPECT_EQ(arquivos().lblArquivo.Caption(), "teatro.tvp");
    EXPECT_EQ(arquivos().lblArquivo.Hint(), arquivo);
    EXPECT_FALSE(arquivos().Modificado());
}

TEST_F(ArquivosFixture, SavingTwiceWithoutChangesGivesIdenticalFiles) {
    c().edtFuro.SetValue(5);
    c().Angulo(2).SetValue(4);
    Assenta();
    const std::string a = pasta.Arquivo("a.tvp"), b = pasta.Arquivo("b.tvp");
    Salva("Arena", a);
    Salva("Arena", b);
    EXPECT_EQ(LeBytes(a), LeBytes(b));
    // The second save starts from the name and the file of the first.
    EXPECT_EQ(platform.prompts[1].text, "Arena");
    EXPECT_EQ(platform.saveDialogs[1].initialPath, a);
}

TEST_F(ArquivosFixture, TheNameIsCutTo150CharactersAndKeptInWindows1252) {
    std::string longo;
    for (int i = 0; i < 160; ++i) longo += i % 2 ? "ã" : "x";
    const std::string arquivo = pasta.Arquivo("longo.tvp");
    Salva(longo, arquivo);
    const auto b = LeBytes(arquivo);
    EXPECT_EQ(b[0], 150);
    EXPECT_EQ(b[1], 'x');
    EXPECT_EQ(b[2], 0xE3);
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, PrimeirosCaracteres(longo, 150));
}

TEST_F(ArquivosFixture, ANameTheFileCannotHoldIsSentBackToBeMended) {
    const std::string arquivo = pasta.Arquivo("nome.tvp");
    platform.answers.push_back("Sala 中 😀");
    platform.answers.push_back("Sala Mendes");
    platform.saveAnswers.push_back(arquivo);
    EXPECT_TRUE(arquivos().Salva());
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find("中😀"), std::string::npos) << platform.errors[0];
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_EQ(platform.prompts[1].text, "Sala 中 😀"); // what was typed, to mend
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Sala Mendes");
    EXPECT_EQ(LeBytes(arquivo)[0], 11);
}

TEST_F(ArquivosFixture, CancellingTheNameChangesNothingAndCancellingTheFileKeepsTheRecord) {
    const TProjeto antes = f().ProjetoPadrao;
    c().edtFuro.SetValue(6);
    EXPECT_FALSE(arquivos().Salva()); // the name prompt cancelled
    EXPECT_TRUE(platform.saveDialogs.empty());
    EXPECT_EQ(f().ProjetoPadrao, antes);

    platform.answers.push_back("Cancelado");
    EXPECT_FALSE(arquivos().Salva()); // the file dialog cancelled
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(f().ProjetoPadrao.NomeProjeto, "Cancelado");
    EXPECT_EQ(f().ProjetoPadrao.Furo, 6);
    EXPECT_TRUE(fs::is_empty(pasta.Caminho()));
    EXPECT_EQ(arquivos().ArquivoAtual(), "");
    EXPECT_TRUE(arquivos().Modificado());
}

TEST_F(ArquivosFixture, AFailedSaveLeavesTheOldFileAndSaysSo) {
    const std::string arquivo = pasta.Arquivo("sala.tvp");
    Salva("Sala", arquivo);
    const auto antigo = LeBytes(arquivo);
    c().edtFuro.SetValue(2);

    // A disk that fills up as the file is written.
    arquivos().grava = [](const std::string& caminho, std::span<const std::uint8_t>) {
        throw FileError("Não foi possível salvar o projeto em \"" + caminho +
                        "\": o disco está cheio.");
    };
    Salva("Sala", arquivo);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find(arquivo), std::string::npos);
    EXPECT_EQ(LeBytes(arquivo), antigo);
    EXPECT_TRUE(arquivos().Modificado());

    // A folder that is gone, with the real writer.
    arquivos().grava = GravaArquivoSeguro;
    const std::string sumida = pasta.Arquivo("sumida/sala.tvp");
    Salva("Sala", sumida);
    ASSERT_EQ(platform.errors.size(), 2u);
    EXPECT_NE(platform.errors[1].find(sumida), std::string::npos);
    EXPECT_FALSE(fs::exists(sumida));
    EXPECT_EQ(arquivos().ArquivoAtual(), arquivo);
    EXPECT_EQ(arquivos().lblArquivo.Caption(), "sala.tvp");
    EXPECT_TRUE(arquivos().Modificado());
}

TEST_F(ArquivosFixture, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndSaysSo) {
    const fs::path protegida = pasta.Caminho() / "protegida";
    fs::create_directory(protegida);
    const std::string arquivo = (protegida / "sala.tvp").string();
    Salva("Sala", arquivo);
    const auto antigo = LeBytes(arquivo);
    ASSERT_EQ(antigo.size(), 448u);
    fs::permissions(protegida, fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    const std::string sonda = (protegida / "sonda").string();
    if (FILE* f = std::fopen(sonda.c_str(), "w")) {
        std::fclose(f);
        std::remove(sonda.c_str());
        GTEST_SKIP() << "running as a user who writes into read-only folders (root); "
                        "AFailedSaveLeavesTheOldFileAndSaysSo covers the failure";
    }
    c().edtFuro.SetValue(2);
    Salva("Sala", arquivo);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find(arquivo), std::string::npos);
    EXPECT_NE(platform.errors[0].find("permissão"), std::string::npos) << platform.errors[0];
    EXPECT_EQ(LeBytes(arquivo), antigo);
    EXPECT_TRUE(arquivos().Modificado());
}

// ---------------------------------------------------------------- opening

TEST_F(ArquivosFixture, OpenAsksForAnExistingTvpFileWhereTheLastFileIs) {
    Abre(pasta.Arquivo("x.tvp")); // refused: no such file
    Salva("Sala", pasta.Arquivo("sala.tvp"));
    f().bsAppMenu1.Item(0).Item(0).Click(); // cancelled
    ASSERT_EQ(platform.openDialogs.size(), 2u);
    EXPECT_EQ(platform.openDialogs[0].title, "Abrir arquivo");
    EXPECT_EQ(platform.openDialogs[0].filter, "Arquivos .TVP|*.tvp");
    EXPECT_EQ(platform.openDialogs[0].extension, "tvp");
    EXPECT_EQ(platform.openDialogs[0].initialPath, "");
    EXPECT_EQ(platform.openDialogs[1].initialPath, pasta.Caminho().string() + "/");
}

// The report and the automatic fit let the window handle its messages as
// they run; "Abrir" does not replace the design under them.
TEST_F(ArquivosFixture, OpenWaitsForALongCommandToEnd) {
    s().AjusteEmCurso = true;
    f().bsAppMenu1.Item(0).Item(0).Click();
    EXPECT_TRUE(platform.openDialogs.empty());
    s().AjusteEmCurso = false;
    f().bsAppMenu1.Item(0).Item(0).Click();
    EXPECT_EQ(platform.openDialogs.size(), 1u);
}

TEST_F(ArquivosFixture, AnOpenLoadsTheFileRestartsThePhysicsAndShowsTheSideView) {
    TProjeto p = Padrao();
    p.NomeProjeto = "Ginásio";
    p.QtdSubs = 0;
    p.QtdCaixas = 6;
    p.Furo = 5;
    p.AngulosCaixas = {2, 4, 6, 8, 10, 12, 0, 0, 0, 0, 0, 0};
    p.AlturaRigMm = 8000;
    p.CompAmb1 = 30;
    const std::string arquivo = Grava(p, "ginasio.tvp");
    f().bsRibbon1.SetActivePage(1);
    c().PageControlAmbiente.SetActiveIndex(2);
    f().bsRibbon1.Button(2).Click(); // the map shown
    ASSERT_TRUE(s().EscalaVisivel);

    Abre(arquivo);
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 0);
    EXPECT_EQ(c().PageControlAmbiente.ActiveIndex(), 0);
    EXPECT_TRUE(s().SimulacaoAtiva);
    EXPECT_EQ(s().QtdCaixas, 6);
    EXPECT_EQ(s().QtdSubs, 0);
    EXPECT_EQ(c().edtFuro.Value(), 5);
    EXPECT_EQ(s().AnguloCaixa[3], 6);
    EXPECT_EQ(c().sldAlturaRig.Value(), 8000);
    // The labels name the splays the file gave the boxes.
    EXPECT_EQ(form->obj.RotuloCaixa[3]->Text(), "caixa 3(6º)___");
    EXPECT_EQ(form->obj.RotuloCaixa[6]->Text(), "caixa 6(12º)___");
    EXPECT_EQ(f().ProjetoPadrao, p);
    EXPECT_EQ(f().CapturaProjeto(), p);
    EXPECT_EQ(arquivos().ArquivoAtual(), arquivo);
    EXPECT_FALSE(arquivos().Modificado());
    EXPECT_GT(Assenta(), 0);
}

TEST_F(ArquivosFixture, ALongerFileOpensFromItsFirst448Bytes) {
    TProjeto p = Padrao();
    p.QtdCaixas = 4;
    RegistroProjeto r{};
    GravaCampos(p, r);
    std::vector<std::uint8_t> bytes(r.begin(), r.end());
    bytes.resize(1000, 0xEE); // anything after the record
    const std::string arquivo = pasta.Arquivo("longo.tvp");
    EscreveBytes(arquivo, bytes);
    Abre(arquivo);
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(s().QtdCaixas, 4);
}

TEST_F(ArquivosFixture, ZoneThreeWithoutZoneTwoOpensWithBothOff) {
    TProjeto p = Padrao();
    p.Amb3Ativo = true;
    Abre(Grava(p, "zona3.tvp"));
    EXPECT_FALSE(c().gbAmbAtivo(2).Checked());
    EXPECT_FALSE(c().gbAmbAtivo(3).Checked());
    EXPECT_FALSE(c().gbAmbAtivo(3).CheckBoxVisible());
    EXPECT_FALSE(form->obj.LinhaPiso[3]->Visible());
}

// The raised zones are where the file put them, not pushed against the far
// wall as a user's switching them on would place them.
TEST_F(ArquivosFixture, RaisedZonesOpenWhereTheyWereSaved) {
    TProjeto p = Padrao();
    p.CompAmb1 = 30;
    p.Amb2Ativo = true;
    p.CompAmb2 = 7.25;
    p.DistAmb2 = 4.5;
    p.AltIniAmb2 = 2;
    p.AltFinAmb2 = 2.5;
    p.Amb3Ativo = true;
    p.CompAmb3 = 6;
    p.DistAmb3 = 12;
    p.AltIniAmb3 = 4;
    p.AltFinAmb3 = 5;
    Abre(Grava(p, "balcoes.tvp"));
    EXPECT_EQ(f().CapturaProjeto(), p);
    const LineObject& piso2 = *form->obj.LinhaPiso[2];
    EXPECT_TRUE(piso2.Visible());
    EXPECT_EQ(piso2.Start(), (IPoint{4500, 2000}));
    EXPECT_EQ(piso2.End(), (IPoint{11750, 2500}));
    const LineObject& ouvinte3 = *form->obj.LinhaOuvinte[3];
    EXPECT_EQ(ouvinte3.Start(), (IPoint{12000, 5200}));
    EXPECT_EQ(ouvinte3.End(), (IPoint{18000, 6200}));
    EXPECT_EQ(form->obj.LinhaPiso[1]->End().x, 30000);
}

TEST_F(ArquivosFixture, ValuesBeyondTheControlsOpenBroughtIntoRange) {
    TProjeto p = Padrao();
    p.CompAmb1 = 500;
    p.AlturaRigMm = 99'000;
    p.AngulosCaixas[1] = 40;
    p.AngulosCaixas[11] = 8; // box 12, which the record does not hang
    p.AlturaOuvinte = -3;
    p.AnguloTAVRO1 = 170;
    Abre(Grava(p, "fora.tvp"));
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(c().edtCompAmb(1).Value(), 65.0);
    EXPECT_EQ(s().AlturaRigMm, 15000);
    EXPECT_EQ(s().AnguloCaixa[2], 14);
    EXPECT_EQ(s().AnguloCaixa[12], 0);
    EXPECT_EQ(c().Angulo(12).Value(), 0);
    // Added later, box 12 hangs straight.
    c().edtSubs.SetValue(0);
    c().edtCaixas.SetValue(12);
    EXPECT_EQ(s().AnguloCaixa[12], 0);
    EXPECT_EQ(c().edtAlturaOuvinte.Value(), 0.0);
    EXPECT_EQ(c().Set(1).sldAngulo->Value(), 45);
}

// After the user turns to the plan view, the sets stand where the file put
// them, turned by its angles: as a user who placed them by hand sees them.
TEST_F(ArquivosFixture, OpenedSetAnglesStandAfterChangingToThePlanView) {
    TProjeto p = Padrao();
    p.QtdTAVRO = 2;
    p.LargIniAmb1 = 20;
    p.AnguloTAVRO1 = 20;
    p.PosicaoTAVRO1 = 3.5;
    p.AnguloTAVRO2 = -10;
    p.PosicaoTAVRO2 = 6.25;
    Abre(Grava(p, "conjuntos.tvp"));
    f().bsRibbon1.SetActivePage(1);

    HeadlessForm manual;
    MainForm& m = *manual.form;
    m.ctl.edtLargIniAmb1.SetValue(20);
    m.ctl.sldQtdTAVRO.SetValue(2);
    m.bsRibbon1.SetActivePage(1);
    m.ctl.Set(1).sldPosicao->SetValue(3500);
    m.ctl.Set(1).sldAngulo->SetValue(20);
    m.ctl.Set(2).sldPosicao->SetValue(6250);
    m.ctl.Set(2).sldAngulo->SetValue(-10);

    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const auto* aberto = FindPolygon(form->cd.cdDataModule2, "tavro_" + std::to_string(k));
        const auto* feito = FindPolygon(m.cd.cdDataModule2, "tavro_" + std::to_string(k));
        ASSERT_NE(aberto, nullptr);
        ASSERT_NE(feito, nullptr);
        EXPECT_EQ(aberto->Vertices(), feito->Vertices());
    }
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 20);
    EXPECT_EQ(s().AnguloAnteriorTAVRO2, -10);
    EXPECT_EQ(c().Set(2).edtPosicao->Text(), "6,25");
}

TEST_F(ArquivosFixture, AnOpenKeepsTheFilesPaddingForTheNextSave) {
    TProjeto p = Padrao();
    p.NomeProjeto = "Curto";
    RegistroProjeto r;
    r.fill(0x5A);
    GravaCampos(p, r);
    const std::string arquivo = pasta.Arquivo("velho.tvp");
    EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));
    Abre(arquivo);
    const std::string copia = pasta.Arquivo("copia.tvp");
    Salva("Curto", copia);
    EXPECT_EQ(LeBytes(copia), LeBytes(arquivo));
}

// Files that are not a design the window can hold: each is refused with its
// name and reason, and the window is left exactly as it was.
TEST_F(ArquivosFixture, ARefusedFileChangesNothing) {
    const auto base = BytesSalvos();
    ASSERT_EQ(base.size(), 448u);
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::uint8_t>&)> estraga;
        const char* motivo;
    };
    auto int32 = [](std::size_t o, std::int32_t v) {
        return [o, v](std::vector<std::uint8_t>& b) { std::memcpy(&b[o], &v, 4); };
    };
    auto int16 = [](std::size_t o, std::int16_t v) {
        return [o, v](std::vector<std::uint8_t>& b) { std::memcpy(&b[o], &v, 2); };
    };
    auto real = [](std::size_t o, double v) {
        return [o, v](std::vector<std::uint8_t>& b) { std::memcpy(&b[o], &v, 8); };
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Caso casos[] = {
        {"447 bytes", [](auto& b) { b.resize(447); }, "447 bytes"},
        {"vazio", [](auto& b) { b.clear(); }, "0 bytes"},
        {"zero caixas", int32(296, 0), "Caixas = "},
        {"treze caixas", int32(296, 13), "Caixas = "},
        {"caixas negativas", int32(296, -5), "Caixas = "},
        {"onze caixas com um sub", int32(296, 11), "Caixas = "},
        {"tres subs", int32(292, 3), "SBQ50 (Qtde.) = "},
        {"furo 0", int16(288, 0), "Furo = "},
        {"furo 8", int16(288, 8), "Furo = "},
        {"fixacao 2", int16(290, 2), "Fixação = "},
        {"fixacao -1", int16(290, -1), "Fixação = "},
        {"zero conjuntos", int16(408, 0), "Conjuntos (Qtde.) = "},
        {"tres conjuntos", int16(408, 3), "Conjuntos (Qtde.) = "},
        {"comprimento NaN", real(152, nan), "Ambiente 1: Comprimento total = "},
        {"ouvinte infinito", real(400, inf), "Altura do ouvinte = "},
        {"angulo -inf", real(304 + 8 * 5, -inf), "Caixa 6: Graus = "},
        {"posicao do conjunto NaN", real(440, -nan), "TAVRO 2: Posição = "},
        {"rig a 2000 km", int32(280, 2'000'000'000), "Posição do rig = "},
        {"rig a 100 m", int32(280, 100'000), "Posição do rig = "},
        {"rig 1 mm adiante", int32(280, -299), "Posição do rig = "},
    };

    // A design edited on the plan view, the physics running.
    c().edtFuro.SetValue(6);
    c().edtCompAmb(1).SetValue(22);
    c().edtCompAmb(1).UserExit();
    f().bsRibbon1.SetActivePage(1);
    c().Set(1).sldAngulo->SetValue(12);
    ASSERT_TRUE(s().SimulacaoAtiva);

    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<std::uint8_t> b = base;
        caso.estraga(b);
        const std::string arquivo = pasta.Arquivo("ruim" + std::to_string(n++) + ".tvp");
        EscreveBytes(arquivo, b);
        const Foto antes = Tira();
        platform.errors.clear();
        Abre(arquivo);
        EXPECT_TRUE(Tira() == antes);
        EXPECT_EQ(f().CapturaProjeto(), antes.naTela);
        ASSERT_EQ(platform.errors.size(), 1u);
        EXPECT_NE(platform.errors[0].find("\"" + arquivo + "\""), std::string::npos)
            << platform.errors[0];
        EXPECT_NE(platform.errors[0].find(caso.motivo), std::string::npos) << platform.errors[0];
    }
}

// A load that fails once it has put the file's design on screen: the design
// before must come back.
class CargaQueFalha : public CargaDoProjeto {
public:
    explicit CargaQueFalha(CargaDoProjeto& real) : real_(real) {}
    void Aplica(const TProjeto& projeto) override {
        real_.Aplica(projeto);
        if (falhas-- > 0) throw RangeError("falha no meio da carga");
    }
    void ProjetoAberto() override { real_.ProjetoAberto(); }
    RetratoDoDesenho Retrata() const override { return real_.Retrata(); }
    void Restaura(const RetratoDoDesenho& r) override { real_.Restaura(r); }
    int falhas = 1;

private:
    CargaDoProjeto& real_;
};

TEST_F(ArquivosFixture, AFailureHalfWayThroughTheLoadPutsTheDesignBack) {
    c().edtCaixas.SetValue(5);
    c().Angulo(2).SetValue(6);
    c().gbAmbAtivo(2).SetChecked(true);
    Assenta();
    f().bsRibbon1.SetActivePage(1);
    CargaQueFalha carga(f().cargaDoProjeto);
    Arquivos outro({platform, c(), s(), f().ProjetoPadrao, f().bsRibbon1, carga});
    outro.MarcaComoGravado();
    const TProjeto naTela = f().CapturaProjeto();
    const TProjeto padrao = f().ProjetoPadrao;

    TProjeto p = Padrao();
    p.QtdCaixas = 9;
    const std::string arquivo = Grava(p, "falha.tvp");
    EXPECT_FALSE(outro.AbreArquivo(arquivo));
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_NE(platform.errors[0].find(arquivo), std::string::npos);
    EXPECT_NE(platform.errors[0].find("falha no meio da carga"), std::string::npos);
    EXPECT_EQ(f().CapturaProjeto(), naTela);
    EXPECT_EQ(f().ProjetoPadrao, padrao);
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 1);
    EXPECT_EQ(s().QtdCaixas, 5);
    EXPECT_EQ(outro.ArquivoAtual(), "");
    EXPECT_FALSE(outro.Modificado());

    // The same file opens once the load goes through.
    EXPECT_TRUE(outro.AbreArquivo(arquivo));
    EXPECT_EQ(s().QtdCaixas, 9);
}

// save -> open in a new window -> save: the same bytes, for designs across
// every control's range, both mountings, all counts and raised zones anywhere.
TEST_F(ArquivosFixture, RandomDesignsRoundTripByteForByte) {
    RandomDesign aleatorio(16448);
    const char* nomes[] = {"Ginásio São João", "Teatro – palco 2º", "Auditório Ação", "Arena"};
    for (int i = 0; i < 24; ++i) {
        TProjeto original = aleatorio.Projeto();
        original.NomeProjeto = nomes[i % 4];
        SCOPED_TRACE(::testing::PrintToString(original));
        const std::string origem = Grava(original, "origem.tvp");
        const std::string primeiro = pasta.Arquivo("primeiro.tvp");
        const std::string segundo = pasta.Arquivo("segundo.tvp");

        HeadlessForm a;
        ASSERT_TRUE(a.form->arquivos.AbreArquivo(origem));
        EXPECT_EQ(a.form->CapturaProjeto(), original);
        a.Assenta();
        a.platform.answers.push_back(a.form->ProjetoPadrao.NomeProjeto);
        a.platform.saveAnswers.push_back(primeiro);
        ASSERT_TRUE(a.form->arquivos.Salva());

        HeadlessForm b;
        ASSERT_TRUE(b.form->arquivos.AbreArquivo(primeiro));
        b.Assenta();
        b.platform.answers.push_back(b.form->ProjetoPadrao.NomeProjeto);
        b.platform.saveAnswers.push_back(segundo);
        ASSERT_TRUE(b.form->arquivos.Salva());
        EXPECT_EQ(LeBytes(segundo), LeBytes(primeiro));
        EXPECT_EQ(b.form->estado.AnguloBumper, a.form->estado.AnguloBumper);
        EXPECT_TRUE(a.platform.errors.empty() && b.platform.errors.empty());
    }
}

// Zone 1 made narrower than where a set stands: the set comes onto the new
// stage edge when the width is entered, so the file saved next holds what
// the screen shows, opens in a new window as it was saved, and undo and redo
// bring it back the same.
TEST_F(ArquivosFixture, ASetPastANarrowedStageEdgeIsSavedWhereTheScreenHasIt) {
    struct Caso {
        const char* nome;
        int conjuntos;
        const char* largura;
        double p1, p2; // the positions the screen shows afterwards
    };
    const Caso casos[] = {
        // Set 1 centred at 5 m; 5 m of edge hold it up to 4,58 m. Set 2 is
        // not shown and keeps the 0 it started with.
        {"UmConjunto", 1, "5,00", 4.58, 0.0},
        {"DoisConjuntos", 2, "5", 2.08, 2.08},
        {"UmConjuntoQueCabe", 1, "9,8", 5.0, 0.0},
        {"MaisLarga", 2, "30", 2.5, 2.5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        HeadlessForm j;
        MainForm& m = *j.form;
        if (caso.conjuntos == 2) {
            m.bsRibbon1.SetActivePage(1);
            m.ctl.sldQtdTAVRO.UserSetValue(2);
            m.bsRibbon1.SetActivePage(0);
        }
        m.ctl.PageControlAmbiente.UserSelect(0);
        m.ctl.edtLargIniAmb1.UserSetText(caso.largura);
        m.ctl.edtLargIniAmb1.UserExit();
        j.Assenta();
        EXPECT_DOUBLE_EQ(m.ctl.Set(1).edtPosicao->Value(), caso.p1);
        EXPECT_DOUBLE_EQ(m.ctl.Set(2).edtPosicao->Value(), caso.p2);
        const TProjeto naTela = m.CapturaProjeto();

        const std::string arquivo = pasta.Arquivo(std::string(caso.nome) + ".tvp");
        j.platform.answers.push_back("Palco");
        j.platform.saveAnswers.push_back(arquivo);
        m.bsAppMenu1.Item(0).Item(1).Click();
        const TProjeto salvo = LeCampos(RegistroDosBytes(LeBytes(arquivo), arquivo));
        EXPECT_EQ(salvo, m.CapturaProjeto());
        EXPECT_EQ(salvo.PosicaoTAVRO1, caso.p1);

        HeadlessForm nova;
        nova.platform.openAnswers.push_back(arquivo);
        nova.form->bsAppMenu1.Item(0).Item(0).Click();
        nova.Assenta();
        EXPECT_EQ(nova.form->CapturaProjeto(), salvo);

        m.teclado.FormKeyDown(tecla::kZ, true, false);
        j.Assenta();
        m.teclado.FormKeyDown(tecla::kY, true, false);
        j.Assenta();
        EXPECT_EQ(m.CapturaProjeto(), salvo);
        EXPECT_EQ(m.historico.Estados().Passos(), caso.conjuntos == 2 ? 2 : 1);
        EXPECT_TRUE(j.platform.errors.empty() && nova.platform.errors.empty());
    }
}

// A record whose set positions lie between the sliders' millimetres (a file
// written elsewhere, or spoilt): the sets shown open on the millimetre the
// slider places them at, so what the screen shows, the report prints and a
// save writes are one design. A set that is not shown keeps what the record
// holds (it stands nowhere, and the report's distance between the sets reads it).
TEST_F(ArquivosFixture, ASetPositionBetweenMillimetresOpensOnTheSlidersMillimetre) {
    struct Caso {
        const char* nome;
        int conjuntos;
        double p1, p2;                 // in the record
        double naTela1, naTela2;       // on screen after the open
    };
    const Caso casos[] = {
        {"centro mais 0,13 mm", 1, 5.0001258850097656, 0.0, 5.0, 0.0},
        {"um conjunto", 1, 5.2217, 3.33333, 5.222, 3.33333},
        {"dois conjuntos", 2, 2.00031, 3.1416, 2.0, 3.142},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        HeadlessForm j;
        MainForm& m = *j.form;
        TProjeto p = Padrao();
        p.NomeProjeto = "Palco";
        p.QtdTAVRO = static_cast<int16_t>(caso.conjuntos);
        p.PosicaoTAVRO1 = caso.p1;
        p.PosicaoTAVRO2 = caso.p2;
        j.platform.openAnswers.push_back(Grava(p, "entre.tvp"));
        m.bsAppMenu1.Item(0).Item(0).Click();
        ASSERT_TRUE(j.platform.errors.empty()) << j.platform.errors.front();
        j.Assenta();

        const TProjeto naTela = m.CapturaProjeto();
        EXPECT_EQ(naTela.PosicaoTAVRO1, caso.naTela1);
        EXPECT_EQ(naTela.PosicaoTAVRO2, caso.naTela2);
        for (int k = 1; k <= caso.conjuntos; ++k)
            EXPECT_EQ(m.ctl.Set(k).edtPosicao->Value(), m.ctl.Set(k).sldPosicao->Value() / 1000.0);

        // "Gerar PDF": every page prints the positions on screen, and the
        // design is the same afterwards.
        const report::LinhasDados dados = report::MontaLinhasDados(m.CapturaProjeto());
        std::set<std::string> esperadas{dados[13], dados[16]};
        if (caso.conjuntos == 2) esperadas.insert(dados[19]); // set 2 is printed when shown
        j.platform.saveAnswers.push_back(pasta.Arquivo("entre.pdf"));
        m.bsAppMenu1.Item(1).Item(0).Click();
        ASSERT_EQ(j.platform.written.size(), 1u);
        std::set<std::string> impressas;
        for (const report::Page& pagina : j.platform.written[0].document.pages)
            for (const auto& t : report::test::All<report::cmd::FormattedText>(pagina))
                if (t.text.starts_with("Posicao:") || t.text.starts_with("Distância entre"))
                    impressas.insert(t.text);
        EXPECT_EQ(impressas, esperadas);
        EXPECT_EQ(m.CapturaProjeto(), naTela);

        // "Salvar" writes the design on screen, and it opens as it was saved.
        const std::string arquivo = pasta.Arquivo("salvo.tvp");
        j.platform.answers.push_back("Palco");
        j.platform.saveAnswers.push_back(arquivo);
        m.bsAppMenu1.Item(0).Item(1).Click();
        EXPECT_EQ(LeCampos(RegistroDosBytes(LeBytes(arquivo), arquivo)), naTela);
        HeadlessForm nova;
        ASSERT_TRUE(nova.form->arquivos.AbreArquivo(arquivo));
        EXPECT_EQ(nova.form->CapturaProjeto(), naTela);
        EXPECT_TRUE(j.platform.errors.empty() && nova.platform.errors.empty());
    }
}

// Wherever the window itself puts a set (a slider dragged, a position typed,
// a narrower stage edge pulling the set along), the file it saves opens to
// the same design and saves again byte for byte: the open's mending of set
// positions never touches the window's own.
TEST_F(ArquivosFixture, SetPositionsTheWindowWritesOpenAndSaveUnchanged) {
    std::mt19937 sorteio(2718);
    auto inteiro = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(sorteio); };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        HeadlessForm j;
        MainForm& m = *j.form;
        m.bsRibbon1.SetActivePage(1);
        if (i % 2 == 1) m.ctl.sldQtdTAVRO.UserSetValue(2);
        for (int k = 1; k <= 1 + i % 2; ++k) {
            SetControls& set = m.ctl.Set(k);
            switch ((i / 2 + k) % 3) {
            case 0:
                set.sldPosicao->SetValue(inteiro(set.sldPosicao->Min(), set.sldPosicao->Max()));
                set.sldPosicao->UserRelease();
                break;
            case 1:
                set.edtPosicao->UserSetText(std::to_string(inteiro(0, 9)) + "," +
                                            std::to_string(inteiro(0, 999)));
                set.edtPosicao->UserExit();
                break;
            default:
                set.sldPosicao->SetValue(set.sldPosicao->Max());
                set.sldPosicao->UserRelease();
                break;
            }
        }
        // Half of the designs then get a narrower stage edge, which pulls
        // the sets onto it.
        if (i % 4 >= 2) {
            m.bsRibbon1.SetActivePage(0);
            m.ctl.PageControlAmbiente.UserSelect(0);
            m.ctl.edtLargIniAmb1.UserSetText(std::to_string(inteiro(5, 8)) + "," +
                                             std::to_string(inteiro(0, 99)));
            m.ctl.edtLargIniAmb1.UserExit();
        }
        j.Assenta();
        const TProjeto naTela = m.CapturaProjeto();
        const std::string primeiro = pasta.Arquivo("primeiro.tvp");
        j.platform.answers.push_back("Palco");
        j.platform.saveAnswers.push_back(primeiro);
        ASSERT_TRUE(m.arquivos.Salva());

        HeadlessForm b;
        ASSERT_TRUE(b.form->arquivos.AbreArquivo(primeiro));
        b.Assenta();
        TProjeto esperado = naTela;
        esperado.NomeProjeto = "Palco";
        EXPECT_EQ(b.form->CapturaProjeto(), esperado);
        const std::string segundo = pasta.Arquivo("segundo.tvp");
        b.platform.answers.push_back("Palco");
        b.platform.saveAnswers.push_back(segundo);
        ASSERT_TRUE(b.form->arquivos.Salva());
        EXPECT_EQ(LeBytes(segundo), LeBytes(primeiro));
        EXPECT_TRUE(j.platform.errors.empty() && b.platform.errors.empty());
    }
}

// "Salvar" while a value is still being typed: the menu takes the focus only
// for a moment and does not leave the edit, so the value is entered first;
// the file holds what the screen shows with it entered.
TEST_F(ArquivosFixture, ASaveEntersTheValueBeingTypedFirst) {
    c().edtAlturaOuvinte.UserSetText("2,9");
    const std::string arquivo = pasta.Arquivo("ouvinte.tvp");
    Salva("Ouvinte", arquivo);
    EXPECT_EQ(c().edtAlturaOuvinte.Text(), "2,50");
    const TProjeto salvo = LeCampos(RegistroDosBytes(LeBytes(arquivo), arquivo));
    EXPECT_EQ(salvo.AlturaOuvinte, 2.5);
    EXPECT_EQ(salvo, f().CapturaProjeto());
    EXPECT_FALSE(arquivos().Modificado());
    EXPECT_EQ(f().historico.Estados().Passos(), 1);
}

// ---------------------------------------------------------------- closing

TEST_F(ArquivosFixture, ClosingAsksOnlyWhenTheDesignDiffersFromItsFile) {
    EXPECT_FALSE(arquivos().Modificado());
    EXPECT_TRUE(arquivos().ConfirmaAlteracoes());
    EXPECT_TRUE(platform.questions.empty());

    c().edtFuro.SetValue(5);
    EXPECT_TRUE(arquivos().Modificado());
    c().edtFuro.SetValue(3); // back as it was
    EXPECT_FALSE(arquivos().Modificado());

    c().edtFuro.SetValue(5);
    platform.saveChangesAnswer = SaveChangesAnswer::Cancel;
    EXPECT_FALSE(arquivos().ConfirmaAlteracoes());
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0], "Salvar as alterações do projeto?");

    platform.saveChangesAnswer = SaveChangesAnswer::Discard;
    EXPECT_TRUE(arquivos().ConfirmaAlteracoes());

    // Salvar, then the file dialog cancelled: the window stays.
    platform.saveChangesAnswer = SaveChangesAnswer::Save;
    platform.answers.push_back("Sala");
    EXPECT_FALSE(arquivos().ConfirmaAlteracoes());

    // Salvar and a failing save: the window stays.
    platform.answers.push_back("Sala");
    platform.saveAnswers.push_back(pasta.Arquivo("sumida/sala.tvp"));
    EXPECT_FALSE(arquivos().ConfirmaAlteracoes());
    EXPECT_EQ(platform.errors.size(), 1u);

    // Salvar and saved: the window may close, and nothing is left to ask.
    platform.answers.push_back("Sala");
    platform.saveAnswers.push_back(pasta.Arquivo("sala.tvp"));
    EXPECT_TRUE(arquivos().ConfirmaAlteracoes());
    EXPECT_TRUE(fs::exists(pasta.Arquivo("sala.tvp")));
    EXPECT_FALSE(arquivos().Modificado());
}

TEST_F(ArquivosFixture, AnOpenedFileIsTheDesignToCompareWith) {
    TProjeto p = Padrao();
    p.QtdCaixas = 3;
    Abre(Grava(p, "tres.tvp"));
    EXPECT_FALSE(arquivos().Modificado());
    c().Angulo(1).SetValue(2);
    EXPECT_TRUE(arquivos().Modificado());
    // A refused file leaves the comparison as it was.
    EscreveBytes(pasta.Arquivo("curto.tvp"), std::vector<std::uint8_t>(10, 0));
    Abre(pasta.Arquivo("curto.tvp"));
    EXPECT_TRUE(arquivos().Modificado());
    EXPECT_EQ(arquivos().lblArquivo.Caption(), "tres.tvp");
}

} // namespace
} // namespace tavro::test
