// The glow of a planet's air: a shell a little larger than the planet, added on top, bright
// where it is seen edge-on and on the day side, in "_Color".
uniform vec4 _Color;

#include "planet_common.glsl"

#ifdef VERTEX
void main() { PassPlanet(); }
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    float edge = Rim(n, toEye, 2.2) * smoothstep(0.0, 0.25, dot(n, toEye));
    vec3 air = mix(_Color.rgb, vec3(0.55, 0.8, 1.0), 0.5);
    fragColour = vec4(air * edge * (0.15 + 0.9 * Daylight(n, 0.35)), 1.0);
}
#endif
