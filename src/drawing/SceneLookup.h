#pragma once
// The window's own lookups over an object store: polygons are found by their
// position among polygons or by name; marking callbacks for ForEach.

#include "drawing/ObjectKinds.h"
#include "drawing/ObjectStore.h"

#include <cstdint>
#include <string_view>

namespace tavro {

/// Number of polygon and gradient-polygon objects in the store.
int GetItemCount(const ObjectStore& store);

/// Store index of the n-th (0-based) polygon or gradient polygon in store
/// order; -1 when there are fewer than n + 1.
int GetItemID(const ObjectStore& store, int n);

/// Store index of the first polygon or gradient polygon whose name equals
/// `name` exactly (whole name, case-sensitive); -1 when there is none.
int GetItemIDByType(const ObjectStore& store, std::string_view name);

/// The polygon found by GetItemIDByType, or null.
PolygonObject* FindPolygon(const ObjectStore& store, std::string_view name);

/// ForEach callback: marks the object when its creator id equals `id`.
void MarkByCreatorID(DrawObject& object, std::uint16_t id);

/// ForEach callback: marks the object when it is shown (its own flag set,
/// its creator and its layer not hidden).
void MarkVisible(DrawObject& object);

} // namespace tavro
