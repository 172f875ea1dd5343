// The sky behind everything: a sphere around the camera, seen from inside. Faint stars of many
// brightnesses and a few colours, a soft band of distant light and slow clouds of deep blue and
// violet, all fixed to the directions of space so they turn as the camera turns.
uniform vec4 _Color;   // the deep background
uniform vec4 _Tint;    // the far clouds

#ifdef VERTEX
out vec3 v_Direction;
void main() {
    v_Direction = a_Position;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Direction;
out vec4 fragColour;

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
vec3 Stars(vec3 d, float cells, float threshold) {
    vec3 p = d * cells;
    vec3 cell = floor(p);
    float h = Hash3(cell);
    if (h < threshold) return vec3(0.0);
    vec3 centre = cell + 0.5 + (vec3(Hash3(cell + 3.1), Hash3(cell + 7.7), Hash3(cell + 1.3)) - 0.5) * 0.6;
    float d2 = dot(p - centre, p - centre);
    float bright = (h - threshold) / (1.0 - threshold);
    vec3 colour = mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.85, 0.7), Hash3(cell + 5.5));
    return colour * bright * exp(-d2 * 28.0);
}
void main() {
    vec3 d = normalize(v_Direction);
    vec3 colour = _Color.rgb;
    float band = exp(-pow(d.z * 2.2 + 0.35 * Noise3(d * 3.0), 2.0));
    float clouds = Noise3(d * 2.5 + 4.0) * 0.6 + Noise3(d * 6.0) * 0.4;
    colour += _Tint.rgb * clouds * clouds * 0.5;
    colour += vec3(0.16, 0.15, 0.24) * band * (0.4 + 0.6 * Noise3(d * 9.0));
    colour += Stars(d, 120.0, 0.92);
    colour += Stars(d, 260.0, 0.95) * 0.6;
    fragColour = vec4(colour, 1.0);
}
#endif
