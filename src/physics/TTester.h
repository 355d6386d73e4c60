#pragma once
// Scene host of the rig physics: owns the Box2D world and steps it.
// Scenes such as the hung rig (UTavro6) derive from it, the way the scenes of
// Box2D's testbed derive from its Test class.

#include <array>
#include <box2d/box2d.h>
#include <cstddef>
#include <memory>

namespace tavro {

/// The step flags passed by reference to every `Avanca` call (`ParametrosPasso`).
/// All four are false in this program, so every call is one 0.1 s world step.
struct ParametrosPasso {
    bool pausa = false;      ///< step with time step 0, or once with 0.1 s when passoUnico
    bool passoUnico = false; ///< one 0.1 s step while paused, then cleared
    bool tempoReal = false;  ///< consume the caller's time step in fixed 0.1 s steps
    bool suspenso = false;   ///< no stepping at all
};

/// One contact point recorded by the pre-solve hook; nothing in the program reads them.
struct PontoContato {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;
    b2Vec2 normal{0.0f, 0.0f};
    b2Vec2 posicao{0.0f, 0.0f};
    b2PointState estado = b2_nullState;
};

class TTester;

/// Clears the scene's mouse-joint reference when Box2D destroys that joint.
class TDestructionListener : public b2DestructionListener {
public:
    explicit TDestructionListener(TTester& tester) : tester_(tester) {}
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    TTester& tester_;
};

/// Base of the physics scenes: a world with gravity (0, -9.80665), sleeping
/// allowed, warm starting and continuous collision off, and an empty static
/// ground body. Not copyable: Box2D keeps pointers back to the scene.
class TTester : public b2ContactListener {
public:
    static constexpr double kPassoFixo = 0.1; ///< the fixed world step, seconds
    static constexpr int kIteracoesVelocidade = 8;
    static constexpr int kIteracoesPosicao = 3;
    static constexpr std::size_t kMaxPontosContato = 2048;
    static constexpr float kGravidade = -9.80665f;

    TTester();
    ~TTester() override;
    TTester(const TTester&) = delete;
    TTester& operator=(const TTester&) = delete;

    /// Advances the world according to the step flags.
    /// With all flags clear this is exactly one world step of 0.1 s, whatever timeStep is.
    virtual void Avanca(ParametrosPasso& passo, double timeStep);

    /// Key hook of the scene base; does nothing in this program.
    virtual void Keyboard(unsigned char key) { (void)key; }
    /// Called when Box2D destroys a joint other than the mouse joint; does nothing here.
    virtual void JointDestroyed(b2Joint* joint) { (void)joint; }

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    b2World& World() { return *world_; }
    const b2World& World() const { return *world_; }
    b2Body* GroundBody() const { return groundBody_; }
    /// Number of completed `Avanca` calls that stepped the world.
    int StepCount() const { return stepCount_; }
    /// Carried remainder of real-time mode, seconds.
    double TimeAccumulator() const { return timeAccumulator_; }
    std::size_t PointCount() const { return pointCount_; }
    const PontoContato& Point(std::size_t i) const { return points_.at(i); }

protected:
    /// Called before every world step with the step's time; scenes use it to
    /// adjust velocities the way an older solver would (see UTavro6).
    virtual void AntesDoPasso(float timeStep) { (void)timeStep; }

private:
    friend class TDestructionListener;
    void StepWorld(float timeStep);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<TDestructionListener> destructionListener_;
    b2Body* groundBody_ = nullptr;
    double timeAccumulator_ = 0.0;
    int stepCount_ = 0;
    std::array<PontoContato, kMaxPontosContato> points_{};
    std::size_t pointCount_ = 0;
    b2MouseJoint* mouseJoint_ = nullptr; // never set in this program
};

} // namespace tavro
