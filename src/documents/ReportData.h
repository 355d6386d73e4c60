#pragma once
// The data lines of the report's pages 2 to 4: the venue, the rig counts and
// the plan-view sets, each a formatted text with its value between "<b>" and
// "</b>". Values come from the design controls as they stand.

#include <array>
#include <string>

namespace tavro {
class DesignControls;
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
    friend LinhasDados MontaLinhasDados(const DesignControls& c);
    std::array<std::string, kUltima + 1> linhas_;
};

/// Reads the controls into the data lines.
LinhasDados MontaLinhasDados(const DesignControls& c);

} // namespace tavro::report
