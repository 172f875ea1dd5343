// A planet where life can live: seas, shores, lowlands and highlands from one of four terrain
// shapes ("TerrainShape" 1..4: continents, islands, wide lands with lakes, ridged ranges),
// white poles, a glint on the water and a rim of air in the sea's colour.
uniform vec4 WaterColor;
uniform vec4 SandColor;
uniform vec4 GrassColor;
uniform vec4 HighGroundColor;
uniform float TerrainShape;

#include "planet_common.glsl"

#ifdef VERTEX
void main() { PassPlanet(); }
#endif

#ifdef FRAGMENT
float Height(int shape) {
    // Coasts get a last fine layer so that they stay crisp up close.
    float detail = (Noise3(SeededPoint(38.0)) - 0.5) * 0.05;
    if (shape == 2) return Fbm(SeededPoint(4.6), 5) - 0.12 + detail;  // islands
    if (shape == 3) return Fbm(SeededPoint(2.0), 5) + 0.09 + detail;  // wide lands with lakes
    if (shape == 4) {                                                 // ridged ranges
        float ridge = 1.0 - abs(Fbm(SeededPoint(2.4), 5) * 2.0 - 1.0);
        return ridge * 0.9 - 0.05 + detail;
    }
    return Fbm(SeededPoint(2.6), 5) + detail;                         // continents
}

void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    int shape = int(TerrainShape + 0.5);
    float h = (Height(shape) - 0.5) * 1.6;
    vec3 colour;
    float wet = 0.0;
    if (h < 0.0) {
        float depth = clamp(-h * 5.0, 0.0, 1.0);
        colour = mix(WaterColor.rgb * 1.15, WaterColor.rgb * 0.45, depth);
        wet = 1.0;
    } else if (h < 0.025) {
        colour = SandColor.rgb;
    } else {
        float up = clamp((h - 0.025) * 6.0, 0.0, 1.0);
        colour = mix(GrassColor.rgb, HighGroundColor.rgb, smoothstep(0.35, 0.9, up));
        colour *= 0.88 + 0.24 * Noise3(SeededPoint(24.0));
    }
    float pole = smoothstep(0.78, 0.9, abs(v_Local.y) + Noise3(SeededPoint(9.0)) * 0.08);
    colour = mix(colour, vec3(0.94, 0.97, 1.0), pole);
    float day = Daylight(n, 0.12);
    vec3 lit = colour * ((0.12 + 0.95 * day) * LightColour() + Fill(n, toEye));
    vec3 halfway = normalize(ToLight() + toEye);
    lit += wet * (1.0 - pole) * pow(max(dot(n, halfway), 0.0), 60.0) * 0.7 * LightColour();
    vec3 air = mix(WaterColor.rgb, vec3(0.6, 0.8, 1.0), 0.5);
    lit += air * Rim(n, toEye, 3.0) * (0.25 + 0.9 * Daylight(n, 0.4));
    fragColour = vec4(lit, 1.0);
}
#endif
