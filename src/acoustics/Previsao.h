#pragma once
// Prediction of the direct sound of the array by frequency, in the side
// view's vertical plane. Each box's front is a line piston across its axis,
// driven uniformly and in phase with the others, giving 128 dB SPL at 1 m
// on its axis in the far field at every frequency. The boxes' pressures add
// as complex numbers, each with the phase of its own path, spreading as 1/r
// and losing what the air absorbs. There are no reflections; the subwoofers
// are not sources.
//
// How a piston is modelled. A piston of height h far enough away radiates
// as a point at its centre with the directivity sin(x)/x,
// x = (k h / 2) sin(theta): the closed form of the uniformly driven line.
// Nearer, the piston is cut into M equal slices, each such a point, adding
// with their own paths: M is the smallest power of two (at most 16) that
// puts the listener beyond 8 (h / M)^2 / lambda from each slice, where the
// phase across a slice spreads by less than pi/32. This is the numerical
// integral of the face with as few points as the listener's distance
// allows: one element per box over most of a venue, so a map costs one
// sine, one sine-cosine pair and one exponential per box, cell and tone.
// Measured against a fine integration of the face (8000 points), within
// 20 dB of the level on the axis at that distance, 250 Hz - 16 kHz, 0-80
// degrees: at most 0.11 dB from 1 m out and 0.34 dB from 0.25 m. The usual
// Fraunhofer distance 2 h^2 / lambda (pi/8) is not enough near the nulls:
// 1 dB off at 1-2 m; one element per box without slices, 7 dB off there.
// Behind the plane of its front a box is heard only by what bends round
// its cabinet: the field its face sends along its own plane (the line
// piston at 90 degrees, sin(x)/x with x = k h / 2, what a face in a baffle
// gives at grazing incidence), falling further the more it has to turn.
// Of that grazing field a share |sin(x)/x| goes on round undiminished, as
// all of it does when the face is small against the wavelength and a box
// radiates the same all round; the rest bends with the Fresnel-Kirchhoff
// inclination factor (1 + cos chi) / 2, chi = theta - 90 degrees the angle
// it turns past the plane. So behind the plane a tone's amplitude is
//   D(theta) = (sin x / x) [1 - (1 - |sin x / x|) (1 - sin theta) / 2],
// equal to the front's at the plane with the same slope (none), falling
// steadily to (sin x / x)(1 + |sin x / x|) / 2 straight behind: the full
// level at low frequencies, 6 dB under the grazing level at high ones.
// Near the box each slice behind is heard from where the plane's point at
// the same distance from the centre hears it, so the near field meets the
// front's at the plane too.
//
// Coordinates are the side view's: millimetres, x along the venue, y up.

#include "acoustics/AbsorcaoDoAr.h"
#include "acoustics/Banda.h"
#include "acoustics/MalhaDeCelulas.h"
#include "geometry/Point.h"

#include <array>
#include <complex>
#include <span>
#include <stop_token>
#include <vector>

namespace tavro {

/// Height of a box's front, the piston, mm.
inline constexpr double kAlturaPistaoMm = 213.0;
/// Far-field level of one box on its axis referred to 1 m, dB SPL, at every
/// frequency.
inline constexpr double kNivelPistaoDb = 128.0;
/// A piston is never cut into more slices than this.
inline constexpr int kMaximoDeFatias = 16;
/// How far from the first box the float path is trusted for a point list,
/// metres. Further out float's distances (a few millionths of a metre at
/// 100 m) move the highest tones' phases by tenths of a degree, which
/// where a long array's boxes nearly cancel shows as tenths of a dB.
inline constexpr double kAlcanceVetorialM = 100.0;
/// Below this level, dB SPL, a band's power is near what float holds
/// (about 1e-38 of a box at 1 m) and may have been lost.
inline constexpr double kPisoVetorialDb = -150.0;

/// One box as a source: the centre of its front, the direction of its axis
/// (out of the front; made a unit vector by the prediction) and the front's
/// height. Side-view millimetres.
struct Pistao {
    double x = 0.0;
    double y = 0.0;
    double eixoX = 1.0;
    double eixoY = 0.0;
    double alturaMm = kAlturaPistaoMm;
};

/// The level in every band at one point, indexed by Banda, dB.
using NiveisPorBanda = std::array<double, kBandas>;

/// The third-octave response at one point.
struct RespostaEmTercos {
    /// Nominal band centres, 63 Hz ... 16 kHz.
    std::array<double, kTercosDeOitava> frequenciasHz{};
    std::array<double, kTercosDeOitava> niveisDb{};
};

class Previsao {
public:
    /// The prediction of the boxes `fontes` in air `ar`; `comAbsorcao` false
    /// leaves the air's absorption out (spreading and interference only).
    explicit Previsao(std::vector<Pistao> fontes, const CondicoesDoAr& ar = {},
                      bool comAbsorcao = true);

    /// The same air heard from other boxes. The tones and the air's
    /// absorption at each are taken over rather than worked out again, which
    /// is most of the cost of a prediction heard at a few dozen seats: what
    /// weighs many designs in one venue builds its predictions this way.
    Previsao ComFontes(std::vector<Pistao> fontes) const;

    const std::vector<Pistao>& Fontes() const { return fontes_; }
    const CondicoesDoAr& Ar() const { return ar_; }
    bool ComAbsorcao() const { return comAbsorcao_; }
    /// Speed of sound in this air, m/s.
    double Velocidade() const { return c_; }

    /// Sound pressure of a tone at (x, y), complex, in units where one box
    /// on its axis gives 1 at 1 m in the far field (without absorption).
    std::complex<double> Pressao(double frequenciaHz, double x, double y) const;
    /// The level of a tone at (x, y), dB SPL; minus infinity without boxes.
    double NivelNaFrequencia(double frequenciaHz, double x, double y) const;

    /// The level in band `b` at (x, y), dB SPL. An octave band is the power
    /// average of its tones. The broadband levels play pink noise whose
    /// octave bands 125 Hz - 8 kHz carry equal shares and add up to 128 dB
    /// at 1 m on a box's axis, so that one box reads what the estimated
    /// level map gives it; the (A) one weights each band at its centre.
    double Nivel(Banda b, double x, double y) const;
    /// Every band at (x, y), as Nivel gives them.
    NiveisPorBanda Niveis(double x, double y) const;
    /// The third-octave response 63 Hz - 16 kHz at (x, y), each band the
    /// power average of its tones.
    RespostaEmTercos Resposta(double x, double y) const;

    /// Band `b` at every point of `pontos` into `saida` (the same size), dB,
    /// on `threads` threads (0: one per core), by the vectorised float
    /// path that maps use; agrees with Nivel to a few hundredths of a dB.
    void NiveisNosPontos(Banda b, std::span<const RPoint> pontos, std::span<float> saida,
                         int threads = 1) const;
    /// Every band at every point of `pontos`, as Niveis gives them, by the
    /// same float path, on `threads` threads (0: one per core): the octave
    /// bands' tones are summed once per point for all the bands. The faces
    /// are cut into the slices Niveis cuts them into for each point alone,
    /// so the two agree to a few hundredths of a dB; a point that float cannot
    /// carry (further than kAlcanceVetorialM from the first box, or a band
    /// under kPisoVetorialDb) is worked out by Niveis itself.
    std::vector<NiveisPorBanda> NiveisNosPontos(std::span<const RPoint> pontos,
                                                int threads = 0) const;

    /// The map of band `b` over the cells of `m`, rows shared out among
    /// `threads` threads (0: one per core). When `parar` is requested the
    /// work stops within a block of cells and the grid comes back not
    /// complete.
    GradePrevisao Grade(const MalhaDeCelulas& m, Banda b, std::stop_token parar = {},
                        int threads = 0) const;
    /// The maps of every band at once (indexed by Banda), for about the cost
    /// of the broadband one alone.
    std::array<GradePrevisao, kBandas> Grades(const MalhaDeCelulas& m, std::stop_token parar = {},
                                              int threads = 0) const;

    /// A tone as the prediction uses it: frequency, wavenumber (rad/m) and
    /// the air's amplitude attenuation (neper/m).
    struct Tom {
        double frequenciaHz = 0.0;
        double k = 0.0;
        double beta = 0.0;
    };
    Tom TomDe(double frequenciaHz) const;
    /// The tones of octave band `i` (0..8).
    const std::array<Tom, kFrequenciasPorBanda>& TonsDaOitava(int i) const {
        return oitavas_[static_cast<std::size_t>(i)];
    }

private:
    /// Makes every axis a unit vector.
    void NormalizaEixos();
    /// The pressures of `tons` at (x, y) into `saida`, each face's slices
    /// placed once for all the tones that cut it alike.
    void Pressoes(std::span<const Tom> tons, double x, double y,
                  std::span<std::complex<double>> saida) const;
    double PotenciaDaOitava(int i, double x, double y) const;

    std::vector<Pistao> fontes_;
    CondicoesDoAr ar_;
    bool comAbsorcao_ = true;
    double c_ = 343.2;
    std::array<std::array<Tom, kFrequenciasPorBanda>, kBandasDeOitava> oitavas_{};
    /// The third-octave bands' tones, band after band.
    std::array<Tom, kTercosDeOitava * kFrequenciasPorBanda> tercos_{};
};

/// Slices a piston of `alturaM` metres is cut into for a listener `rM`
/// metres or more from every point of it at `frequenciaHz` in sound of
/// speed `c`: the smallest power of two M with rM >= 8 (h / M)^2 / lambda,
/// at most kMaximoDeFatias.
int FatiasDoPistao(double alturaM, double frequenciaHz, double c, double rM);
/// How far the listener at (x, y), mm, is from face `f` when its slices
/// are chosen, metres: the centre's distance (at least 1 cm) less half the
/// face.
double DistanciaAoFimDaFace(const Pistao& f, double x, double y);

/// 32 h^2 / lambda: FatiasDoPistao cuts the piston into more than M slices
/// for a listener nearer than this over M^2 (all of them from where rM is
/// below it).
double LimiarDeFatias(double alturaM, double frequenciaHz, double c);

/// The share of a face's grazing field that bends round its cabinet
/// rather than going round undiminished, for a tone of wavenumber `k`
/// (rad/m) and a face of `alturaM` metres: 1 - |sin x / x|, x = k h / 2.
double SombraDaFace(double k, double alturaM);

/// How much of that share a listener behind the face's plane loses, from
/// the sine of the angle theta off the axis (90 to 180 degrees): 1 less the
/// Fresnel-Kirchhoff inclination factor (1 + cos chi) / 2 of the turn
/// chi = theta - 90 degrees past the plane, whose cosine is sin theta.
/// 0 at the plane, 1/2 straight behind.
inline double RecuoAtras(double senoTheta) {
    return 0.5 * (1.0 - senoTheta);
}

/// Power ratio (1 at 0 dB) of the broadband level's band `i` share: the
/// pink-noise share and, for the A-weighted one, the weight at its centre.
double PesoNaBandaLarga(int i, bool ponderadaA);

} // namespace tavro
