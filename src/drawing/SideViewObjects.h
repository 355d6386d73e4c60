#pragma once
// References to the side-view objects that the window updates after the rig
// build made them: the rig parts, labels, the height dimension, the venue
// lines and the per-box lines. References resolve to nothing once their
// object is gone (a removed box, a cleared store), which is how the drawing
// code skips a part that is not there.

#include "drawing/ObjectKinds.h"
#include "drawing/ObjectStore.h"
#include "shell/DesignControls.h"

#include <array>

namespace tavro {

struct SideViewObjects {
    ObjectRef<PolygonObject> Bumper;
    /// Sub[m], m = 1..2.
    std::array<ObjectRef<PolygonObject>, 3> Sub;
    /// Caixa[k], k = 1..12.
    std::array<ObjectRef<PolygonObject>, kMaxCaixas + 1> Caixa;
    /// Invisible anchors 1..3: a scratch point and the two view-fit anchors.
    std::array<ObjectRef<PolygonObject>, 4> SinglePoint;

    ObjectRef<TextObject> RotuloBumper;
    /// RotuloCaixa[k], k = 1..12.
    std::array<ObjectRef<TextObject>, kMaxCaixas + 1> RotuloCaixa;
    ObjectRef<DimensionLineObject> LinhaCotaRig;

    /// Zone lines, index 1..3.
    std::array<ObjectRef<LineObject>, 4> LinhaOuvinte;
    std::array<ObjectRef<LineObject>, 4> LinhaPiso;

    /// Per-box lines, index 1..12; coverage lines 2i-1 (upper) and 2i (lower) of box i.
    std::array<ObjectRef<LineObject>, kMaxCaixas + 1> LinhaSugerida;
    std::array<ObjectRef<LineObject>, kMaxCaixas + 1> LinhaAtual;
    std::array<ObjectRef<LineObject>, 2 * kMaxCaixas + 1> LinhaCobertura;
    ObjectRef<LineObject> LinhaLimiteSuperior;
    ObjectRef<LineObject> LinhaLimiteInferior;
    ObjectRef<LineObject> LinhaEixo;
};

} // namespace tavro
