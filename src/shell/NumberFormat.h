#pragma once
// The one place where numbers become texts and texts become numbers.
// The program always uses a decimal comma and a thousands point, whatever
// the machine's locale says, so every caller goes through these functions.

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr char kDecimalSeparator = ',';
inline constexpr char kThousandSeparator = '.';

/// Fixed notation with `decimals` digits after the comma ("0.00" -> "5,00").
std::string FormatFixed(double value, int decimals);

/// The "0.00" pattern used by edits and labels: two decimals, decimal comma.
inline std::string Format00(double value) { return FormatFixed(value, 2); }

/// Shortest general form with up to 15 significant digits ("12,5", "10", "0,1").
std::string FormatGeneral(double value);

/// Fixed notation with at least `width` characters, right aligned, as the
/// report's "%3.1f" and "%3.2f" patterns.
std::string FormatWidth(double value, int width, int decimals);

/// An integer with at least `digits` digits, zero padded (the "%.2d" pattern).
std::string FormatIntDigits(long long value, int digits);

/// Parses a real written with a decimal comma or a decimal point ("2,5",
/// "2.5", " -1,25 ", "3"); at most one separator, no thousands grouping.
/// Leading and trailing blanks are ignored. Returns nothing for any text that
/// is not a number, so a caller can keep its previous value.
std::optional<double> ParseReal(std::string_view text);

/// Parses a whole number ("12", " -3 "). Returns nothing for anything else.
std::optional<long long> ParseInteger(std::string_view text);

} // namespace tavro
