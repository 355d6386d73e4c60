#pragma once
// Variables and flags of the main window that say what is drawn or running.
// The controls hold the design itself; these hold what has been applied.

#include "geometry/Point.h"

#include <array>
#include <cstdint>

namespace tavro {

struct DesignState {
    /// AnguloCaixa[k], k = 1..12: splay in degrees applied to box k in the side view.
    std::array<int, 13> AnguloCaixa{};
    int QtdCaixas = 0;      ///< boxes currently drawn
    int QtdSubs = 0;        ///< subwoofers currently drawn
    int AlturaRigMm = 0;    ///< trim height applied to the drawing
    int PosicaoXRigMm = 0;  ///< rig x reference
    double AnguloBumperAplicado = 0; ///< degrees, counter-clockwise, applied to the drawing
    double AnguloBumper = 0;         ///< degrees, clockwise, from the physics
    /// The plan-view sets' angles when they were last placed; kCentraConjunto
    /// marks a set to be centred on the stage edge at the next build.
    static constexpr double kCentraConjunto = -90;
    double AnguloAnteriorTAVRO1 = kCentraConjunto;
    double AnguloAnteriorTAVRO2 = kCentraConjunto;
    /// Both sets are centred again when the plan view is next built.
    void CentraConjuntos() { AnguloAnteriorTAVRO1 = AnguloAnteriorTAVRO2 = kCentraConjunto; }
    /// CentroConjunto[k] and GiroConjunto[k], k = 1, 2: where set k's symbol
    /// is drawn on the plan view, its centre (mm) and the turn it carries
    /// (degrees counter-clockwise). The plan view places and turns a symbol
    /// only when it is built or a set is edited: after a design comes in
    /// behind the side view these still say where the symbol of the one
    /// before stands, until the next build.
    std::array<IPoint, 3> CentroConjunto{};
    std::array<double, 3> GiroConjunto{};

    bool Carregando = false;     ///< the program itself fills controls
    bool CriandoRig = false;     ///< the side view is being built
    bool SimulacaoAtiva = false; ///< the physics runs and has not settled
    bool AjusteEmCurso = false;  ///< the automatic fit runs

    // View switches of the ribbon and the venue editing flag.
    bool LegendasVisiveis = false;
    bool EscalaVisivel = false;
    bool SugeridaOculta = false;
    bool AtualOculta = false;
    bool CoberturaOculta = false;
    bool AlterandoAmb1 = false;

    // Bit k-1 set: the lines of box k of that kind are shown.
    uint16_t MascaraSugerida = 0xFFFF;
    uint16_t MascaraAtual = 0xFFFF;
    uint16_t MascaraCobertura = 0xFFFF;
    uint16_t MascaraSugeridaSalva = 0xFFFF;
    uint16_t MascaraAtualSalva = 0xFFFF;
    uint16_t MascaraCoberturaSalva = 0xFFFF;
};

} // namespace tavro
