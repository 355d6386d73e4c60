#pragma once
// The data lines of the report's pages 2 to 4: the venue, the rig counts and
// the plan-view sets, each a formatted text with its value between "<b>" and
// "</b>". Values come from the design record, as captured from the window or
// opened from a file: the report describes what would be saved.

#include <array>
#include <string>

namespace tavro {
struct TProjeto;
}

namespace tavro::report {

/// Data lines D1 to D19, by key.
class LinhasDados {
public:
    static constexpr int kPrimeira = 1;
    static constexpr int kUltima = 19;

    /// Line `key` (1 to 19); another key is a RangeError.
    const std::string& operator[](int key) const;

private:
    friend LinhasDados MontaLinhasDados(const TProjeto& p);
    std::array<std::string, kUltima + 1> linhas_;
};

/// Writes a design record into the data lines.
LinhasDados MontaLinhasDados(const TProjeto& p);

} // namespace tavro::report
