#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/EffectRenderer.h"

#include <vector>

namespace Engine {

enum class ParticleSimulationSpace { Local, World };

// A value picked uniformly between two bounds for each new particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("min", min);
        f("max", max);
    }
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;

    template <class F>
    void DescribeFields(F& f) {
        f("time", time);
        f("count", count);
    }
};

// Everything that shapes a system's particles. Changes apply to particles emitted afterwards (the
// over-lifetime values and gravity to all of them).
struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    // Starts the system at the first update after its object is shown, unless played or stopped before.
    bool playOnAwake = true;
    int maxParticles = 100;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{1.0f, 1.0f};
    // Each particle's start colour is a random blend of the two.
    Color startColorA = Color::white();
    Color startColorB = Color::white();
    // Times the downward 9.81 m/s^2.
    float gravityModifier = 0.0f;
    // Velocity falls by 1 / (1 + drag * dt) per step.
    float drag = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float rateOverTime = 10.0f;
    // Times within each cycle of `duration`.
    std::vector<ParticleBurst> bursts;
    // Particles leave from a sphere of this radius, inside a cone around the local +z of this half
    // angle in degrees (180: every direction).
    float shapeRadius = 0.0f;
    float shapeAngle = 25.0f;
    // Over each particle's life 0..1; an empty gradient or curve changes nothing.
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;

    // Read and written as a JSON record (engine/json/JsonRecord.h); gradients and curves need
    // engine/json/MathJsonTraits.h where the record is read.
    template <class F>
    void DescribeFields(F& f) {
        f("duration", duration);
        f("looping", looping);
        f("playOnAwake", playOnAwake);
        f("maxParticles", maxParticles);
        f("startLifetime", startLifetime);
        f("startSpeed", startSpeed);
        f("startSize", startSize);
        f("startColorA", startColorA);
        f("startColorB", startColorB);
        f("gravityModifier", gravityModifier);
        f("drag", drag);
        f("simulationSpace", simulationSpace);
        f("rateOverTime", rateOverTime);
        f("bursts", bursts);
        f("shapeRadius", shapeRadius);
        f("shapeAngle", shapeAngle);
        f("colorOverLifetime", colorOverLifetime);
        f("sizeOverLifetime", sizeOverLifetime);
    }
};

// Emits and moves particles on the engine's time in Update, deterministically from its own seed; the
// renderer draws them as camera-facing quads in one batch.
//
// A system plays from Play until it has stopped emitting (Stop, or the end of a non-looping run) and
// its last particle has died: particles that are out finish their lives after Stop.
class ParticleSystem : public EffectRenderer {
public:
    ParticleSettings& settings() { return config; }
    const ParticleSettings& settings() const { return config; }
    void SetRandomSeed(uint32_t seed) { random.SetSeed(seed); }

    void Play(bool withChildren = true);
    // Stops emitting; existing particles live on.
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Advances the system by deltaTime seconds (Update does it with the frame's delta).
    void Simulate(float deltaTime);

    bool isPlaying() const { return playing; }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    // Playing, or any system under it (withChildren) playing.
    bool IsAlive(bool withChildren = true) const;
    // The particles' centres in world space.
    std::vector<Vector3> ParticlePositions() const;

    void BuildGeometry(const EffectView& view, EffectGeometry& geometry) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit) const;
    void PlaySelf();
    void StopSelf();
    void ClearSelf();
    void Move(float deltaTime);
    void EmitOver(double from, double to);
    void EmitBursts(double from, double to);
    void Emit(int count);
    Vector3 WorldPosition(const Particle& particle) const;

    ParticleSettings config;
    Random random{1};
    std::vector<Particle> particles;
    // Time since Play and particles emitted by the rate in that time.
    double playTime = 0.0;
    long long emittedByRate = 0;
    bool playing = false;
    bool emitting = false;
    bool playOnAwakePending = false;
};

} // namespace Engine
