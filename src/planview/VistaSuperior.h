#pragma once
// The plan view rebuilt from the controls: audience zone 1 seen from above,
// its two width labels, the rulers, and one or two set symbols placed,
// turned and given their coverage lines. Nothing in it is edited with the
// mouse; the set handlers (Conjuntos) move the symbols between rebuilds.

namespace tavro {

class Conjuntos;
class DesignControls;
struct DesignState;
struct DrawingComponents;
struct PlanViewObjects;
class Redesenho;

class VistaSuperior {
public:
    VistaSuperior(DesignControls& ctl, DesignState& estado, DrawingComponents& cd,
                  PlanViewObjects& obj, Conjuntos& conjuntos, Redesenho& redesenho);

    /// Discards every object of the plan view and draws it again from the
    /// controls. A set whose angle memory holds -90 is centred again.
    void AtualizaVistaSuperior();

private:
    /// Creates set k's symbol, places it and gives it its angle and lines.
    void CriaConjunto(int k);

    DesignControls& ctl_;
    DesignState& estado_;
    DrawingComponents& cd_;
    PlanViewObjects& obj_;
    Conjuntos& conjuntos_;
    Redesenho& redesenho_;
};

} // namespace tavro
