/*
 * Counts and finds polygon objects in a store by walking it in store order and skipping every
 * object of a non-polygon kind; FindPolygon builds on GetItemIDByType, and the two marking helpers
 * are ForEach callbacks.
 */
#include "drawing/SceneLookup.h"

namespace tavro {

int GetItemCount(const ObjectStore& store) {
    int n = 0;
    store.ForEach([&](const DrawObject& o) { n += IsPolygonKind(o.Kind()) ? 1 : 0; });
    return n;
}

int GetItemID(const ObjectStore& store, int n) {
    // A negative n finds nothing; otherwise seen counts the polygons passed, so n = 1 returns the
    // second polygon's store index even with other objects between.
    if (n < 0) return -1;
    int seen = 0;
    for (int i = 0; i < store.Count(); ++i) {
        if (!IsPolygonKind(store.At(i).Kind())) continue;
        if (seen == n) return i;
        ++seen;
    }
    return -1;
}

int GetItemIDByType(const ObjectStore& store, std::string_view name) {
    for (int i = 0; i < store.Count(); ++i) {
        const DrawObject& o = store.At(i);
        if (IsPolygonKind(o.Kind()) && static_cast<const PolygonObject&>(o).Name() == name)
            return i;
    }
    return -1;
}

PolygonObject* FindPolygon(const ObjectStore& store, std::string_view name) {
    const int i = GetItemIDByType(store, name);
    return i < 0 ? nullptr : static_cast<PolygonObject*>(&store.At(i));
}

void MarkByCreatorID(DrawObject& object, std::uint16_t id) {
    if (object.GetCreator() && object.CreatorId() == id) object.Mark();
}

void MarkVisible(DrawObject& object) {
    if (object.IsShown()) object.Mark();
}

} // namespace tavro
