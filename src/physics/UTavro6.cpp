#include "physics/UTavro6.h"

#include "base/Errors.h"
#include "physics/EquilibrioDoRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tavro {
namespace {

struct Ponto {
    double x;
    double y;
};

/// Counter-clockwise rotation of v about c by alphaDeg degrees.
Ponto Roda(Ponto v, Ponto c, double alphaDeg) {
    const double a = alphaDeg * std::numbers::pi / 180.0;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    return {c.x + (v.x - c.x) * ca - (v.y - c.y) * sa, c.y + (v.x - c.x) * sa + (v.y - c.y) * ca};
}

b2FixtureDef FixtureDef(const b2Shape& shape) {
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = static_cast<float>(kDensidadeRig);
    fd.friction = static_cast<float>(kAtritoRig);
    fd.restitution = 0.0f;
    return fd;
}

b2Body* StaticEdgeBody(b2World& world, b2Vec2 position, b2Vec2 v1, b2Vec2 v2) {
    b2BodyDef bd;
    bd.position = position;
    b2Body* body = world.CreateBody(&bd);
    b2EdgeShape edge;
    edge.SetTwoSided(v1, v2);
    const b2FixtureDef fd = FixtureDef(edge);
    body->CreateFixture(&fd);
    return body;
}

} // namespace

std::vector<ParteRig> PartesDoRig(const RigSnapshot& rig) {
    if (rig.qtdCaixas < 0 || rig.qtdCaixas > static_cast<int>(rig.angulos.size())) {
        throw RangeError("Quantidade de caixas fora do intervalo 0 a 12: " +
                         std::to_string(rig.qtdCaixas));
    }
    std::vector<ParteRig> partes;
    partes.reserve(static_cast<std::size_t>(1 + std::max(rig.qtdSubs, 0) + rig.qtdCaixas));
    // Step 6: bumper.
    partes.push_back({ParteRig::Tipo::Bumper,
                      1,
                      {{-kBumperMeiaLargura, kBumperCentroY - kBumperMeiaAltura},
                       {kBumperMeiaLargura, kBumperCentroY - kBumperMeiaAltura},
                       {kBumperMeiaLargura, kBumperCentroY + kBumperMeiaAltura},
                       {-kBumperMeiaLargura, kBumperCentroY + kBumperMeiaAltura}}});

    // Step 7.
    Ponto p{0.0, 5.0};
    p.y -= rig.qtdSubs == 0 ? 0.038 : 0.028;
    p.y -= 0.03;
    p.x -= 0.04;

    // Step 8: subwoofers.
    for (int s = 1; s <= rig.qtdSubs; ++s) {
        ParteRig sub{ParteRig::Tipo::Sub, s, {}};
        for (const VerticeRig& v : HexagonoSub)
            sub.vertices.push_back({v.x + p.x, v.y + p.y});
        partes.push_back(std::move(sub));
        p.y -= 0.591;
    }

    // Step 9.
    p.y -= rig.qtdSubs > 0 ? 0.03 : 0.01;
    p.x += 0.26 - 0.006;

    // Step 10: boxes, each turned clockwise by the sum of the splays so far
    // about its own hinge; the next hinge hangs 0.296 m below along that axis.
    double a = 0.0;
    Ponto q = p;
    for (int k = 1; k <= rig.qtdCaixas; ++k) {
        if (k > 1) p = Roda(p, q, -a);
        a += rig.angulos[static_cast<std::size_t>(k - 1)];
        ParteRig caixa{ParteRig::Tipo::Caixa, k, {}};
        for (const VerticeRig& v : HexagonoCaixa) {
            const Ponto r = Roda({v.x + p.x, v.y + p.y}, p, -a);
            caixa.vertices.push_back({r.x, r.y});
        }
        partes.push_back(std::move(caixa));
        q = p;
        p.y -= 0.296;
    }
    return partes;
}

TTavro6::TTavro6(const RigSnapshot& rig, double& anguloBumper, DampingMode damping)
    : anguloBumper_(anguloBumper), damping_(damping) {
    // Step 1 is the TTester base. Step 2: the hole.
    if (rig.furo < 1 || rig.furo > static_cast<int>(TabelaFuros.size())) {
        throw RangeError("Furo do bumper fora do intervalo 1 a 7: " + std::to_string(rig.furo));
    }
    // The parts first: a count outside 0..12 fails before any body exists.
    std::vector<ParteRig> partes = PartesDoRig(rig);
    equilibrioGraus_ = AnguloDeEquilibrio(rig);
    const double xFuro = TabelaFuros[static_cast<std::size_t>(rig.furo - 1)];
    b2World& world = World();

    // Steps 3 and 4: floor and ceiling.
    floor_ = StaticEdgeBody(world, b2Vec2(0.0f, 0.0f), b2Vec2(-5.0f, 0.0f), b2Vec2(5.0f, 0.0f));
    ceiling_ = StaticEdgeBody(world, b2Vec2(0.0f, 6.0f), b2Vec2(-4.0f, 0.0f), b2Vec2(4.0f, 0.0f));

    // Step 5: the rig body. In the reproduced 2.1 mode the library must not damp
    // a second time; AntesDoPasso applies the 2.1 factor from the same 30.
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(0.0f, 0.0f);
    bd.angle = 0.0f;
    bd.linearDamping = 0.0f;
    bd.angularDamping =
        damping_ == DampingMode::Box2D24 ? static_cast<float>(kAmortecimentoAngularRig) : 0.0f;
    bd.allowSleep = true;
    bd.awake = true;
    rig_ = world.CreateBody(&bd);

    // Steps 6 to 10: the parts.
    for (ParteRig& parte : partes)
        AddPart(std::move(parte));

    // Step 11.
    rig_->ResetMassData();

    // Step 12: the pin joint at the hole, anchor raised by 1 cm.
    b2RevoluteJointDef jd;
    jd.Initialize(rig_, ceiling_, b2Vec2(0.0f, 5.0f));
    jd.localAnchorA.y += 0.01f;
    jd.localAnchorA.x = static_cast<float>(xFuro);
    jd.enableLimit = false;
    jd.enableMotor = false;
    jd.collideConnected = false;
    joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&jd));

    // Step 13.
    world.SetGravity(b2Vec2(0.0f, kGravidade));
}

void TTavro6::AddPart(ParteRig parte) {
    std::vector<b2Vec2> pts;
    pts.reserve(parte.vertices.size());
    for (const VerticeRig& v : parte.vertices) {
        pts.emplace_back(static_cast<float>(v.x), static_cast<float>(v.y));
    }
    b2PolygonShape shape;
    if (parte.tipo == ParteRig::Tipo::Bumper) {
        shape.SetAsBox(static_cast<float>(kBumperMeiaLargura),
                       static_cast<float>(kBumperMeiaAltura),
                       b2Vec2(0.0f, static_cast<float>(kBumperCentroY)), 0.0f);
    } else {
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
    }
    const b2FixtureDef fd = FixtureDef(shape);
    rig_->CreateFixture(&fd);
    partes_.push_back(std::move(parte));
}

void TTavro6::AntesDoPasso(float timeStep) {
    if (damping_ != DampingMode::Box2D21 || !rig_->IsAwake()) return;
    // Box2D 2.1 multiplied w by clamp(1 - h * damping, 0, 1) after applying
    // forces (there are no torques here) and before solving the joint.
    const float factor =
        std::clamp(1.0f - timeStep * static_cast<float>(kAmortecimentoAngularRig), 0.0f, 1.0f);
    rig_->SetAngularVelocity(rig_->GetAngularVelocity() * factor);
}

void TTavro6::Avanca(ParametrosPasso& passo, double timeStep) {
    TTester::Avanca(passo, timeStep);
    // A rig woken again swings again; the one that has just fallen asleep is
    // set where it truly hangs. Everything that reads the settle (the drawing,
    // the readout, the report, the fit) reads it from here.
    if (rig_->IsAwake())
        emRepouso_ = false;
    else if (!emRepouso_)
        Repousa();
    anguloBumper_ = emRepouso_
                        ? -equilibrioGraus_
                        : static_cast<double>(rig_->GetAngle()) * kRadianosParaAnguloBumper;
}

void TTavro6::Repousa() {
    anguloAoAdormecerGraus_ = static_cast<double>(rig_->GetAngle()) * 180.0 / std::numbers::pi;
    // Turned about the pin: the hole on the rig stays on the ceiling's anchor.
    const float angulo = static_cast<float>(equilibrioGraus_ * std::numbers::pi / 180.0);
    const b2Vec2 pino = ceiling_->GetWorldPoint(joint_->GetLocalAnchorB());
    const b2Vec2 furo = b2Mul(b2Rot(angulo), joint_->GetLocalAnchorA());
    // Neither call wakes the body: Box2D zeroed its velocities when it put it
    // to sleep, and moving a body does not wake it.
    rig_->SetTransform(pino - furo, angulo);
    emRepouso_ = true;
}

bool TTavro6::IsRigAwake() const {
    return rig_ != nullptr && rig_->IsAwake();
}

} // namespace tavro
