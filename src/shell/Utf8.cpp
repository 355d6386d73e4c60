/*
 * Decodes and encodes UTF-8 one code point at a time, and cuts texts on character boundaries.
 * LeCaractereUtf8 is the only reader: PrimeirosCaracteres counts characters by stepping through
 * it, so every byte it rejects moves on by exactly one and counts as one character.
 */
#include "shell/Utf8.h"

namespace tavro {

namespace {

constexpr char32_t kSubstituto = 0xFFFD;

bool Continuacao(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

// The caller must keep i below s.size(), since s[i] is read unchecked. The lead byte fixes n
// continuation bytes and the smallest value that needs that length. For example, C3 A9 gives n=1
// and c=3, then (3<<6)|0x29 = 0xE9.
char32_t LeCaractereUtf8(std::string_view s, std::size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 1, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3, c = b0 & 0x07, minimo = 0x10000;
    } else {
        ++i;
        return kSubstituto;
    }
    // The last continuation byte sits at i+n, so a sequence that would end exactly at the size is
    // already cut short.
    if (i + n >= s.size()) {
        ++i;
        return kSubstituto;
    }
    for (std::size_t j = 1; j <= n; ++j) {
        const unsigned char b = static_cast<unsigned char>(s[i + j]);
        if (!Continuacao(b)) {
            ++i;
            return kSubstituto;
        }
        // Each continuation byte adds its low six bits below the bits gathered so far.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kSubstituto;
    }
    i += n + 1;
    return c;
}

void AcrescentaUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Returns the bytes up to the end of the nth character read. An n of 0 gives an empty string, and
// a text with fewer characters comes back whole.
std::string PrimeirosCaracteres(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t contados = 0; contados < n && i < utf8.size(); ++contados)
        LeCaractereUtf8(utf8, i);
    return std::string(utf8.substr(0, i));
}

} // namespace tavro
