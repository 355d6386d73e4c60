#pragma once
// Small helpers for the UTF-8 texts the window works in: user texts are cut
// by characters, never inside one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

/// Reads the character at `i` and moves `i` past it. An invalid or cut
/// sequence reads as U+FFFD and moves one byte on.
char32_t LeCaractereUtf8(std::string_view s, std::size_t& i);

/// Appends a character's UTF-8 bytes.
void AcrescentaUtf8(std::string& s, char32_t c);

/// The first `n` characters of a UTF-8 text.
std::string PrimeirosCaracteres(std::string_view utf8, std::size_t n);

} // namespace tavro
