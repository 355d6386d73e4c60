#pragma once
// The prediction map's own state beside the sound-pressure map: the band it
// is read in, the air it travels through (two window settings; a project
// file does not carry them) and the computation that runs away from the
// window's thread. A finished pass is left in a mailbox and the window is
// told (`SetAviso`); it takes the grid on its own thread (MapaSpl's
// RecebePrevisao), so the canvas never waits for the arithmetic.

#include "acoustics/AbsorcaoDoAr.h"
#include "acoustics/Banda.h"
#include "acoustics/CalculoDoMapa.h"
#include "shell/Controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tavro {

class MapaPrevisao {
public:
    MapaPrevisao();
    ~MapaPrevisao();
    MapaPrevisao(const MapaPrevisao&) = delete;
    MapaPrevisao& operator=(const MapaPrevisao&) = delete;

    /// What the air fields take, and what they start with.
    static constexpr double kTemperaturaMin = -20.0, kTemperaturaMax = 50.0;
    static constexpr double kTemperaturaPadrao = 20.0;
    static constexpr double kUmidadeMin = 0.0, kUmidadeMax = 100.0;
    static constexpr double kUmidadePadrao = 50.0;

    /// Air temperature, °C, and relative humidity, %, of the venue.
    NumericEdit edtTemperatura{"edtTemperatura", kTemperaturaMin, kTemperaturaMax,
                               kTemperaturaPadrao, 1, 5};
    NumericEdit edtUmidade{"edtUmidade", kUmidadeMin, kUmidadeMax, kUmidadePadrao, 0, 3};

    /// The air the fields describe, at the standard pressure.
    CondicoesDoAr Ar() const;

    Banda BandaEscolhida() const { return banda_; }
    void SetBanda(Banda b) { banda_ = b; }

    /// Called on the computing thread whenever a pass is waiting; must be
    /// safe to call from there (the window posts a message to itself).
    void SetAviso(std::function<void()> aviso);

    /// Stops the running computation and starts one over `contorno` with
    /// `previsao` in the chosen band, the coarse pass first.
    void Inicia(std::shared_ptr<const Previsao> previsao, std::vector<IPoint> contorno);
    /// Stops the running computation; a pass already in the mailbox is
    /// thrown away.
    void Cancela();
    /// Waits until the running computation has delivered its last pass.
    void Espera();
    bool EmCurso() const;

    /// The latest pass of the latest request, once; nothing when none waits.
    std::optional<GradePrevisao> Retira();
    /// Whether the grid last taken was the fine one.
    bool Final() const { return final_; }

    /// The prediction of the latest request (the response at a seat reads it).
    const std::shared_ptr<const Previsao>& PrevisaoAtual() const { return previsao_; }

private:
    struct Caixa {
        std::mutex guarda;
        std::uint64_t pedido = 0;
        std::optional<GradePrevisao> grade;
        bool final = false;
        std::function<void()> aviso;
    };

    Banda banda_ = Banda::Oitava1k;
    std::shared_ptr<Caixa> caixa_ = std::make_shared<Caixa>();
    std::unique_ptr<CalculoDoMapa> calculo_;
    std::uint64_t ultimo_ = 0;
    bool final_ = false;
    std::shared_ptr<const Previsao> previsao_;
};

/// What the prediction map assumes, as the note under its bar says it, with
/// the temperature and humidity of `ar` and the band read.
std::string NotaPrevisao(const CondicoesDoAr& ar, Banda banda);

/// The predicted level under the pointer as the status line shows it:
/// "Previsão 1k: 97,3 dB".
std::string TextoNivelPrevisto(Banda banda, double nivelDb);

} // namespace tavro
