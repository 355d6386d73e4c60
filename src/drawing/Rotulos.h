#pragma once
// Labels of both drawings are the word-wrapping text objects; one switch shows
// or hides them all.

#include "drawing/ObjectStore.h"

namespace tavro {

/// Class name of the objects that count as labels.
inline constexpr const char* kClasseRotulo = "TTextWbrkObj";

/// Gives a label the switch's visibility; other objects are left alone.
inline void AplicaVisibilidadeDeRotulo(DrawObject& o, bool visiveis) {
    if (o.ClassName() == kClasseRotulo) o.SetVisible(visiveis);
}

/// The same over every object of a store.
inline void AplicaVisibilidadeDeRotulos(ObjectStore& store, bool visiveis) {
    store.ForEach([visiveis](DrawObject& o) { AplicaVisibilidadeDeRotulo(o, visiveis); });
}

} // namespace tavro
