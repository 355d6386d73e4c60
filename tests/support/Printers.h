/*
 * Gives GoogleTest PrintTo hooks for the geometry points, segments and the design record. They are
 * declared in namespace tavro beside those types, so argument-dependent lookup finds them when an
 * assertion prints a value. Points print as (x, y), and a segment reuses the point printers for
 * both of its ends.
 */
#pragma once
// Readable failure messages for the program's point types.

#include "geometry/Point.h"
#include "shell/Projeto.h"

#include <ostream>

namespace tavro {

inline void PrintTo(const IPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline void PrintTo(const RPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline void PrintTo(const RSegment& s, std::ostream* os) {
    PrintTo(s.P1, os);
    *os << " -> ";
    PrintTo(s.P2, os);
}


// Every field, so that a failing comparison of two records shows which differ.
inline void PrintTo(const TProjeto& p, std::ostream* os) {
    *os << "{nome=\"" << p.NomeProjeto << "\" amb1=" << p.CompAmb1 << "/" << p.DistAmb1 << "/"
        << p.AltIniAmb1 << "/" << p.AltFinAmb1 << " larg=" << p.LargIniAmb1 << "/" << p.LargFinAmb1
        << " amb2=" << p.Amb2Ativo << ":" << p.CompAmb2 << "/" << p.DistAmb2 << "/" << p.AltIniAmb2
        << "/" << p.AltFinAmb2 << " amb3=" << p.Amb3Ativo << ":" << p.CompAmb3 << "/" << p.DistAmb3
        << "/" << p.AltIniAmb3 << "/" << p.AltFinAmb3 << " x=" << p.PosicaoXRigMm
        << " altura=" << p.AlturaRigMm << " furo=" << p.Furo << " fix=" << p.Fixacao
        << " subs=" << p.QtdSubs << " caixas=" << p.QtdCaixas << " angulos=";
    // Every element of AngulosCaixas is printed, not only the first QtdCaixas, each followed by a
    // comma, so trailing unused values also show in a failing comparison.
    for (double a : p.AngulosCaixas) *os << a << ",";
    *os << " ouvinte=" << p.AlturaOuvinte << " conjuntos=" << p.QtdTAVRO << " c1=" << p.AnguloTAVRO1
        << "/" << p.PosicaoTAVRO1 << " c2=" << p.AnguloTAVRO2 << "/" << p.PosicaoTAVRO2 << "}";
}

} // namespace tavro
