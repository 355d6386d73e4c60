#pragma once
// "Gerar PDF" as a random action: the fake platform answers the name prompt
// and the save dialog and keeps the document in memory. What the window was
// before the report is noted, so that the checks after it can say that the
// report left page, panels, labels, map and design as they were.

#include "shell/Projeto.h"
#include "support/HeadlessForm.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavro::test {

struct Acao;

struct AntesDoRelatorio {
    int pagina = 0;
    bool lateral = false;
    bool superior = false;
    bool legendas = false;
    bool mapa = false;
    /// The prediction map is the chosen map: a fifth page follows.
    bool previsao = false;
    TProjeto projeto;
    /// The project name the report is to leave: the one typed when there was
    /// none, else the one there was.
    std::string nome;
    bool pergunta = false;
    /// A set waits to be centred at the plan view's next rebuild, which the
    /// report's page change runs: its position may move, as it would when
    /// the user brought the plan view to the front.
    bool recentra = false;
    /// Visibility of each label of the side view.
    std::map<std::uint64_t, bool> rotulos;
    std::size_t escritos = 0;
};

/// Runs the command from the application menu; the name typed is the
/// action's text, an empty text cancels the prompt.
AntesDoRelatorio GeraRelatorio(HeadlessForm& janela, const Acao& a);

/// The document written and the window afterwards.
void VerificaRelatorio(HeadlessForm& janela, const AntesDoRelatorio& antes,
                       std::vector<std::string>& falhas);

} // namespace tavro::test
