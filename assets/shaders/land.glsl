// The ground of the land scenes: sand by the water, meadow on the flats and rock on steep
// slopes, chosen per fragment from the height and the slope, softly lit from the one light and
// fading into the sky's haze with distance. One pass, no textures.
uniform vec4 _SandColor;
uniform vec4 _GrassColor;
uniform vec4 _RockColor;
uniform vec4 _HazeColor;     // rgb; a = how far (world units) until the haze is full
uniform float _ShoreHeight;  // below this the ground is sand

#include "lit_surface.glsl"

#ifdef VERTEX
void main() { PassSurface(); }
#endif

#ifdef FRAGMENT
void main() {
    vec3 n = normalize(v_Normal);
    float height = v_World.y;
    // A little variation so that broad flats do not look painted.
    float speckle = sin(v_World.x * 1.7) * sin(v_World.z * 1.3) * 0.5 + 0.5;
    vec3 grass = mix(_GrassColor.rgb, _GrassColor.rgb * vec3(0.86, 1.05, 0.8), speckle);
    float sandy = 1.0 - smoothstep(_ShoreHeight - 0.1, _ShoreHeight + 0.35, height);
    float rocky = smoothstep(0.72, 0.55, n.y);
    vec3 albedo = mix(grass, _SandColor.rgb, sandy);
    albedo = mix(albedo, _RockColor.rgb, rocky);

    vec3 l = normalize(vec3(-0.35, 0.8, 0.45));  // the sun: high, behind the viewer's left
    float wrapped = clamp((dot(n, l) + 0.3) / 1.3, 0.0, 1.0);
    vec3 colour = albedo * (0.42 + 0.75 * wrapped);
    float distanceToEye = length(_WorldSpaceCameraPos.xyz - v_World);
    float haze = clamp(distanceToEye / max(_HazeColor.a, 1.0), 0.0, 1.0);
    colour = mix(colour, _HazeColor.rgb, haze * haze);
    fragColour = vec4(colour, 1.0);
}
#endif
