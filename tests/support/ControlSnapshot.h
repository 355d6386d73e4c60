/*
 * One overload of Linha formats each kind of control, and Controles lists a window's controls in a
 * fixed order. Two snapshots therefore line up index by index.
 */
#pragma once
// Every design control of a window as text lines (name, range, value, text,
// enabled, visible), so two windows can be compared control by control and a
// difference reads as the control that differs.

#include "shell/DesignControls.h"
#include "shell/NumberFormat.h"

#include <string>
#include <vector>

namespace tavro::test {

// Flags are written as 1 or 0 to keep each line short and directly comparable.
inline std::string Sim(bool b) { return b ? "1" : "0"; }

// Both the stored value and the shown text are printed, so a control whose value and text disagree
// shows both.
inline std::string Linha(const NumericEdit& e) {
    return e.Name() + " [" + FormatGeneral(e.Min()) + ", " + FormatGeneral(e.Max()) + "] " +
           FormatGeneral(e.Value()) + " '" + e.Text() + "' en=" + Sim(e.Enabled()) +
           " vis=" + Sim(e.Visible());
}
inline std::string Linha(const TrackEdit& e) {
    return e.Name() + " [" + std::to_string(e.Min()) + ", " + std::to_string(e.Max()) + "] " +
           std::to_string(e.Value()) + " en=" + Sim(e.Enabled()) + " vis=" + Sim(e.Visible());
}
inline std::string Linha(const Slider& s) {
    return s.Name() + " [" + std::to_string(s.Min()) + ", " + std::to_string(s.Max()) + "] " +
           std::to_string(s.Value()) + " en=" + Sim(s.Enabled()) + " vis=" + Sim(s.Visible());
}
inline std::string Linha(const GroupBox& g) {
    return g.Name() + " '" + g.Caption() + "' marcado=" + Sim(g.Checked()) +
           " caixa=" + Sim(g.CheckBoxVisible()) + " en=" + Sim(g.Enabled()) +
           " vis=" + Sim(g.Visible());
}
// Tab visibility is written as one character per tab; for example, three tabs with the middle one
// hidden give "101".
inline std::string Linha(const PageControl& p) {
    std::string abas;
    for (int i = 0; i < p.TabCount(); ++i) abas += p.TabVisible(i) ? '1' : '0';
    return p.Name() + " ativa=" + std::to_string(p.ActiveIndex()) + " abas=" + abas;
}

/// The design controls of a window, a line each, in a fixed order.
inline std::vector<std::string> Controles(const DesignControls& c) {
    std::vector<std::string> v;
    v.push_back(Linha(c.edtAlturaRig));
    v.push_back(Linha(c.sldAlturaRig));
    v.push_back(Linha(c.edtFuro));
    // The radio group, the button and the image view have no Linha overload, so their lines are
    // built here with only the fields they expose.
    v.push_back(c.rgFixacao.Name() + " " + std::to_string(c.rgFixacao.ItemIndex()));
    v.push_back(Linha(c.edtCaixas));
    v.push_back(Linha(c.edtSubs));
    v.push_back(c.btnAutomatico.Name() + " en=" + Sim(c.btnAutomatico.Enabled()));
    // One line is written per possible box, kMaxCaixas in all, so the line count does not depend
    // on how many boxes the design uses.
    for (int k = 1; k <= kMaxCaixas; ++k) v.push_back(Linha(c.Angulo(k)));
    v.push_back(Linha(c.PageControlKDX10));
    v.push_back(c.ImageView1.Name() + " " + std::to_string(c.ImageView1.ImageIndex()) + " aba " +
                std::to_string(c.ImageView1.HostTab()));
    v.push_back(Linha(c.PageControlAmbiente));
    // Each of the three zones adds six lines; the width edits exist only for zone 1 and come after
    // the loop.
    for (int k = 1; k <= 3; ++k) {
        v.push_back(Linha(c.gbAmbAtivo(k)));
        v.push_back(Linha(c.edtCompAmb(k)));
        v.push_back(Linha(c.sldCompAmb(k)));
        v.push_back(Linha(c.edtDistAmb(k)));
        v.push_back(Linha(c.edtAltIniAmb(k)));
        v.push_back(Linha(c.edtAltFinAmb(k)));
    }
    v.push_back(Linha(c.edtLargIniAmb1));
    v.push_back(Linha(c.edtLargFinAmb1));
    v.push_back(Linha(c.edtAlturaOuvinte));
    v.push_back(Linha(c.sldQtdTAVRO));
    for (int k = 1; k <= 2; ++k) {
        // Sets are read at indexes 1 and 2, and their controls are dereferenced, so each pointer
        // must be set before a snapshot is taken.
        const SetControls& s = c.set[static_cast<std::size_t>(k)];
        v.push_back(Linha(*s.gbTAVRO));
        v.push_back(Linha(*s.edtAngulo));
        v.push_back(Linha(*s.sldAngulo));
        v.push_back(Linha(*s.edtPosicao));
        v.push_back(Linha(*s.sldPosicao));
    }
    v.push_back(c.TAVRODivider2.Name() + " vis=" + Sim(c.TAVRODivider2.Visible()));
    return v;
}

} // namespace tavro::test
