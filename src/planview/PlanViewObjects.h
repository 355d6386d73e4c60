#pragma once
// References to the plan-view objects that the window updates between
// rebuilds of the plan view. They resolve to nothing once their object is gone
// (every rebuild clears the plan view's store).

#include "drawing/ObjectKinds.h"
#include "drawing/ObjectStore.h"

#include <array>

namespace tavro {

struct PlanViewObjects {
    /// LinhasTAVRO[i], i = 1..4: coverage lines; 2k-1 and 2k belong to set k.
    std::array<ObjectRef<LineObject>, 5> LinhasTAVRO;

    /// Set k (1 or 2) is on the plan view: its lines are made with its
    /// symbol, at the build that shows it.
    bool ConjuntoDesenhado(int k) const {
        const auto i = static_cast<std::size_t>(2 * k - 1);
        return LinhasTAVRO.at(i).Get() || LinhasTAVRO.at(i + 1).Get();
    }
};

} // namespace tavro
