#pragma once

#include "Math/Random.h"
#include "Platform/Rendering/Renderer.h"

// Where particles start and which way they fly.
enum class EmitterShape {
    Sphere,  // anywhere within Radius, flying outward
    Cone,    // from a disc of Radius, flying forward within Angle
    Ring,    // from a circle of Radius in the xz plane, flying outward
};
ENUM_NAMES(EmitterShape, Sphere, Cone, Ring)

// A value drawn afresh for each particle. In content: one number, or [least, greatest].
struct ParticleRange {
    float Min = 0;
    float Max = 0;

    ParticleRange(float value = 0) : Min(value), Max(value) {}
    void ReadFrom(const FieldReader& reader);
};

// Emits and draws particles on the scaled clock. Sizes, speeds and the shape grow with its object's scale.
// The controls also act on the emitters among its children, so that one effect can have several layers.
class ParticleEmitter : public Renderer {
    COMPONENT(ParticleEmitter, Renderer)

public:
    // Emission
    bool PlayOnEnable = true;
    bool Loop = true;
    float Duration = 1;  // of emission, unless it loops
    float Delay = 0;
    bool EmissionEnabled = true;
    float EmissionRate = 0;  // a second
    int Burst = 0;           // at the start
    int MaxParticles = 200;
    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    float Angle = 0;
    bool WorldSpace = false;  // particles stay behind when the emitter moves

    // Each particle
    ParticleRange StartLifetime = 1;
    ParticleRange StartSpeed;
    ParticleRange StartSize = 1;
    ParticleRange Spin;  // degrees a second
    Colour StartColour = Colour::White;
    Gradient ColourOverLife;
    Curve SizeOverLife;
    float Drag = 0;

    // Drawing
    bool Visible = true;      // particles move on while unseen
    float Stretch = 0;        // drawn as streaks, as long as this many seconds of flight
    bool Flat = false;        // lying in the emitter's xz plane, instead of facing the camera
    float MaxScreenSize = 2;  // as a fraction of the view's height
    float NearFade = 0;       // particles fade out when nearer to the camera than this

    void Play();
    void Stop();  // particles in flight live on
    void Clear();
    void Simulate(float seconds);  // at once, emitting as if playing
    bool IsPlaying() const { return playing; }
    bool IsAlive() const;  // particles are in flight, or yet to come
    int GetParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(RenderQueue& list) const override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        Colour Paint;
        float Size;
        float Angle;  // radians
        float Spin;
        float Age;
        float Lifetime;
    };

    std::vector<Ref<ParticleEmitter>> GetLayers() const;
    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void Emit(int count, float overSeconds);
    Particle MakeParticle();
    Vector3 DrawDirection();
    float Draw(const ParticleRange& range) { return random.NextFloat(range.Min, range.Max); }
    void SubmitParticle(RenderQueue& list, const Particle& particle, const Matrix4& toWorld, float scale) const;

    std::vector<Particle> particles;
    RandomGenerator random;  // its own, so that what is shown never changes what happens
    std::optional<Vector3> lastPosition;
    float playTime = 0;
    float owedParticles = 0;
    bool playing = false;
    bool burstDone = false;
};
