#include "shell/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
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

constexpr int kMaxDecimals = 20;

// "-0,00" reads badly in an edit; a value that rounds to zero shows as zero.
double NoNegativeZero(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(v) * scale < 0.5) return 0.0;
    return v;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // Room for the largest double written out in full (309 digits), its sign
    // and the decimals.
    char buf[320 + kMaxDecimals];
    // to_chars ignores the C locale, which Qt sets from the environment.
    const auto r = std::to_chars(buf, buf + sizeof buf, NoNegativeZero(value, decimals),
                                 std::chars_format::fixed, decimals);
    // Only what to_chars wrote is read; should it ever refuse, the general
    // form still says which number it was.
    if (r.ec != std::errc()) return FormatGeneral(value);
    return WithComma(std::string(buf, r.ptr));
}

std::string FormatGeneral(double value) {
    if (value == 0.0) return "0";
    char buf[64]; // 15 digits, sign, point and a three-digit exponent fit easily
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (r.ec != std::errc()) return "?";
    std::string s = WithComma(std::string(buf, r.ptr));
    for (char& c : s)
        if (c == 'e') c = 'E';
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
    std::string s = FormatFixed(value, decimals);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
    return s;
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
    bool sawSeparator = false;
    bool sawExp = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            sawDigit = true;
            s.push_back(c);
        } else if ((c == kDecimalSeparator || c == '.') && !sawSeparator && !sawExp) {
            // A point typed for the comma (a keypad, another habit) means the
            // same; read as a thousands point it would turn 2.7 into 27.
            sawSeparator = true;
            s.push_back('.');
        } else if ((c == '+' || c == '-') &&
                   (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E')) {
            s.push_back(c);
        } else if ((c == 'e' || c == 'E') && sawDigit && !sawExp) {
            sawExp = true;
            s.push_back('e');
        } else {
            return std::nullopt; // a letter, a second separator ...
        }
    }
    if (!sawDigit) return std::nullopt;
    if (s[0] == '+') s.erase(0, 1); // from_chars takes no plus sign
    double v = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

} // namespace tavro
