// The project file: the record's bytes both ways, and the two commands as a
// user meets them: "Abrir" of a 12-box design with both raised zones and two
// sets (read, check, load into the controls, side view rebuilt, physics
// restarted), and "Salvar" of it (capture, bytes, temporary file flushed to
// disk and renamed). Target: an open or a save well under 100 ms, the time
// a user would notice.

#include "documents/ProjectFile.h"
#include "form/MainForm.h"
#include "support/HeadlessForm.h"
#include "support/PastaTemporaria.h"

#include <benchmark/benchmark.h>

namespace {

using tavro::MainForm;
using tavro::TProjeto;
using Janela = tavro::test::HeadlessForm;

TProjeto Projeto() {
    TProjeto p;
    tavro::DesignState e;
    tavro::PreenchePadrao(p, tavro::kFixacaoFlown, e);
    p.NomeProjeto = "Ginásio São João";
    p.CompAmb1 = 40;
    p.Amb2Ativo = p.Amb3Ativo = true;
    p.CompAmb2 = 8;
    p.DistAmb2 = 20;
    p.CompAmb3 = 6;
    p.DistAmb3 = 30;
    p.QtdSubs = 0;
    p.QtdCaixas = 12;
    for (int k = 0; k < 12; ++k) p.AngulosCaixas[k] = k == 0 ? 2 : 2 * (k % 7);
    p.QtdTAVRO = 2;
    p.LargIniAmb1 = 20;
    p.PosicaoTAVRO1 = 3;
    p.PosicaoTAVRO2 = 6;
    return p;
}

void BM_RegistroIdaEVolta(benchmark::State& state) {
    const TProjeto p = Projeto();
    tavro::RegistroProjeto r{};
    for (auto _ : state) {
        tavro::GravaCampos(p, r);
        benchmark::DoNotOptimize(tavro::LeCampos(r));
    }
}

void BM_AbreProjeto(benchmark::State& state) {
    tavro::test::PastaTemporaria pasta;
    tavro::RegistroProjeto r{};
    tavro::GravaCampos(Projeto(), r);
    const std::string arquivo = pasta.Arquivo("ginasio.tvp");
    tavro::test::EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));
    Janela j;
    for (auto _ : state) {
        if (!j.form->arquivos.AbreArquivo(arquivo)) state.SkipWithError("recusado");
    }
}

void BM_SalvaProjeto(benchmark::State& state) {
    tavro::test::PastaTemporaria pasta;
    Janela j;
    MainForm& f = *j.form;
    f.Aplica(Projeto(), tavro::MotivoAplicacao::Abertura);
    const std::string arquivo = pasta.Arquivo("ginasio.tvp");
    for (auto _ : state) {
        j.platform.answers.push_back(f.ProjetoPadrao.NomeProjeto);
        j.platform.saveAnswers.push_back(arquivo);
        if (!f.arquivos.Salva()) state.SkipWithError("não salvou");
    }
}

} // namespace

BENCHMARK(BM_RegistroIdaEVolta);
BENCHMARK(BM_AbreProjeto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaProjeto)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
