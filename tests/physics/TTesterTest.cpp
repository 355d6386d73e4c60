/*
 * Tests for TTester, which holds a Box2D world with a static ground body that has no fixtures, and
 * is driven one call at a time by Avanca with a ParametrosPasso. The tests check how the world is
 * built and how the suspend, pause, single-step and real-time flags change a step. They also check
 * the real-time accumulator, which steps in tenths and carries the remainder, and the contact
 * points PreSolve records, capped at kMaxPontosContato and cleared every step. Joint destruction
 * must reach the JointDestroyed override. Free boxes from AddFreeBox show whether the world
 * actually moved.
 */
#include "physics/TTester.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavro {
namespace {

// A free box to watch the world move.
b2Body* AddFreeBox(b2World& world, b2Vec2 at, float half = 0.1f) {
    // Dynamic with density 1 so gravity moves it; the world owns the body, so the returned pointer
    // dies with the world or with DestroyBody.
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = at;
    b2Body* body = world.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(half, half);
    body->CreateFixture(&box, 1.0f);
    return body;
}

TEST(TTester, WorldIsBuiltAsSpecified) {
    TTester t;
    const b2World& w = t.World();
    EXPECT_FLOAT_EQ(w.GetGravity().x, 0.0f);
    EXPECT_FLOAT_EQ(w.GetGravity().y, -9.80665f);
    EXPECT_TRUE(w.GetAllowSleeping());
    EXPECT_FALSE(w.GetWarmStarting());
    EXPECT_FALSE(w.GetContinuousPhysics());
    ASSERT_EQ(w.GetBodyCount(), 1);
    ASSERT_NE(t.GroundBody(), nullptr);
    EXPECT_EQ(t.GroundBody()->GetType(), b2_staticBody);
    EXPECT_EQ(t.GroundBody()->GetFixtureList(), nullptr);
    EXPECT_FLOAT_EQ(t.GroundBody()->GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(t.GroundBody()->GetPosition().y, 0.0f);
    EXPECT_EQ(t.StepCount(), 0);
    EXPECT_EQ(t.PointCount(), 0u);
}

TEST(TTester, EveryCallIsOneTenthSecondStepWhateverTheTimeStep) {
    float y[3];
    // The time steps span five orders of magnitude; the positions must still be bit-equal, so when
    // tempoReal is off the argument cannot enter the step.
    const double timeSteps[3] = {0.0001, 0.1, 7.5};
    for (int i = 0; i < 3; ++i) {
        TTester t;
        b2Body* b = AddFreeBox(t.World(), b2Vec2(0.0f, 10.0f));
        ParametrosPasso p;
        t.Avanca(p, timeSteps[i]);
        EXPECT_EQ(t.StepCount(), 1);
        y[i] = b->GetPosition().y;
    }
    EXPECT_EQ(y[0], y[1]);
    EXPECT_EQ(y[1], y[2]);
    // Semi-implicit Euler: v = -g h, y = 10 - g h^2.
    EXPECT_NEAR(y[0], 10.0f - 9.80665f * 0.01f, 1e-5);
}

TEST(TTester, SuspendedDoesNothing) {
    TTester t;
    b2Body* b = AddFreeBox(t.World(), b2Vec2(0.0f, 10.0f));
    ParametrosPasso p;
    p.suspenso = true;
    p.pausa = true;
    p.passoUnico = true;
    // Suspension wins over both pause and single-step: nothing is counted and the single-step
    // request is left pending.
    t.Avanca(p, 0.1);
    EXPECT_EQ(t.StepCount(), 0);
    EXPECT_FLOAT_EQ(b->GetPosition().y, 10.0f);
    EXPECT_TRUE(p.passoUnico);
}

TEST(TTester, PausedStepsWithZeroTimeAndSingleStepOnce) {
    TTester t;
    b2Body* b = AddFreeBox(t.World(), b2Vec2(0.0f, 10.0f));
    ParametrosPasso p;
    p.pausa = true;
    // Paused without single-step, the call is not counted and the box stays at 10.
    t.Avanca(p, 0.1);
    EXPECT_EQ(t.StepCount(), 0);
    EXPECT_FLOAT_EQ(b->GetPosition().y, 10.0f);

    p.passoUnico = true;
    // The single-step flag is consumed, one step is counted and gravity moves the box.
    t.Avanca(p, 0.1);
    EXPECT_FALSE(p.passoUnico);
    EXPECT_EQ(t.StepCount(), 1);
    EXPECT_LT(b->GetPosition().y, 10.0f);
}

TEST(TTester, RealTimeConsumesDeltaInTenthsAndCarriesTheRest) {
    TTester t;
    b2Body* b = AddFreeBox(t.World(), b2Vec2(0.0f, 10.0f));
    ParametrosPasso p;
    p.tempoReal = true;
    t.Avanca(p, 0.25); // two world steps, 0.05 carried
    // StepCount counts calls, not world steps: 0.25 s gives two 0.1 s world steps yet the count is
    // 1.
    EXPECT_EQ(t.StepCount(), 1);
    // 0.25 - 2 x 0.1 leaves 0.05 s in the accumulator.
    EXPECT_NEAR(t.TimeAccumulator(), 0.05, 1e-12);
    // After two steps: v = -2 g h, y = 10 - g h^2 - 2 g h^2.
    EXPECT_NEAR(b->GetPosition().y, 10.0f - 3.0f * 9.80665f * 0.01f, 1e-4);
    t.Avanca(p, 0.04); // 0.09: no world step, still counted
    EXPECT_EQ(t.StepCount(), 2);
    // With no world step the box stays where the two earlier steps left it.
    EXPECT_NEAR(b->GetPosition().y, 10.0f - 3.0f * 9.80665f * 0.01f, 1e-4);
    p.pausa = true; // pausing forgets the carried time
    t.Avanca(p, 0.0);
    EXPECT_EQ(t.TimeAccumulator(), 0.0);
}

TEST(TTester, PreSolveRecordsTouchingPointsUpTo2048) {
    TTester t;
    b2BodyDef bd;
    b2Body* floor = t.World().CreateBody(&bd);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-200.0f, 0.0f), b2Vec2(200.0f, 0.0f));
    floor->CreateFixture(&edge, 1.0f);
    // 1100 boxes resting on the floor, two manifold points each.
    for (int i = 0; i < 1100; ++i) {
        // x runs from -180 to 149.7, inside the ±200 floor; 0.3 m spacing for 0.2 m boxes leaves
        // gaps, so each box touches only the floor.
        AddFreeBox(t.World(), b2Vec2(-180.0f + 0.3f * static_cast<float>(i), 0.1f));
    }
    ParametrosPasso p;
    t.Avanca(p, 0.1);
    // The first step lets Box2D find the new contacts; PreSolve reports their points on the next
    // one. 1100 x 2 = 2200 points exceeds the cap.
    t.Avanca(p, 0.1);
    EXPECT_EQ(t.PointCount(), TTester::kMaxPontosContato);
    const PontoContato& cp = t.Point(0);
    EXPECT_NE(cp.fixtureA, nullptr);
    EXPECT_NE(cp.fixtureB, nullptr);
    // An edge along x gives a vertical normal whichever fixture is A.
    EXPECT_NEAR(std::abs(cp.normal.y), 1.0f, 1e-5);
    EXPECT_NEAR(cp.posicao.y, 0.0f, 0.02f);
}

TEST(TTester, ContactPointsAreClearedAtEveryStep) {
    TTester t;
    b2BodyDef bd;
    b2Body* floor = t.World().CreateBody(&bd);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-5.0f, 0.0f), b2Vec2(5.0f, 0.0f));
    floor->CreateFixture(&edge, 1.0f);
    b2Body* box = AddFreeBox(t.World(), b2Vec2(0.0f, 0.1f));
    ParametrosPasso p;
    t.Avanca(p, 0.1);
    t.Avanca(p, 0.1);
    // One box resting on the edge gives a two-point manifold.
    EXPECT_EQ(t.PointCount(), 2u);
    t.World().DestroyBody(box);
    t.Avanca(p, 0.1);
    // With the box gone, no stale points survive, so the list is reset before each step rather
    // than appended.
    EXPECT_EQ(t.PointCount(), 0u);
}

// Counts the joints the scene reports as destroyed.
class JointWatcher : public TTester {
public:
    int destroyed = 0;
    void JointDestroyed(b2Joint*) override { ++destroyed; }
};

TEST(TTester, DestructionListenerForwardsOtherJoints) {
    JointWatcher t;
    b2Body* a = AddFreeBox(t.World(), b2Vec2(0.0f, 1.0f));
    b2RevoluteJointDef jd;
    // A revolute joint between the tester's ground and the box, so that destroying the box takes
    // the joint with it.
    jd.Initialize(t.GroundBody(), a, b2Vec2(0.0f, 1.0f));
    t.World().CreateJoint(&jd);
    t.World().DestroyBody(a); // implicit joint destruction goes through the listener
    EXPECT_EQ(t.destroyed, 1);
}

} // namespace
} // namespace tavro
