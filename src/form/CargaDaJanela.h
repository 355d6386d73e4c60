#pragma once
// The window's side of opening a project: each step the file part asks for,
// done by the part that owns it.

#include "documents/Arquivos.h"

namespace tavro {

class MainForm;

class CargaDaJanela final : public CargaDoProjeto {
public:
    explicit CargaDaJanela(MainForm& form) : f_(form) {}

    void Aplica(const TProjeto& projeto) override;
    void ProjetoAberto() override;

private:
    MainForm& f_;
};

} // namespace tavro
