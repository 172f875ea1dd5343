// A planet or rock of bare stone in "Color": craters and dust; hot ones (_Hot 1) glow through
// cracks of lava on their night side too, frosty ones (_Hot 0) shine with ice; bare rocks (_Hot -1)
// are stone alone.
uniform vec4 Color;
uniform float _Hot;

#include "planet_common.glsl"

#ifdef VERTEX
void main() { PassPlanet(); }
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    float grain = Fbm(SeededPoint(3.0), 4);
    float fine = Noise3(SeededPoint(28.0));
    vec3 stone = Color.rgb * (0.65 + 0.6 * grain) * (0.9 + 0.2 * fine);
    float craters = smoothstep(0.62, 0.7, Noise3(SeededPoint(7.0))) * 0.35;
    stone *= 1.0 - craters;
    float day = Daylight(n, 0.05);
    vec3 lit = stone * ((0.12 + 0.9 * day) * LightColour() + Fill(n, toEye));
    if (_Hot > 0.5) {
        float crack = 1.0 - abs(Fbm(SeededPoint(5.0), 4) * 2.0 - 1.0);
        float lava = smoothstep(0.86, 0.97, crack);
        lit += vec3(1.0, 0.42, 0.1) * lava * (0.6 + 0.6 * (1.0 - day));
        lit += vec3(1.0, 0.5, 0.2) * Rim(n, toEye, 4.0) * 0.35;
    } else if (_Hot > -0.5) {
        float ice = smoothstep(0.32, 0.62, grain + (fine - 0.5) * 0.15);
        vec3 icy = mix(stone * vec3(0.85, 0.95, 1.15), vec3(0.86, 0.94, 1.0), ice * 0.85);
        vec3 cool = mix(LightColour(), vec3(dot(LightColour(), vec3(0.33))), 0.6);
        lit = icy * ((0.12 + 0.9 * day) * cool + Fill(n, toEye));
        vec3 halfway = normalize(ToLight() + toEye);
        lit += ice * pow(max(dot(n, halfway), 0.0), 40.0) * 0.5 * LightColour();
        lit += vec3(0.7, 0.85, 1.0) * Rim(n, toEye, 3.0) * 0.3 * Daylight(n, 0.4);
    }
    fragColour = vec4(lit, 1.0);
}
#endif
