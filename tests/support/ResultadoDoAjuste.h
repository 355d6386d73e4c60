#pragma once
// What the automatic fit decides, read from a window: the hole, every box's
// splay and the hanging angle the physics found for them. Two fits of the
// same design compare equal.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <ostream>
#include <vector>

namespace tavro::test {

struct Resultado {
    int furo = 0;
    std::vector<int> aberturas;
    double anguloBumper = 0;
    friend bool operator==(const Resultado&, const Resultado&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Resultado& r) {
        os << "furo " << r.furo << ", aberturas";
        for (int a : r.aberturas)
            os << ' ' << a;
        return os << ", AnguloBumper " << r.anguloBumper;
    }
};

inline Resultado ResultadoDe(const MainForm& f) {
    Resultado r;
    r.furo = f.ctl.edtFuro.Value();
    for (int k = 1; k <= f.estado.QtdCaixas; ++k)
        r.aberturas.push_back(f.estado.AnguloCaixa[k]);
    r.anguloBumper = f.estado.AnguloBumper;
    return r;
}

/// The default design fitted in a new window once its first hang has settled.
inline Resultado AjustePadraoEmRepouso() {
    HeadlessForm janela;
    janela.Assenta();
    janela.form->ctl.btnAutomatico.Click();
    return ResultadoDe(*janela.form);
}

} // namespace tavro::test
