#pragma once
// A started main form seen through its plan view: the zone-1 controls, the
// set controls as a user drives them, and the plan view's objects read back
// as drawn.

#include "drawing/RigTemplates.h"
#include "support/FormFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace tavro::test {

class PlanViewFixture : public FormFixture {
protected:
    ObjectStore& plan() { return form->cd.cdDataModule2; }
    SetControls& Set(int k) { return c().Set(k); }

    /// Types into an edit and leaves it.
    static void Digita(NumericEdit& e, const std::string& texto) {
        e.UserSetText(texto);
        e.UserExit();
    }

    /// Zone 1 as the venue edits set it: widths and length in metres.
    void Zona(double larguraIni, double larguraFin, double comprimento) {
        c().edtLargIniAmb1.SetValue(larguraIni);
        c().edtLargFinAmb1.SetValue(larguraFin);
        c().sldCompAmb(1).SetValue(static_cast<int>(std::lround(comprimento * 1000)));
    }

    /// The rebuild the ribbon runs when the user turns to the plan view.
    void VaiParaPlanta() {
        f().bsRibbon1.SetActivePage(0);
        f().bsRibbon1.SetActivePage(1);
    }
    void Reconstroi() { form->vistaSuperior.AtualizaVistaSuperior(); }

    PolygonObject* Simbolo(int k) { return FindPolygon(plan(), "tavro_" + std::to_string(k)); }
    IPoint Centro(int k) {
        PolygonObject* p = Simbolo(k);
        EXPECT_NE(p, nullptr) << "tavro_" << k;
        return p ? p->Vertex(0) : IPoint{};
    }
    LineObject* Linha(int i) { return form->planObj.LinhasTAVRO.at(i).Get(); }

    /// The first text of the plan view whose text starts with `inicio`.
    TextObject* Rotulo(const std::string& inicio) {
        TextObject* achado = nullptr;
        plan().ForEach([&](DrawObject& o) {
            if (achado || o.Kind() != ObjectKind::Text) return;
            auto& t = static_cast<TextObject&>(o);
            if (t.Text().rfind(inicio, 0) == 0) achado = &t;
        });
        return achado;
    }

    /// The zone outline as drawn.
    std::vector<IPoint> Contorno() {
        std::vector<IPoint> v;
        plan().ForEach([&](DrawObject& o) {
            if (o.Kind() == ObjectKind::Polyline && v.empty())
                v = static_cast<PolylineObject&>(o).Vertices();
        });
        return v;
    }

    /// The set symbol's outline moved so that its centre lies at `centro`.
    static std::vector<IPoint> SimboloEm(IPoint centro) {
        std::vector<IPoint> v;
        for (const IPoint& p : ConverteContorno(ContornoTAVRO, false))
            v.push_back({p.x + centro.x, p.y + centro.y});
        return v;
    }

    /// Direction of a line, degrees counter-clockwise from +x in (-180, 180].
    static double Direcao(IPoint de, IPoint para) {
        return std::atan2(double(para.y - de.y), double(para.x - de.x)) * 180.0 / 3.14159265358979;
    }
};

} // namespace tavro::test
