/*
 * Runs the prediction map's computation off the window's thread and hands finished passes back
 * through a mailbox guarded by a mutex. The worker's callback stores the newest pass with its
 * request number, then calls the notice outside the lock. Retira, on the window's side, takes a
 * pass only when that number matches the latest request from Inicia. Cancela zeroes the request
 * number so late passes are dropped.
 */
#include "venue/MapaPrevisao.h"

#include "shell/NumberFormat.h"

#include <algorithm>
#include <utility>

namespace tavro {

MapaPrevisao::MapaPrevisao() {
    // The callback captures its own copy of the shared mailbox pointer, not this.
    auto caixa = caixa_;
    calculo_ = std::make_unique<CalculoDoMapa>(
        [caixa](std::uint64_t pedido, GradePrevisao grade, bool final) {
            std::function<void()> aviso;
            {
                const std::lock_guard<std::mutex> l(caixa->guarda);
                // Only the newest pass is ever wanted: an older one still
                // waiting is replaced.
                caixa->pedido = pedido;
                caixa->grade = std::move(grade);
                caixa->final = final;
                // The notice is called after the lock is released, so a notice that reaches
                // SetAviso or Retira cannot block on this non-recursive mutex.
                aviso = caixa->aviso;
            }
            if (aviso) aviso();
        });
}

MapaPrevisao::~MapaPrevisao() {
    // The worker must be gone before the mailbox's window is.
    calculo_.reset();
}

CondicoesDoAr MapaPrevisao::Ar() const {
    // While a figure is being typed it may lie outside the field's range.
    CondicoesDoAr ar;
    // For example, 70 typed into the temperature field is read as 50.
    ar.temperaturaC = std::clamp(edtTemperatura.Value(), edtTemperatura.Min(), edtTemperatura.Max());
    ar.umidadePercent = std::clamp(edtUmidade.Value(), edtUmidade.Min(), edtUmidade.Max());
    return ar;
}

void MapaPrevisao::SetAviso(std::function<void()> aviso) {
    const std::lock_guard<std::mutex> l(caixa_->guarda);
    caixa_->aviso = std::move(aviso);
}

void MapaPrevisao::Inicia(std::shared_ptr<const Previsao> previsao, std::vector<IPoint> contorno) {
    // Clears any waiting grid and zeroes ultimo_, so nothing from the previous request reaches
    // Retira.
    Cancela();
    previsao_ = previsao;
    final_ = false;
    CalculoDoMapa::Pedido p;
    p.previsao = std::move(previsao);
    p.contorno = std::move(contorno);
    p.banda = banda_;
    // Retira compares each delivered pass's number with this one.
    ultimo_ = calculo_->Inicia(std::move(p));
}

void MapaPrevisao::Cancela() {
    calculo_->Cancela();
    const std::lock_guard<std::mutex> l(caixa_->guarda);
    caixa_->grade.reset();
    // Nothing delivered from now on belongs to a request still wanted.
    ultimo_ = 0;
}

void MapaPrevisao::Espera() {
    calculo_->Espera();
}

bool MapaPrevisao::EmCurso() const {
    return calculo_->EmCurso();
}

std::optional<GradePrevisao> MapaPrevisao::Retira() {
    const std::lock_guard<std::mutex> l(caixa_->guarda);
    // A pass from an older request stays in the mailbox until the next delivery overwrites it, but
    // it is never returned.
    if (!caixa_->grade || ultimo_ == 0 || caixa_->pedido != ultimo_) return std::nullopt;
    final_ = caixa_->final;
    return std::exchange(caixa_->grade, std::nullopt);
}

std::string NotaPrevisao(const CondicoesDoAr& ar, Banda banda) {
    return "Previsão: caixas como pistões em fase, 128 dB a 1 m, absorção do ar a " +
           FormatGeneral(ar.temperaturaC) + " °C e " + FormatGeneral(ar.umidadePercent) +
           " %, sem reflexões. Subwoofers fora do cálculo. Banda: " +
           std::string(RotuloDaBanda(banda)) + ".";
}

std::string TextoNivelPrevisto(Banda banda, double nivelDb) {
    return "Previsão " + std::string(RotuloDaBanda(banda)) + ": " + FormatFixed(nivelDb, 1) + " dB";
}

} // namespace tavro
