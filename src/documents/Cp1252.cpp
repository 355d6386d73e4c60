#include "documents/Cp1252.h"

#include "shell/Utf8.h"

#include <algorithm>
#include <array>

namespace tavro {

namespace {

// Bytes 0x80 to 0x9F: the code page's typographic characters. The five
// undefined bytes keep the control character of their own number.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Caractere(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? kAlto[b - 0x80] : b;
}

// The byte of a character, or -1 when the code page has none.
int Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    const auto it = std::find(kAlto.begin(), kAlto.end(), c);
    return it == kAlto.end() ? -1 : 0x80 + static_cast<int>(it - kAlto.begin());
}

} // namespace

std::string Cp1252ParaUtf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (char b : bytes)
        AcrescentaUtf8(s, Caractere(static_cast<unsigned char>(b)));
    return s;
}

std::optional<std::string> Utf8ParaCp1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A broken sequence reads as U+FFFD, which has no byte either.
        const int b = Byte(LeCaractereUtf8(utf8, i));
        if (b < 0) return std::nullopt;
        bytes += static_cast<char>(b);
    }
    return bytes;
}

std::string CaracteresForaDoCp1252(std::string_view utf8) {
    std::string fora;
    std::u32string vistos;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = LeCaractereUtf8(utf8, i);
        if (Byte(c) >= 0 || vistos.find(c) != std::u32string::npos) continue;
        vistos += c;
        AcrescentaUtf8(fora, c);
    }
    return fora;
}

} // namespace tavro
