// A planet's cloud layer in "_Color" (a = cover): drawn blended over the planet. SIMPLE_ON, for
// planets seen from afar, takes two noise layers; close up the clouds get four and soft edges.
uniform vec4 _Color;
uniform float _SIMPLE_ON;

#include "planet_common.glsl"

#ifdef VERTEX
void main() { PassPlanet(); }
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(v_Normal);
#ifdef SIMPLE_ON
    float cover = Fbm(SeededPoint(2.6), 2);
    float cloud = smoothstep(0.52, 0.68, cover);
#else
    float cover = Fbm(SeededPoint(2.6), 4);
    float wisps = Noise3(SeededPoint(14.0));
    float cloud = smoothstep(0.5, 0.72, cover + (wisps - 0.5) * 0.12);
#endif
    float day = Daylight(n, 0.15);
    vec3 colour = mix(_Color.rgb, vec3(1.0), 0.55) * (0.1 + day) * LightColour();
    fragColour = vec4(colour, cloud * _Color.a * 1.4);
}
#endif
