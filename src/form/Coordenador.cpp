#include "form/Coordenador.h"

#include "form/MainForm.h"

namespace tavro {

// A handler that lets the window's messages in (a page change, a tick) can
// find the window's close among them and return to a destroyed form; the
// events its part reports afterwards, and any input still queued behind the
// close, run nothing.
bool Coordenador::Encerrado() const {
    return f_.Encerrado();
}

// ------------------------------------------------------------------ events

void Coordenador::DesenhoVaiMudar() {
    if (Encerrado()) return;
    f_.MapaDesatualizado();
}

void Coordenador::CaixaGirou() {
    if (Encerrado()) return;
    // A design being loaded hangs its rig once, when the whole record is in.
    if (!f_.estado.Carregando) f_.physics.ResetBumper();
}

void Coordenador::RigGirou() {
    if (Encerrado()) return;
    LinhasDoRig();
}

void Coordenador::AberturaMudou(bool girou) {
    if (Encerrado()) return;
    // A wider or narrower splay can bring a box down to the floor.
    if (girou) MantemFolga();
    LinhasDoRig();
    f_.cd.cdDrawbox1.Repaint();
}

void Coordenador::ContagemVaiMudar() {
    if (Encerrado()) return;
    f_.MapaDesatualizado();
    // The running scene is of the old rig; it is abandoned without a result.
    f_.physics.Abandona();
}

void Coordenador::CaixasMudaram() {
    if (Encerrado()) return;
    ContagemMudou(true);
}

void Coordenador::SubsMudaram() {
    if (Encerrado()) return;
    ContagemMudou(false);
}

void Coordenador::ContagemMudou(bool caixas) {
    // Another box or subwoofer can reach lower than the floor allows.
    MantemFolga();
    if (caixas) f_.lines.AtualizaEntradasDosMenus();
    f_.physics.ResetBumper();
    f_.cd.cdDrawbox1.Repaint();
}

void Coordenador::FuroMudou() {
    if (Encerrado()) return;
    f_.MapaDesatualizado();
    f_.physics.ResetBumper();
}

void Coordenador::AlturaConfirmada() {
    if (Encerrado()) return;
    AlturaMudou();
    f_.zoom.ZoomAuto();
}

void Coordenador::AlturaEditada() {
    if (Encerrado()) return;
    f_.venue.AtualizaCotas();
}

void Coordenador::FixacaoMudou() {
    if (Encerrado()) return;
    f_.Reinicia(false);
}

void Coordenador::ReinicioPedido() {
    if (Encerrado()) return;
    f_.Reinicia(true);
}

void Coordenador::RigAssentou() {
    if (Encerrado()) return;
    f_.placement.GiraBumper(-f_.estado.AnguloBumper);
    // The fit hangs the rig from hole after hole; it keeps the floor clear
    // once, for the hole it chooses.
    if (!f_.ajuste.Ajustando() && MantemFolga()) f_.historico.AlturaElevadaAoAssentar();
    f_.venue.AtualizaCotas();
    // A map on screen shows the design at rest: one kept through the edit,
    // or asked for while the rig swung, is drawn for the rig as it now hangs.
    f_.RedesenhaMapaAoAssentar();
}

void Coordenador::PilhaNoLugar() {
    if (Encerrado()) return;
    LinhasDoRig();
    f_.venue.AtualizaCotas();
}

void Coordenador::RigReconstruido() {
    if (Encerrado()) return;
    LinhasDoRig();
    f_.zoom.ZoomAuto();
}

void Coordenador::ZonaMudou() {
    if (Encerrado()) return;
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.zoom.ZoomAuto();
}

void Coordenador::ComprimentoMudou() {
    if (Encerrado()) return;
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
}

void Coordenador::ComprimentoConfirmado() {
    if (Encerrado()) return;
    f_.zoom.ZoomAuto();
}

void Coordenador::LegendasAlternadas() {
    if (Encerrado()) return;
    f_.venue.AtualizaCotas();
}

void Coordenador::PaginaVaiMudar(bool comEntrada) {
    if (Encerrado()) return;
    // The map goes from the page still in front, before the plan view is
    // cleared under it.
    f_.ApagaMapa();
    if (comEntrada) {
        f_.platform.ProcessMessages();
        // The user may have closed the window meanwhile: the form is gone,
        // and the plan view is not built into it.
        if (Encerrado()) return;
        // Keys typed among them into a field of the page about to go are
        // entered now, brought into the field's range, as leaving the field
        // would: the plan view is built from values, never from half-typed
        // text ("100000" for a width of at most 50 m).
        f_.ConfirmaEdicaoEmUso();
        if (Encerrado()) return;
        // A click on the map's button that waited in the queue has just drawn
        // a map on the page still in front, which is about to go: nothing
        // would take that map off again, and the next map there would lie on
        // top of it.
        f_.ApagaMapa();
    }
    // Built after the pending messages, not before: a file dropped earlier
    // may just have been opened among them, and the plan view about to come
    // to the front must show that design, not the one it replaced.
    f_.platform.SaveCursorPos();
    f_.vistaSuperior.AtualizaVistaSuperior();
    f_.platform.RestoreCursorPos();
}

void Coordenador::PaginaMudou() {
    if (Encerrado()) return;
    f_.zoom.ZoomAuto();
}

void Coordenador::CanvasRedimensionado() {
    if (Encerrado()) return;
    f_.ApagaMapa();
    f_.zoom.ZoomAuto();
}

void Coordenador::ConjuntosMudaram() {
    if (Encerrado()) return;
    const bool comMapa = f_.estado.EscalaVisivel;
    PaginaVaiMudar(f_.appearance.RecebeEntrada());
    if (Encerrado()) return;
    if (comMapa) f_.RedesenhaMapaDepois();
    f_.cd.cdDrawbox2.Repaint();
    f_.zoom.ZoomAuto();
}

void Coordenador::VistaSuperiorReconstruida() {
    if (Encerrado()) return;
    f_.zoom.ZoomAuto();
}

// ------------------------------------------------------- shared chain steps

bool Coordenador::MantemFolga() {
    if (!f_.placement.MantemFolgaDoPiso()) return false;
    AlturaMudou();
    return true;
}

void Coordenador::AlturaMudou() {
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.venue.AtualizaCotas();
}

void Coordenador::LinhasDoRig() {
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
    f_.lines.AtualizaLinhasDirectividadeAtual(0);
}

// -------------------------------------------------------------- operations

void Coordenador::ApagaMapa() {
    DesenhoVaiMudar();
}

void Coordenador::ZoomAuto() {
    f_.zoom.ZoomAuto();
}

void Coordenador::ReiniciaFisica() {
    f_.physics.ResetBumper();
}

void Coordenador::ParaFisica() {
    f_.physics.Abandona();
}

bool Coordenador::FisicaRodando() {
    return f_.physics.PodeAvancar();
}

void Coordenador::MantemFolgaDoPiso() {
    MantemFolga();
}

RetratoDoDesenho Coordenador::Retrata() {
    return f_.Retrata();
}

void Coordenador::Restaura(const RetratoDoDesenho& retrato) {
    f_.Restaura(retrato);
}

void Coordenador::GiraCaixa(int k, double graus) {
    f_.placement.GiraCaixa(k, graus);
}

void Coordenador::GiraBumper(double graus) {
    f_.placement.GiraBumper(graus);
}

void Coordenador::AtualizaLinhasSugeridas() {
    f_.lines.AtualizaLinhasDirectividadeSugerida(0);
}

void Coordenador::AtualizaLinhaAtual(int caixa) {
    f_.lines.AtualizaLinhasDirectividadeAtual(caixa);
}

void Coordenador::MarcaTodasLinhasAtuais() {
    f_.lines.MarcaTodas(CoverageLines::Tipo::Atual, true);
}

void Coordenador::MarcaTodasLinhasSugeridas() {
    f_.lines.MarcaTodas(CoverageLines::Tipo::Sugerida, true);
}

void Coordenador::AlternaLinhasAtuais() {
    f_.lines.AlternaTipo(CoverageLines::Tipo::Atual);
}

void Coordenador::AlternaLinhasSugeridas() {
    f_.lines.AlternaTipo(CoverageLines::Tipo::Sugerida);
}

} // namespace tavro
