/*
 * Parses a text list of points and writes the prediction at them as CSV. LePontos splits the text
 * into lines, trims each one, picks the separator by whether the line holds a semicolon, and reads
 * the two fields with Numero, stopping at the first bad line. CsvDaPrevisao turns the metres into
 * millimetres, asks NiveisNosPontos for every band at all the points in one call, and formats each
 * row with to_chars, so the figures do not depend on the locale.
 */
#include "acoustics/PrevisaoNosPontos.h"

#include "shell/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tavro {

namespace {

std::string_view Apara(std::string_view s) {
    // Carriage returns count as blanks, so a file saved with CRLF line ends reads the same as one
    // with LF.
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

// A whole field as one finite number; `virgula` lets a decimal comma stand
// for the point.
std::optional<double> Numero(std::string_view campo, bool virgula) {
    // The field is copied because a decimal comma is rewritten in place: with virgula, " 1,5 "
    // becomes "1.5". A field such as "inf" parses, but isfinite then rejects it.
    std::string s(Apara(campo));
    if (s.empty()) return std::nullopt;
    if (virgula)
        for (char& c : s)
            if (c == ',') c = '.';
    // from_chars takes no leading plus sign; a user may write one.
    std::string_view v = s;
    if (v.front() == '+') v.remove_prefix(1);
    double x = 0.0;
    const auto [fim, erro] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (erro != std::errc() || fim != v.data() + v.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

} // namespace

LeituraDePontos LePontos(std::string_view texto) {
    LeituraDePontos r;
    // A spreadsheet may save the file with a byte-order mark.
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    int numero = 0;
    std::size_t inicio = 0;
    // The test uses <= so that a last line with no newline is still read; after it, inicio becomes
    // size + 1 and the loop ends. An empty text yields one empty line, which is skipped: no points
    // and no error.
    while (inicio <= texto.size()) {
        const std::size_t fim = texto.find('\n', inicio);
        const std::string_view linha = Apara(
            texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
        inicio = fim == std::string_view::npos ? texto.size() + 1 : fim + 1;
        ++numero;
        if (linha.empty()) continue;
        // A semicolon anywhere on the line makes it the separator and lets commas be decimal
        // commas: "1,5;2" gives (1.5, 2). Without one, "1.5,2" splits at the comma. A second
        // separator fails the line, so "1,5,2" is an error.
        const bool pontoEVirgula = linha.find(';') != std::string_view::npos;
        const char separador = pontoEVirgula ? ';' : ',';
        const std::size_t meio = linha.find(separador);
        std::optional<double> x, y;
        if (meio != std::string_view::npos &&
            linha.find(separador, meio + 1) == std::string_view::npos) {
            x = Numero(linha.substr(0, meio), pontoEVirgula);
            y = Numero(linha.substr(meio + 1), pontoEVirgula);
        }
        if (!x || !y) {
            // The points read so far are dropped, so a reading holds either every point or none.
            r.pontosM.clear();
            r.linhaComErro = numero;
            // A long line (the wrong file) is shown by its start.
            constexpr std::size_t kMostrado = 40;
            std::string achado = PrimeirosCaracteres(std::string(linha), kMostrado);
            // Comparing the sizes tells whether the line was cut; the ellipsis marks the cut.
            if (achado.size() < linha.size()) achado += "…";
            r.erro = "esperava \"x;y\" ou \"x,y\" em metros, achou \"" + achado + "\"";
            return r;
        }
        r.pontosM.push_back({*x, *y});
    }
    return r;
}

std::string CsvDaPrevisao(const Previsao& previsao, std::span<const RPoint> pontosM) {
    std::string csv(kCabecalhoCsvPrevisao);
    csv += '\n';
    char numero[64];
    std::vector<RPoint> pontosMm;
    pontosMm.reserve(pontosM.size());
    for (const RPoint& p : pontosM)
        pontosMm.push_back({p.x * 1000.0, p.y * 1000.0});
    const std::vector<NiveisPorBanda> todos = previsao.NiveisNosPontos(pontosMm);
    for (std::size_t k = 0; k < pontosM.size(); ++k) {
        const RPoint& p = pontosM[k];
        // The point as given, shortest form, decimal point whatever the locale.
        for (const double v : {p.x, p.y}) {
            const auto [fim, erro] = std::to_chars(numero, numero + sizeof numero, v);
            // A value that fails to convert is written as an empty field, so the columns stay
            // aligned.
            csv.append(numero, erro == std::errc() ? fim : numero);
            csv += ';';
        }
        const NiveisPorBanda& niveis = todos[k];
        for (std::size_t b = 0; b < niveis.size(); ++b) {
            const auto [fim, erro] = std::to_chars(numero, numero + sizeof numero, niveis[b],
                                                   std::chars_format::fixed, 1);
            csv.append(numero, erro == std::errc() ? fim : numero);
            csv += b + 1 < niveis.size() ? ';' : '\n';
        }
    }
    return csv;
}

} // namespace tavro
