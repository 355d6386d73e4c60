#pragma once
// The labels of both drawings, shown or hidden together by one switch, and
// the service command that shows every hidden object of the side view.

#include "drawing/Rotulos.h"

namespace tavro {

class DrawObject;
class ObjectStore;
class Redesenho;
class Ribbon;
struct DrawingComponents;
struct SideViewObjects;

class Legends {
public:
    /// Wires ribbon button 1. `legendasVisiveis` is the window's labels
    /// switch: button 1 turns it, and the labels follow it.
    Legends(bool& legendasVisiveis, DrawingComponents& cd, SideViewObjects& obj, Ribbon& ribbon,
            Redesenho& redesenho);

    /// Gives a label the switch's visibility; other objects are left alone.
    void EscondeLegendas(DrawObject& o) const;
    /// EscondeLegendas over every object of a store.
    void EscondeLegendasEm(ObjectStore& store) const;
    /// Shows an object that is not shown.
    static void RedimensionaLegendas(DrawObject& o);

    /// Ribbon button 1: labels and the height dimension on or off.
    void bsRibbon1Buttons1Click();

private:
    bool& legendasVisiveis_;
    DrawingComponents& cd_;
    SideViewObjects& obj_;
    Ribbon& ribbon_;
    Redesenho& redesenho_;
};

} // namespace tavro
