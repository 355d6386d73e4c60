#pragma once
// Project names are kept in the file as one byte per character in the
// Windows-1252 code page, while the window works in Unicode (UTF-8). These
// convert between the two explicitly, whatever the machine's locale.

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

/// The UTF-8 text of Windows-1252 bytes. Every byte has a character: the five
/// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
/// the control characters of the same number, so any name area reads back.
std::string Cp1252ParaUtf8(std::string_view bytes);

/// The Windows-1252 bytes of a UTF-8 text; nothing when the text holds a
/// character the code page has no byte for, or is not valid UTF-8.
std::optional<std::string> Utf8ParaCp1252(std::string_view utf8);

/// The characters of a UTF-8 text that Windows-1252 cannot hold, each once,
/// in the order they first appear (an invalid UTF-8 sequence shows as U+FFFD).
std::string CaracteresForaDoCp1252(std::string_view utf8);

} // namespace tavro
