// A lake's surface: deep and shallow colour by the angle of view, a slow swell whose size and
// speed come from the material's "WaveXYZ" (x, y: the ripples' direction; z: the swell; w: the
// ripples' frequency), a sun glint and a bright rim at grazing angles. Blended over the ground.
uniform vec4 WaveXYZ;
uniform vec4 _DeepColor;
uniform vec4 _ShallowColor;

#include "lit_surface.glsl"

#ifdef VERTEX
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    // The swell lifts the surface a little, more towards the middle of the lake.
    float middle = 1.0 - clamp(a_Uv.y, 0.0, 1.0);  // uv.y runs from the middle (0) to the shore (1)
    world.y += WaveXYZ.z * 40.0 * middle;
    v_World = world.xyz;
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    v_Uv = a_Uv;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
void main() {
    float t = _Time.x;
    vec2 flow = normalize(WaveXYZ.xy + vec2(1e-4));
    float frequency = max(WaveXYZ.w, 0.5);
    vec2 p = v_World.xz * frequency;
    // Three sets of ripples at unrelated scales and speeds, as slopes of the surface, so that
    // no grid shows; the swell (WaveXYZ.z) stirs them a little.
    vec2 side = vec2(-flow.y, flow.x);
    vec2 slope = vec2(cos(dot(p, flow) * 1.3 + t * 1.1), cos(dot(p, side) * 1.7 - t * 0.8)) * 0.035;
    slope += vec2(sin(dot(p, flow + side) * 2.9 - t * 1.7), cos(dot(p, flow - side * 0.6) * 3.7 + t * 1.4)) * 0.02;
    slope *= 1.0 + WaveXYZ.z * 100.0;
    vec3 n = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    vec3 colour = mix(_ShallowColor.rgb, _DeepColor.rgb, facing);
    vec3 l = normalize(vec3(-0.35, 0.8, 0.45));
    vec3 h = normalize(l + toEye);
    float glint = pow(max(dot(n, h), 0.0), 120.0) * 1.4;
    float rim = pow(1.0 - facing, 4.0) * 0.5;
    colour += vec3(glint + rim);
    float alpha = mix(0.92, 0.62, facing) * _DeepColor.a;
    fragColour = vec4(colour, alpha);
}
#endif
