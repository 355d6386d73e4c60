#pragma once
// A started main form driven the way a user edits the venue: typing into an
// edit and leaving it, dragging a slider and letting go, ticking a zone's
// check box. Reads back the zone lines as drawn.

#include "support/FormFixture.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace tavro {

namespace test {

/// One zone's floor and listener lines as the canvas holds them.
struct DesenhoZona {
    IPoint pisoIni, pisoFim, ouvinteIni, ouvinteFim;
    bool pisoVisivel = false, ouvinteVisivel = false;
    friend bool operator==(const DesenhoZona&, const DesenhoZona&) = default;
};

inline void PrintTo(const DesenhoZona& z, std::ostream* os) {
    *os << "piso (" << z.pisoIni.x << ", " << z.pisoIni.y << ")-(" << z.pisoFim.x << ", "
        << z.pisoFim.y << ")" << (z.pisoVisivel ? "" : " hidden") << ", ouvinte (" << z.ouvinteIni.x
        << ", " << z.ouvinteIni.y << ")-(" << z.ouvinteFim.x << ", " << z.ouvinteFim.y << ")"
        << (z.ouvinteVisivel ? "" : " hidden");
}

class VenueFixture : public FormFixture {
protected:
    /// Types into an edit and leaves it.
    static void Digita(NumericEdit& e, const std::string& texto) {
        e.UserSetText(texto);
        e.UserExit();
    }
    /// Drags a slider to a value and lets go.
    static void Arrasta(Slider& s, int valor) {
        s.SetValue(valor);
        s.UserRelease();
    }
    /// Ticks or clears a zone's check box.
    void Ativa(int k, bool ativo = true) { c().gbAmbAtivo(k).SetChecked(ativo); }

    LineObject& Piso(int k) { return *form->obj.LinhaPiso.at(k); }
    LineObject& Ouvinte(int k) { return *form->obj.LinhaOuvinte.at(k); }

    DesenhoZona Zona(int k) {
        const LineObject& p = Piso(k);
        const LineObject& o = Ouvinte(k);
        return {p.Start(), p.End(), o.Start(), o.End(), p.Visible(), o.Visible()};
    }
    std::array<DesenhoZona, 3> Zonas() { return {Zona(1), Zona(2), Zona(3)}; }

    /// x of the right-hand anchor that the last view fit placed past the venue.
    int AncoraDireitaX() { return Poligono("singlepoint_3")->ReferenceX(); }

    /// Distance of p from the line through a and b, in millimetres.
    static double DistanciaDaReta(IPoint p, IPoint a, IPoint b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
    }

    /// Where the suggested line of box k ends.
    IPoint AlvoSugerido(int k) { return form->obj.LinhaSugerida.at(k)->End(); }
};

} // namespace test
} // namespace tavro
