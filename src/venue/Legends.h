#pragma once
// The labels of both drawings, shown or hidden together by one switch, and
// the service command that shows every hidden object of the side view.

namespace tavro {

class DrawObject;
class MainForm;
class ObjectStore;

/// Class name of the objects that count as labels.
inline constexpr const char* kClasseRotulo = "TTextWbrkObj";

class Legends {
public:
    explicit Legends(MainForm& form);

    /// Gives a label the switch's visibility; other objects are left alone.
    void EscondeLegendas(DrawObject& o) const;
    /// EscondeLegendas over every object of a store.
    void EscondeLegendasEm(ObjectStore& store) const;
    /// Shows an object that is not shown.
    static void RedimensionaLegendas(DrawObject& o);

    /// Ribbon button 1: labels and the height dimension on or off.
    void bsRibbon1Buttons1Click();

private:
    MainForm& f_;
};

} // namespace tavro
