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
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    // Bands of weather: clouds gather in belts and thin out between them.
    float belts = 0.75 + 0.25 * sin(v_Local.y * 9.0 + Noise3(SeededPoint(1.3)) * 4.0);
#ifdef SIMPLE_ON
    float cover = Fbm(SeededPoint(3.1), 2) * belts;
    float cloud = smoothstep(0.5, 0.66, cover);
#else
    float cover = Fbm(SeededPoint(3.1), 4) * belts;
    float wisps = Fbm(SeededPoint(17.0), 2);
    float cloud = smoothstep(0.46, 0.66, cover + (wisps - 0.5) * 0.18);
#endif
    float day = Daylight(n, 0.15);
    vec3 colour = mix(_Color.rgb, vec3(1.0), 0.75) * ((0.1 + day) * LightColour() + Fill(n, toEye));
    fragColour = vec4(colour, cloud * _Color.a * 1.3);
}
#endif
