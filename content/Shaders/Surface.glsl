// Every mesh, particle and ribbon. One of LIT, UNLIT, PLANET, ATMOSPHERE and FRESNEL is defined, with
// POINT_LIGHTS (a count) and any of INSTANCED, TEXTURED, EMISSION_MAP, FOG, ADDITIVE and SEE_THROUGH (the part of a
// surface that lies behind something already drawn).
// Colours are authored as they look on screen; lighting squares them, works on that, and takes the root again.

varying vec3 vFromCamera;
varying vec2 vUv;
varying vec4 vColour;
#ifndef UNLIT
varying vec3 vNormal;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
#ifdef INSTANCED
layout(location = 4) in mat3x4 aPlacement;  // the rows of the model matrix
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aUvTransform;
#endif

uniform mat4 uViewProjection;  // of positions relative to the camera, which keeps them precise far from the origin
uniform vec3 uCameraPosition;
uniform vec4 uColour;
uniform vec4 uUvTransform;

void main() {
#ifdef INSTANCED
    vec3 position = vec4(aPosition, 1.0) * aPlacement;
    vec3 normal = vec4(aNormal, 0.0) * aPlacement;
    vec2 uv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColour = aColour * aTint * uColour;
#else
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vec2 uv = aUv;
    vColour = aColour * uColour;
#endif
#ifndef UNLIT
    vNormal = normal;
#endif
    vUv = uv * uUvTransform.xy + uUvTransform.zw;
    vFromCamera = position - uCameraPosition;
    gl_Position = uViewProjection * vec4(vFromCamera, 1.0);
}

#else

uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
uniform vec4 uEmission;
uniform vec4 uFinish;  // roughness, metalness, rim, opacity
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uAmbientLight;
uniform vec4 uFogColour;
uniform vec2 uFogRange;  // start, 1 / depth
#ifdef SEE_THROUGH
uniform float uSeeThrough;  // the share of its strength at which a hidden surface shows
#endif
#if POINT_LIGHTS > 0
uniform vec4 uLightPlaces[POINT_LIGHTS];  // position from the camera, 1 / range squared
uniform vec4 uLightColours[POINT_LIGHTS];
#endif

out vec4 oColour;

// Rolls highlights off, so that a sunlit hull keeps its detail.
vec3 Develop(vec3 light) { return sqrt(light * (1.0 + 0.25 * light) / (1.0 + 0.55 * light)); }

float Highlight(vec3 normal, vec3 toEye, float roughness) {
    float facing = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    float width = roughness * roughness * roughness * roughness;
    float spread = facing * facing * (width - 1.0) + 1.0;
    return 0.25 * width / (spread * spread);
}

vec3 ShadeHull(vec3 paint, vec3 normal, vec3 toEye) {
    vec3 albedo = paint * paint;
    float sunward = dot(normal, uToSun);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);

    // The sky is brighter above, and fills in the side that the sun misses.
    vec3 light = uAmbientLight * (0.9 + 0.45 * normal.y + 0.7 * max(-sunward, 0.0));
    light += uSunLight * max(sunward, 0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uLightPlaces[i].xyz - vFromCamera;
        float squaredDistance = dot(toLight, toLight) + 0.001;
        float reach = max(1.0 - squaredDistance * uLightPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squaredDistance) * 0.8 + 0.2, 0.0);
        light += uLightColours[i].rgb * reach * reach * facing;
    }
#endif

    vec3 mirror = mix(vec3(0.05), albedo, uFinish.y);
    vec3 shine = mirror * uSunLight * max(sunward, 0.0) * Highlight(normal, toEye, uFinish.x);
    vec3 backLight = uAmbientLight + uSunLight * 0.3 * max(-dot(toEye, uToSun), 0.0);
    vec3 rim = backLight * (albedo + 0.25) * uFinish.z * edge * edge * edge;
    return albedo * light * (1.0 - 0.35 * uFinish.y) + shine + rim;
}

vec3 ShadePlanet(vec3 paint, vec3 normal, vec3 toEye) {
    float sunward = dot(normal, uToSun);
    float day = smoothstep(-0.1, 0.25, sunward) * (0.4 + 0.8 * max(sunward, 0.0));
    vec3 shine = uSunLight * day * uFinish.y * 0.1 * Highlight(normal, toEye, uFinish.x);
    vec3 light = paint * paint * (uSunLight * day + uAmbientLight * 0.22) + shine;
    return sqrt(light / (1.0 + 1.1 * light));  // even ice stays short of white
}

// The thickness of air along the line of sight, drawn on a shell uFinish.z times the size of the planet.
float Haze(vec3 normal, vec3 toEye) {
    float facing = dot(normal, toEye);
    float miss = sqrt(max(1.0 - facing * facing, 0.0)) * uFinish.z;  // in planet radii from its centre
    float above = clamp((uFinish.z - miss) / (uFinish.z - 1.0), 0.0, 1.0);
    float depth = miss > 1.0 ? above * above * above : 0.06 + 0.94 * pow(miss, 14.0);
    return 0.7 * depth * (0.06 + 0.94 * smoothstep(-0.35, 0.45, dot(normal, uToSun)));
}

void main() {
#ifdef SEE_THROUGH
    // Hatched, so that what shows through a hull reads as lying behind it.
    if (mod(floor(gl_FragCoord.x) + floor(gl_FragCoord.y), 8.0) >= 4.0) discard;
#endif
    vec4 colour = vColour;
#ifdef TEXTURED
    colour *= texture(uTexture, vUv);
#endif

#ifndef UNLIT
    vec3 normal = normalize(vNormal);
    vec3 toEye = -normalize(vFromCamera);
#endif
#if defined(LIT)
    colour.rgb = Develop(ShadeHull(colour.rgb, normal, toEye));
#elif defined(PLANET)
    colour.rgb = ShadePlanet(colour.rgb, normal, toEye);
#elif defined(ATMOSPHERE)
    colour.a *= Haze(normal, toEye);
#elif defined(FRESNEL)
    colour.a *= pow(1.0 - min(abs(dot(normal, toEye)), 0.999), uFinish.z);
#endif

#ifdef EMISSION_MAP
    colour.rgb += uEmission.rgb * texture(uEmissionMap, vUv).rgb;
#else
    colour.rgb += uEmission.rgb;
#endif

#ifdef FOG
    float fog = clamp((length(vFromCamera) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
#ifdef ADDITIVE
    colour.a *= 1.0 - fog;
#else
    colour.rgb = mix(colour.rgb, uFogColour.rgb, fog);
#endif
#endif

    colour.a = max(colour.a, uFinish.w);
#ifdef SEE_THROUGH
    colour.a *= uSeeThrough;
#endif
#ifdef ADDITIVE
    oColour = vec4(colour.rgb * colour.a, 0.0);
#else
    oColour = vec4(colour.rgb * colour.a, colour.a);
#endif
}

#endif
