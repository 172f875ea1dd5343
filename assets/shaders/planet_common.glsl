// Shared by the planet shaders: the scene light (the system's sun, or a soft light from the
// upper left where a scene has none), and value noise over the sphere's own space, so that a
// planet's seas and bands turn with it.
uniform vec4 _LightColour;    // rgb = colour x intensity, a = intensity
uniform vec4 _LightPosition;  // world position
uniform float _Seed;          // shifts the noise field per planet

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_World;
out vec3 v_Local;
void PassPlanet() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    v_Local = normalize(a_Position);
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_World;
in vec3 v_Local;
out vec4 fragColour;

vec3 LightColour() { return _LightColour.a > 0.0 ? _LightColour.rgb : vec3(1.0); }
vec3 ToLight() {
    return _LightColour.a > 0.0 ? normalize(_LightPosition.xyz - v_World) : normalize(vec3(-0.38, 0.62, -0.69));
}

float Hash3(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise3(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash3(i), Hash3(i + vec3(1, 0, 0)), f.x), mix(Hash3(i + vec3(0, 1, 0)), Hash3(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash3(i + vec3(0, 0, 1)), Hash3(i + vec3(1, 0, 1)), f.x), mix(Hash3(i + vec3(0, 1, 1)), Hash3(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
float Fbm(vec3 p, int octaves) {
    float sum = 0.0, amplitude = 0.5;
    for (int i = 0; i < 5; ++i) {
        if (i >= octaves) break;
        sum += amplitude * Noise3(p);
        p = p * 2.03 + vec3(1.7, 9.2, 3.1);
        amplitude *= 0.5;
    }
    return sum / (1.0 - pow(0.5, float(octaves)));
}
vec3 SeededPoint(float scale) { return v_Local * scale + vec3(_Seed * 0.137, _Seed * 0.071, _Seed * 0.053); }

/// Day, a soft terminator and a faint night side; `wrap` widens the lit half (gas, air).
float Daylight(vec3 n, float wrap) {
    float d = dot(n, ToLight());
    return clamp((d + wrap) / (1.0 + wrap), 0.0, 1.0);
}
/// A soft light from the viewer's side, so that a night side seen up close still shows its shape.
float Fill(vec3 n, vec3 toEye) { return 0.28 * pow(clamp(dot(n, toEye), 0.0, 1.0), 1.5); }
/// The thin bright rim of air seen edge-on.
float Rim(vec3 n, vec3 toEye, float power) { return pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), power); }
#endif
