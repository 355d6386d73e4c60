#pragma once
// Names of the drawing objects that other code looks up or that the report
// and the tests refer to. One place, so a renamed object cannot leave a
// lookup somewhere else behind.

#include <string>

namespace tavro::nomes {

inline const std::string kBumper = "bumper_1";
inline const std::string kPrefixoCaixa = "caixa_";
inline const std::string kPrefixoTAVRO = "tavro_";
inline std::string Sub(int m) {
    return "sub_" + std::to_string(m);
}
inline std::string Caixa(int k) {
    return kPrefixoCaixa + std::to_string(k);
}
/// Invisible anchors: in the side view 1 is a scratch point and 2, 3 widen the
/// view fit's extent; in the plan view 2 and 3 carry the width labels.
inline std::string SinglePoint(int i) {
    return "singlepoint_" + std::to_string(i);
}
/// Plan-view set symbols, k = 1 or 2.
inline std::string TAVRO(int k) {
    return kPrefixoTAVRO + std::to_string(k);
}
/// A gradient polygon is made under this name and then renamed "gradiente_1" or "gradiente_2".
inline const std::string kGradienteNovo = "gradiente_";
inline std::string Gradiente(int k) {
    return "gradiente_" + std::to_string(k);
}
/// The side view's prediction area drawn last, kept on the canvas while the
/// one that replaces it waits for its first levels.
inline const std::string kGradienteAnterior = "gradiente_anterior";

} // namespace tavro::nomes
