#pragma once
// The main form with no window: what batch runs of the command line and the
// tests drive. Its platform asks nothing and keeps errors; its physics clock
// moves only when a tick is stepped; processing messages runs one turn of a
// synchronous event loop (a physics tick while the physics runs, else the
// window timers that are armed), so a design opened here settles exactly as
// it does in every test.

#include "form/MainForm.h"
#include "form/PlataformaNula.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavro {

struct TProjeto;

/// How a window lays the two view canvases out: each canvas's size with its
/// settings panel open and rolled up, and whether a shown colour scale takes
/// its panel's width off the canvas beside it. The window resizes a canvas
/// the moment a panel rolls or a scale comes or goes, before the view is
/// fitted again; a form without a window follows the same layout so that
/// the fit, the pictures and the scale come out as the window's. The
/// default keeps each canvas at one size whatever the panels do: the
/// layout the tests' figures are made on.
struct DisposicaoDasVistas {
    int largura = 1016;
    int alturaLateral = 380;
    int alturaLateralRecolhida = 380;
    int alturaSuperior = 430;
    int alturaSuperiorRecolhida = 430;
    bool escalaAoLado = false;
};

class FormularioSemJanela {
    // Declared first so that it outlives the form built on it.
    std::unique_ptr<PlataformaNula> propria_;
    PlataformaNula& plataforma_;

public:
    /// The physics step one tick takes, seconds.
    static constexpr double kPassoS = 0.1;
    /// The view canvases' sizes of the default layout: canvases that keep
    /// their size whatever the panels do.
    static constexpr int kLarguraVista = DisposicaoDasVistas{}.largura;
    static constexpr int kAlturaVistaLateral = DisposicaoDasVistas{}.alturaLateral;
    static constexpr int kAlturaVistaSuperior = DisposicaoDasVistas{}.alturaSuperior;

    /// Builds the form on a null platform of its own, with its canvases laid
    /// out as `disposicao` says, and runs FormCreate.
    explicit FormularioSemJanela(DisposicaoDasVistas disposicao = {});
    /// The same on `plataforma` (a test's recording one), which must outlive
    /// this object; its loop is taken over.
    explicit FormularioSemJanela(PlataformaNula& plataforma);
    ~FormularioSemJanela();
    FormularioSemJanela(const FormularioSemJanela&) = delete;
    FormularioSemJanela& operator=(const FormularioSemJanela&) = delete;

    PlataformaNula& Plataforma() { return plataforma_; }
    /// What the window would have shown in message boxes so far.
    const std::vector<std::string>& Erros() const { return plataforma_.errors; }

    /// One physics tick of kPassoS, with the 500 ms settle check after every
    /// fifth while it is armed.
    void Tique();
    /// One turn of the event loop: a physics tick while the physics runs
    /// (the rig settles within a few hundred of them, long before a window
    /// timer of 300 ms or more is due), else the armed window timers.
    void Laco();
    /// Steps the physics while its timer runs and fires the settle check
    /// every five steps while it is armed, until the rig has been turned.
    /// Returns the number of steps, or -1 when it did not settle within
    /// `limite` steps.
    int Assenta(int limite = 2000);
    /// Puts `p` on the form as opening a project does and hangs it; returns
    /// what Assenta returns.
    int Carrega(const TProjeto& p);
    /// Opens the project file at `caminho` as "Abrir" does and lets it
    /// settle within `limiteS` seconds of physics. The failure as the
    /// window would have said it, or nothing when the design hangs still.
    std::optional<std::string> Abre(const std::string& caminho, double limiteS = 60.0);

    /// The physics clock, seconds; moves only with Tique.
    double relogio = 0.0;
    /// Ticks stepped by Tique.
    long tiques = 0;
    std::unique_ptr<MainForm> form;

private:
    FormularioSemJanela(std::unique_ptr<PlataformaNula> propria, PlataformaNula* dada,
                        DisposicaoDasVistas disposicao);
    /// Gives each canvas the size the layout has for the panels as they are.
    void Dispoe();

    DisposicaoDasVistas disposicao_;
};

} // namespace tavro
