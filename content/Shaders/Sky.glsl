// The inside of a cube around the camera: the painted sky, and stars that shine wherever its dust lets them.

varying vec3 vDirection;
varying vec2 vUv;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;

uniform mat4 uViewProjection;
uniform float uStarTiling;

void main() {
    vDirection = aPosition;
    vUv = aUv * uStarTiling;
    vec4 clip = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, 0.0, clip.w);
}

#else

uniform samplerCube uPanorama;
uniform sampler2D uStars;
uniform float uStarIntensity;

out vec4 oColour;

void main() {
    vec4 sky = texture(uPanorama, vDirection);
    // Nebulas that pile up pale instead of glaring, so that the sky stays behind what flies before it.
    float peak = max(sky.r, max(sky.g, sky.b));
    sky.rgb = (sky.rgb + 0.3 * peak * peak) / (1.0 + 0.9 * peak);
    vec3 stars = texture(uStars, vUv, -0.5).rgb * uStarIntensity * (1.0 - sky.a);
    oColour = vec4(sky.rgb + stars, 1.0);
}

#endif
