// A gas giant: soft bands of its "Color", lighter and darker, swirled by turbulence; their
// number and width follow from the colour itself, so each giant has its own.
uniform vec4 Color;

#include "planet_common.glsl"

#ifdef VERTEX
void main() { PassPlanet(); }
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    float bands = 5.0 + floor(Color.r * 7.0);
    float swirl = Fbm(v_Local * vec3(2.0, 6.0, 2.0) + vec3(Color.g * 13.0), 4);
    float y = v_Local.y * bands + swirl * (1.2 + Color.b * 1.5);
    float band = 0.5 + 0.5 * sin(y * 3.14159);
    float fine = 0.5 + 0.5 * sin(y * 9.4 + swirl * 4.0);
    vec3 light = mix(Color.rgb, vec3(1.0), 0.45);
    vec3 dark = Color.rgb * 0.55;
    vec3 colour = mix(dark, light, band * 0.8 + fine * 0.2);
    float day = Daylight(n, 0.2);
    vec3 lit = colour * ((0.12 + 0.9 * day) * LightColour() + Fill(n, toEye));
    lit += light * Rim(n, toEye, 2.5) * 0.35 * Daylight(n, 0.5);
    fragColour = vec4(lit, 1.0);
}
#endif
