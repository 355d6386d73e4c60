#pragma once
// The windowless form on the tests' recording platform: the same form, clock,
// viewport and load sequence the command line's batch runs use, with the
// platform's calls and dialogs kept for the tests to look at.

#include "form/FormularioSemJanela.h"
#include "support/FakePlatform.h"

namespace tavro::test {

// Holds the platform so that it is built before the form that uses it and
// torn down after it.
struct ComPlataformaDeTeste {
    FakePlatform platform;
};

struct HeadlessForm : ComPlataformaDeTeste, FormularioSemJanela {
    /// Builds the form and runs FormCreate.
    HeadlessForm() : FormularioSemJanela(platform) {}
};

} // namespace tavro::test
