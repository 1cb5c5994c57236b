/*
 * Simulates particles on the processor and draws each as a quad. Play, Stop, Clear and Simulate
 * act on the emitters that GetLayers finds, while enabling, disabling and the late update concern
 * this emitter alone. Advance moves the living particles before Emit adds new ones, because
 * newborns are already aged to the end of the step. Particles are kept in world space or in the
 * object's own space according to WorldSpace, and Emit and Submit must agree on which.
 */
#include "Platform/Rendering/ParticleEmitter.h"

#include <algorithm>

#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Pipeline/RenderQueue.h"

namespace {
constexpr float ParticleWarmUpStep = 0.25f;
}

void ParticleRange::ReadFrom(const FieldReader& reader) {
    Vector2 ends;
    // A range is stored as a pair, the least value first.
    reader.Read(ends);
    Min = ends.x;
    Max = ends.y;
}

DESCRIBE(ParticleEmitter) {
    schema.Fields(FIELD(PlayOnEnable), FIELD(Loop), FIELD(Duration), FIELD(Delay), FIELD(EmissionEnabled),
                  FIELD(EmissionRate), FIELD(Burst), FIELD(MaxParticles), FIELD(Shape), FIELD(Radius), FIELD(Angle),
                  FIELD(WorldSpace), FIELD(StartLifetime), FIELD(StartSpeed), FIELD(StartSize), FIELD(Spin),
                  FIELD(StartColour), FIELD(ColourOverLife), FIELD(SizeOverLife), FIELD(Drag), FIELD(Visible),
                  FIELD(Stretch), FIELD(Flat), FIELD(MaxScreenSize), FIELD(NearFade));
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& layer : GetLayers()) layer->Begin();
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& layer : GetLayers()) layer->playing = false;
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& layer : GetLayers()) {
        layer->particles.clear();
        layer->lastPosition.reset();
    }
}

void ParticleEmitter::Simulate(float seconds) {
    for (const Ref<ParticleEmitter>& layer : GetLayers()) {
        // Has no effect on a layer that is already playing, which then simply runs on from where
        // it is.
        layer->Begin();
        // Long warm-ups are cut into steps so that drag and emission keep up: 0.6 seconds runs as
        // 0.25, 0.25 and 0.1.
        for (float left = seconds; left > 0; left -= ParticleWarmUpStep) {
            layer->Advance(std::min(left, ParticleWarmUpStep));
        }
    }
}

bool ParticleEmitter::IsAlive() const {
    const auto isAlive = [](const ParticleEmitter& layer) { return layer.playing || !layer.particles.empty(); };
    return isAlive(*this) || std::ranges::any_of(GetLayers(), [&](const auto& layer) { return isAlive(*layer); });
}

void ParticleEmitter::OnCreated() { random = RandomGenerator(static_cast<int>(GetInstanceId())); }

void ParticleEmitter::OnEnabled() {
    Renderer::OnEnabled();
    if (PlayOnEnable) Begin();
}

void ParticleEmitter::OnDisabled() {
    Renderer::OnDisabled();
    particles.clear();
    playing = false;
}

void ParticleEmitter::OnLateUpdate() {
    if (Time::Delta() > 0) Advance(Time::Delta());
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::GetLayers() const {
    return GetComponentsInChildren<ParticleEmitter>();
}

void ParticleEmitter::Begin() {
    if (playing) return;
    playing = true;
    burstDone = false;
    // Starting below zero makes the delay part of the clock; Advance emits nothing until it
    // reaches zero.
    playTime = -Delay;
    owedParticles = 0;
    // Forgetting the old position keeps a restarted stream from stretching back to where it last
    // played.
    lastPosition.reset();
}

void ParticleEmitter::Advance(float seconds) {
    MoveParticles(seconds);
    if (!playing) return;
    playTime += seconds;
    if (playTime < 0) return;

    if (EmissionEnabled) {
        // Over no time at all, so the whole burst is born at age zero and at the present position.
        if (!burstDone) Emit(Burst, 0);
        owedParticles += EmissionRate * seconds;
        const int count = ToInt(owedParticles);
        // The remainder carries over to the next step. At 10 a second and 0.016 seconds a step,
        // 0.16 of a particle is owed each time and would otherwise be lost.
        owedParticles -= static_cast<float>(count);
        Emit(count, seconds);
    }
    // Set even while emission is off, so turning it on later does not release the burst.
    burstDone = true;
    // Must follow Emit, which needs the position at the end of the step before.
    if (WorldSpace) lastPosition = GetObject().GetPosition();
    if (!Loop && playTime >= Duration) playing = false;
}

// One pass ages the particles, moves those that live on and closes them up, in their order, over those that died. The
// living between one death and the next are moved up together once the run ends, so that the loop that moves them
// does not also ask of each whether it must be copied.
void ParticleEmitter::MoveParticles(float seconds) {
    // Dividing keeps the factor above zero however long the step is, so drag cannot reverse a
    // particle. A drag of 2 over 0.5 seconds halves the speed.
    const float slowing = 1 / (1 + Drag * seconds);
    auto kept = particles.begin();  // the end of those already in their place
    auto run = particles.begin();   // the first living since the last death
    const auto closeRun = [&](std::vector<Particle>::iterator end) {
        // Until the first death, run equals kept and nothing needs to move. With A, B, dead, C, D
        // the first run ends at 2; C and D then move down to places 2 and 3, and the last place is
        // erased.
        kept = run == kept ? end : std::move(run, end, kept);
    };
    for (auto particle = particles.begin(); particle != particles.end(); ++particle) {
        particle->Age += seconds;
        if (particle->Age >= particle->Lifetime) {
            closeRun(particle);
            run = particle + 1;
            continue;
        }
        particle->Velocity *= slowing;
        particle->Position += particle->Velocity * seconds;
        particle->Angle += particle->Spin * seconds;
    }
    closeRun(particles.end());
    particles.erase(kept, particles.end());
}

// Births are spread over the time that has passed and the path taken, so a stream is even at any frame rate.
void ParticleEmitter::Emit(int count, float overSeconds) {
    count = std::min(count, MaxParticles - GetParticleCount());
    if (count <= 0) return;
    const Matrix4 world = WorldSpace ? GetObject().GetWorldMatrix() : Matrix4(1);
    // Points from where the emitter is now to where it was, or is zero on the first step and for a
    // burst.
    const Vector3 backwards = lastPosition && overSeconds > 0 ? *lastPosition - Vector3(world[3]) : Vector3();

    for (int i = 0; i < count; ++i) {
        // Splits the step into equal slots with one random birth in each. Of four particles, the
        // second is born between 0.25 and 0.5 of the step ago.
        const float earlier = (static_cast<float>(i) + random.NextFloat()) / static_cast<float>(count);
        Particle particle = MakeParticle();
        particle.Age = earlier * overSeconds;
        // A short life may already have ended within a long step.
        if (particle.Age >= particle.Lifetime) continue;
        particle.Position += particle.Velocity * particle.Age;
        if (WorldSpace) {
            // If the emitter moved 2 units, a particle born half a step ago starts 1 unit back
            // along the path.
            particle.Position = Vector3(world * Vector4(particle.Position, 1)) + backwards * earlier;
            // The zero in w leaves the object's position out of the velocity.
            particle.Velocity = world * Vector4(particle.Velocity, 0);
            // The scale is fixed at birth here. Submit uses an identity matrix for these
            // particles, so it is not applied twice.
            particle.Size *= Length(Vector3(world[0]));
        }
        particles.push_back(particle);
    }
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
    Particle particle{};
    const Vector3 direction = DrawDirection();
    const float spread = random.NextFloat();
    switch (Shape) {
        // The cube root fills the volume evenly; without it particles would crowd the centre. The
        // cone's disc needs a square root for the same reason.
        case EmitterShape::Sphere: particle.Position = direction * (Radius * std::cbrt(spread)); break;
        case EmitterShape::Cone:
            particle.Position = Normalized({direction.x, direction.y, 0}) * (Radius * std::sqrt(spread));
            break;
        case EmitterShape::Ring: particle.Position = direction * Radius; break;
    }
    particle.Velocity = direction * Draw(StartSpeed);
    particle.Paint = StartColour;
    particle.Size = Draw(StartSize);
    particle.Angle = random.NextFloat(0, 2 * Pi);
    particle.Spin = Draw(Spin) * DegToRad;
    particle.Lifetime = Draw(StartLifetime);
    return particle;
}

Vector3 ParticleEmitter::DrawDirection() {
    const float around = random.NextFloat(0, 2 * Pi);
    if (Shape == EmitterShape::Ring) return {std::cos(around), 0, std::sin(around)};
    // An even draw along the axis spreads directions evenly over the sphere, or over its cap for a
    // cone. Angle is measured from the axis: 60 degrees draws from 0.5 to 1.
    const float ahead = random.NextFloat(Shape == EmitterShape::Cone ? std::cos(Angle * DegToRad) : -1, 1);
    // Rounding could take the difference just below zero, where the root is not a number.
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
    return {std::cos(around) * aside, std::sin(around) * aside, ahead};
}

void ParticleEmitter::Submit(RenderQueue& list) const {
    if (!Visible || !material || particles.empty()) return;
    const Matrix4 toWorld = WorldSpace ? Matrix4(1) : GetObject().GetWorldMatrix();
    const float scale = Length(Vector3(toWorld[0]));
    list.BeginShapes(*material, GetObject().GetPosition());
    for (const Particle& particle : particles) SubmitParticle(list, particle, toWorld, scale);
}

void ParticleEmitter::SubmitParticle(RenderQueue& list, const Particle& particle, const Matrix4& toWorld,
                                     float scale) const {
    const View& view = list.GetView();
    // Stays below 1, and Lifetime is not zero, because Emit and MoveParticles discard a particle
    // whose age has reached its lifetime.
    const float life = particle.Age / particle.Lifetime;
    const Vector3 centre = WorldSpace ? particle.Position : Vector3(toWorld * Vector4(particle.Position, 1));
    const float size = particle.Size * scale * (SizeOverLife.IsEmpty() ? 1 : SizeOverLife.Evaluate(life));
    // Limits the size to a share of the view's height at that distance, so particles near the
    // camera do not fill the screen.
    const float halfSize = std::min(size, view.GetHeightAt(centre) * MaxScreenSize) / 2;
    if (halfSize <= 0 || !view.Sees(centre, size)) return;

    Colour colour = particle.Paint * Tint;
    if (!ColourOverLife.IsEmpty()) colour = colour * ColourOverLife.Evaluate(life);
    // With NearFade at 4, a particle 3 units away has half its alpha, and one within 2 units is
    // dropped below.
    if (NearFade > 0) colour.a *= InverseLerp(NearFade / 2, NearFade, Distance(centre, view.Position));
    if (colour.a <= 0) return;

    if (Stretch > 0) {
        const Vector3 toCamera = Normalized(view.Position - centre);
        // Flattening the motion into the plane facing the camera shortens the streak of a particle
        // flying toward it. Half the stretch is used because AddQuad takes half extents.
        const Vector3 flight = ProjectOnPlane(toWorld * Vector4(particle.Velocity * (Stretch / 2), 0), toCamera);
        // With almost no sideways motion there is no direction to normalise, so the camera's right
        // serves instead.
        const Vector3 along = LengthSquared(flight) > 1e-8f ? Normalized(flight) : view.Right;
        list.AddQuad(centre, flight + along * halfSize, Cross(along, toCamera) * halfSize, colour);
        return;
    }
    const Vector3 right = Flat ? GetObject().GetRight() : view.Right;
    const Vector3 up = Flat ? GetObject().GetForward() : view.Up;
    const float cosine = std::cos(particle.Angle) * halfSize;
    const float sine = std::sin(particle.Angle) * halfSize;
    // Turns both half sides by the particle's angle within their plane, which keeps them
    // perpendicular.
    list.AddQuad(centre, right * cosine + up * sine, up * cosine - right * sine, colour);
}
