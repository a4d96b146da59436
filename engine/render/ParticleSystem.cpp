/*
 * Runs particle effects as a small state machine over a list of particles. Each update goes
 * through Simulate, which first ages and moves the particles that are out, then emits those due by
 * rate and by burst in the time just passed, and ends the run when nothing emits and nothing is
 * left. Play, Stop and Clear only flip the flags or empty the list, for one system or a whole
 * subtree. Positions are kept in the simulation space and turned into world space only when read
 * or drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
// Keeps float sums of frame times from losing a particle at whole counts.
constexpr double CountTolerance = 1e-4;

} // namespace

// Decided at the next update, so settings made right after the component is added count.
void ParticleSystem::OnEnable() { playOnAwakePending = true; }

// Room for the most particles it may hold, taken once its builder has set it up rather than while emitting.
void ParticleSystem::Start() {
    // A negative limit cast to size_t would ask for an enormous block.
    if (config.maxParticles > 0) particles.reserve(static_cast<size_t>(config.maxParticles));
}

void ParticleSystem::Update() {
    if (playOnAwakePending) {
        playOnAwakePending = false;
        // A system enabled again while particles of a stopped run are still out lets them finish
        // instead of starting a new run.
        if (config.playOnAwake && !playing) PlaySelf();
    }
    Simulate(Time::deltaTime());
}

// Effects are switched on and off while racing (by car speed), so the walk builds no list.
template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) const {
    if (withChildren)
        gameObject()->ForEachComponentInChildren<ParticleSystem>(true, visit);
    else
        visit(const_cast<ParticleSystem*>(this));
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* system) { system->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* system) { system->StopSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* system) { system->ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForEachSystem(withChildren, [&alive](const ParticleSystem* system) { alive = alive || system->playing; });
    return alive;
}

void ParticleSystem::PlaySelf() {
    playOnAwakePending = false;
    // Play on an emitting system changes nothing, so repeated calls do not restart its clock.
    // After Stop it starts a new run at time 0, and particles from the old run live on.
    if (emitting) return;
    playing = true;
    emitting = true;
    playTime = 0.0;
    emittedByRate = 0;
}

void ParticleSystem::StopSelf() {
    playOnAwakePending = false;
    emitting = false;
    // With particles still out, playing stays set until Simulate sees the last one die.
    if (particles.empty()) playing = false;
}

void ParticleSystem::ClearSelf() {
    particles.clear();
    if (!emitting) playing = false;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!playing || deltaTime <= 0.0f) return;
    // Moving comes before emitting, so new particles are first drawn at their starting point with
    // age 0, and the dead have already made room under maxParticles.
    Move(deltaTime);
    if (emitting) {
        const double from = playTime;
        playTime += deltaTime;
        const double duration = std::max(config.duration, 1e-3f);
        // The last step of a single run is cut at the duration: with duration 1, a step from 0.98
        // to 1.03 emits only for 0.98 to 1.
        if (!config.looping && playTime >= duration) {
            EmitOver(from, duration);
            emitting = false;
        } else {
            EmitOver(from, playTime);
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

void ParticleSystem::Move(float deltaTime) {
    std::erase_if(particles, [deltaTime](Particle& p) {
        p.age += deltaTime;
        return p.age >= p.lifetime;
    });
    Vector3 gravity = Vector3::down() * (Gravity * config.gravityModifier);
    // Local particles keep their velocity in the object's axes, so world down has to be turned
    // into those axes or gravity would tilt with the object.
    if (config.simulationSpace == ParticleSimulationSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
    // Dividing keeps the factor between 0 and 1 for any drag from 0 up, so a long step cannot
    // reverse the velocity: drag 2 over 0.5 s gives 1 / (1 + 1) = 0.5.
    const float damping = 1.0f / (1.0f + config.drag * deltaTime);
    for (Particle& p : particles) {
        p.velocity = (p.velocity + gravity * deltaTime) * damping;
        p.position = p.position + p.velocity * deltaTime;
    }
}

void ParticleSystem::EmitOver(double from, double to) {
    // The count due is taken from the whole run time, not summed per frame, so fractions are not
    // lost: at rate 10, time 0.25 gives 2 particles and time 0.3 gives 3, so that step emits 1.
    const auto byRate = static_cast<long long>(std::floor(config.rateOverTime * to + CountTolerance));
    if (byRate > emittedByRate) {
        Emit(static_cast<int>(byRate - emittedByRate));
        // Advances by the full count even when Emit stopped at maxParticles, so particles refused
        // for lack of room are not made up later in a rush.
        emittedByRate = byRate;
    }
    EmitBursts(from, to);
}

// Fires the bursts whose time falls in from <= at < to. The half-open range makes a burst on the
// border of two steps fire once, in the later one. A step may span cycles: with duration 2 and a
// burst at 0.5, the step from 1.9 to 2.6 tries 0.5 and 2.5 and fires only the second.
void ParticleSystem::EmitBursts(double from, double to) {
    if (config.bursts.empty()) return;
    // The same floor as in Simulate; it also keeps a zero duration from dividing by zero below.
    const double duration = std::max(config.duration, 1e-3f);
    const auto firstCycle = static_cast<long long>(std::floor(from / duration));
    const auto lastCycle = static_cast<long long>(std::floor(to / duration));
    for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ParticleBurst& burst : config.bursts) {
            if (burst.time < 0.0f || burst.time >= duration) continue;
            const double at = static_cast<double>(cycle) * duration + burst.time;
            if (at >= from && at < to) Emit(burst.count);
        }
    }
}

// Each particle draws its random numbers in a fixed order, so adding, removing or reordering a
// draw changes what a given seed produces.
void ParticleSystem::Emit(int count) {
    const bool world = config.simulationSpace == ParticleSimulationSpace::World;
    const Transform* own = transform();
    // At 0 degrees the cosine is 1 and all particles go along +z; at 180 it is -1 and the range
    // covers the whole sphere.
    const float cosAngle = std::cos(Mathf::Clamp(config.shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    for (int n = 0; n < count && particleCount() < config.maxParticles; ++n) {
        // Uniform over the cone's cap: cos of the angle off +z is uniform.
        const float z = random.Range(cosAngle, 1.0f);
        const float around = random.Range(0.0f, 2.0f * Mathf::PI);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const Vector3 direction(ring * std::cos(around), ring * std::sin(around), z);
        Vector3 position = random.insideUnitSphere() * config.shapeRadius;
        Vector3 velocity = direction * random.Range(config.startSpeed.min, config.startSpeed.max);
        // World particles take the transform's pose once, here, so they stay behind when the
        // object moves on; local ones are placed again at each read.
        if (world) {
            position = own->TransformPoint(position);
            velocity = own->TransformDirection(velocity);
        }
        Particle particle;
        particle.position = position;
        particle.velocity = velocity;
        particle.color = Color::Lerp(config.startColorA, config.startColorB, random.value());
        particle.size = random.Range(config.startSize.min, config.startSize.max);
        // Kept above zero because BuildGeometry divides the age by it.
        particle.lifetime = std::max(random.Range(config.startLifetime.min, config.startLifetime.max), 1e-3f);
        particles.push_back(particle);
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (config.simulationSpace == ParticleSimulationSpace::World) return particle.position;
    return transform()->TransformPoint(particle.position);
}

std::vector<Vector3> ParticleSystem::ParticlePositions() const {
    std::vector<Vector3> positions;
    positions.reserve(particles.size());
    for (const Particle& p : particles) positions.push_back(WorldPosition(p));
    return positions;
}

void ParticleSystem::BuildGeometry(const EffectView& view, EffectGeometry& geometry) const {
    const bool sized = config.sizeOverLifetime.length() > 0;
    for (const Particle& p : particles) {
        const float t = p.age / p.lifetime;
        const float size = p.size * (sized ? config.sizeOverLifetime.Evaluate(t) : 1.0f);
        if (size <= 0.0f) continue;
        geometry.AddQuad(WorldPosition(p), size * 0.5f, view, p.color * config.colorOverLifetime.Evaluate(t));
    }
}

} // namespace Engine
