#pragma once

namespace tavro {

/// Holds a flag set for the life of a scope and clears it on every way out,
/// exceptions included: "a command is running" must never outlive it.
class MarcaDeEscopo {
public:
    explicit MarcaDeEscopo(bool& flag) : flag_(flag) { flag_ = true; }
    ~MarcaDeEscopo() { flag_ = false; }
    MarcaDeEscopo(const MarcaDeEscopo&) = delete;
    MarcaDeEscopo& operator=(const MarcaDeEscopo&) = delete;

private:
    bool& flag_;
};

} // namespace tavro
