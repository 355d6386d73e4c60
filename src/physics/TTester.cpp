/*
 * Wraps a Box2D world for the rig scene: a static ground body at the origin, sleeping allowed,
 * warm starting and continuous physics off, with the tester itself as contact listener. Avanca
 * steps the world as the ParametrosPasso flags say, and StepWorld calls AntesDoPasso before each
 * Box2D step. During steps, PreSolve records touching contact points up to a fixed cap. The
 * destruction listener clears the mouse-joint pointer or passes other joints on to JointDestroyed.
 */
#include "physics/TTester.h"

namespace tavro {

// Box2D calls this for joints it destroys implicitly; a stale mouse-joint pointer would dangle, so
// only that pointer is cleared.
void TDestructionListener::SayGoodbye(b2Joint* joint) {
    if (tester_.mouseJoint_ == joint) {
        tester_.mouseJoint_ = nullptr;
    } else {
        tester_.JointDestroyed(joint);
    }
}

void TDestructionListener::SayGoodbye(b2Fixture* fixture) {
    (void)fixture;
}

TTester::TTester()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, kGravidade))),
      destructionListener_(std::make_unique<TDestructionListener>(*this)) {
    world_->SetAllowSleeping(true);
    world_->SetDestructionListener(destructionListener_.get());
    world_->SetContactListener(this);
    b2BodyDef bodyDef; // static at the origin
    groundBody_ = world_->CreateBody(&bodyDef);
    world_->SetWarmStarting(false);
    world_->SetContinuousPhysics(false);
}

// The world goes first (its destruction may still call the listener), then the listener.
TTester::~TTester() {
    world_.reset();
    destructionListener_.reset();
}

void TTester::StepWorld(float timeStep) {
    AntesDoPasso(timeStep);
    world_->Step(timeStep, kIteracoesVelocidade, kIteracoesPosicao);
}

void TTester::Avanca(ParametrosPasso& passo, double timeStep) {
    if (!passo.suspenso) {
        // Each unsuspended tick refills the contact points from zero; while suspended, the last
        // tick's points stay.
        pointCount_ = 0;
        if (!passo.tempoReal) timeStep = kPassoFixo;
        if (passo.pausa) {
            timeAccumulator_ = 0.0;
            if (passo.passoUnico) {
                StepWorld(static_cast<float>(kPassoFixo));
                passo.passoUnico = false;
                ++stepCount_;
            } else {
                // A zero time step runs collision, so contacts and PreSolve stay current, but
                // moves no body.
                StepWorld(0.0f);
            }
        } else {
            if (passo.tempoReal) {
                timeAccumulator_ += timeStep;
                // Strict comparison: a delta of 2.5 fixed steps runs two steps and carries half a
                // step; exactly one step's worth also carries.
                while (timeAccumulator_ > kPassoFixo) {
                    StepWorld(static_cast<float>(kPassoFixo));
                    timeAccumulator_ -= kPassoFixo;
                }
                world_->ClearForces();
            } else {
                StepWorld(static_cast<float>(timeStep));
            }
            ++stepCount_;
        }
    }
    // A mouse joint would be refreshed here; this program never creates one.
}

void TTester::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    const b2Manifold* manifold = contact->GetManifold();
    if (manifold->pointCount == 0 || !contact->IsTouching()) return;

    b2PointState state1[b2_maxManifoldPoints];
    b2PointState state2[b2_maxManifoldPoints];
    b2GetPointStates(state1, state2, oldManifold, manifold);
    b2WorldManifold worldManifold;
    contact->GetWorldManifold(&worldManifold);

    // Points beyond kMaxPontosContato in one step are dropped.
    for (int32 i = 0; i < manifold->pointCount && pointCount_ < kMaxPontosContato; ++i) {
        PontoContato& cp = points_[pointCount_++];
        cp.fixtureA = contact->GetFixtureA();
        cp.fixtureB = contact->GetFixtureB();
        cp.normal = worldManifold.normal;
        cp.posicao = worldManifold.points[i];
        cp.estado = state2[i];
    }
}

} // namespace tavro
