#include "shell/NumberFormat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tavro {

namespace {

std::string WithComma(std::string s) {
    for (char& c : s)
        if (c == '.') c = kDecimalSeparator;
    return s;
}

std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

// "-0,00" reads badly in an edit; a value that rounds to zero shows as zero.
double NoNegativeZero(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(v) * scale < 0.5) return 0.0;
    return v;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, NoNegativeZero(value, decimals));
    return WithComma(buf);
}

std::string FormatGeneral(double value) {
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = WithComma(buf);
    // C writes "1E-05"; the program's general form writes "1E-5".
    const auto e = s.find('E');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e);
        std::string exp = s.substr(e + 1);
        char sign = '+';
        if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
            sign = exp[0];
            exp.erase(0, 1);
        }
        while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
        s = mant + "E" + (sign == '-' ? "-" : "") + exp;
    }
    return s;
}

std::string FormatWidth(double value, int width, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, NoNegativeZero(value, decimals));
    return WithComma(buf);
}

std::string FormatIntDigits(long long value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*lld", digits, value);
    return buf;
}

std::optional<double> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string s;
    s.reserve(text.size());
    bool sawDigit = false;
    bool sawComma = false;
    bool sawExp = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            sawDigit = true;
            s.push_back(c);
        } else if (c == kDecimalSeparator && !sawComma && !sawExp) {
            sawComma = true;
            s.push_back('.');
        } else if ((c == '+' || c == '-') &&
                   (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E')) {
            s.push_back(c);
        } else if ((c == 'e' || c == 'E') && sawDigit && !sawExp) {
            sawExp = true;
            s.push_back('e');
        } else {
            return std::nullopt; // a point, a letter, a second comma ...
        }
    }
    if (!sawDigit) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string s(text);
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (end != s.c_str() + s.size() || errno != 0) return std::nullopt;
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+'))
            return std::nullopt;
    return v;
}

} // namespace tavro
