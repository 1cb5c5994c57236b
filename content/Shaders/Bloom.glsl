// The passes that let bright things bleed light. One of EXTRACT, SHRINK, GROW and COMBINE is defined.

varying vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = vec2((gl_VertexID & 1) * 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uSource;
uniform sampler2D uGlow;
uniform vec2 uTexel;  // of uSource

out vec4 oColour;

const float Threshold = 0.72;
const float Strength = 0.75;

vec3 Blur(float reach) {
    vec2 d = uTexel * reach;
    return 0.25 * (texture(uSource, vUv + d).rgb + texture(uSource, vUv - d).rgb +
                   texture(uSource, vUv + vec2(d.x, -d.y)).rgb + texture(uSource, vUv - vec2(d.x, -d.y)).rgb);
}

void main() {
#if defined(EXTRACT)
    vec3 colour = Blur(1.0);
    colour *= smoothstep(Threshold, 1.0, max(colour.r, max(colour.g, colour.b)));
#elif defined(SHRINK)
    vec3 colour = Blur(1.0);
#elif defined(GROW)
    vec3 colour = Blur(0.75) * 0.6 + texture(uGlow, vUv).rgb * 0.4;
#else
    vec3 scene = texture(uSource, vUv).rgb;
    vec3 colour = scene + texture(uGlow, vUv).rgb * Strength * (1.0 - 0.7 * scene);
#endif
    oColour = vec4(colour, 1.0);
}

#endif
