/*
 * Passes each window-loading step straight on to f_ or to its members coordenador, physics, venue
 * and historico, with no logic of its own.
 */
#include "shell/CargaDaJanela.h"

#include "shell/UMain.h"

namespace tavro {

void CargaDaJanela::ApagaMapa() {
    f_.ApagaMapa();
}

void CargaDaJanela::ParaFisica() {
    f_.coordenador.ParaFisica();
}

void CargaDaJanela::ResetRig() {
    f_.ResetRig();
}

void CargaDaJanela::ResetBumper() {
    f_.physics.ResetBumper();
}

void CargaDaJanela::PosicionaZonas() {
    f_.venue.PosicionaZonas();
}

void CargaDaJanela::ProjetoAberto() {
    f_.historico.Inicia();
}

} // namespace tavro
