// The sky behind the land scenes: a soft gradient from a pale warm horizon to a clear blue
// overhead; the ground fades into the horizon colour with distance, so the two meet softly.
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform float _Horizon;  // the horizon's height on screen, 0 bottom .. 1 top

#ifdef VERTEX
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);  // on the far plane, behind the scene
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 fragColour;
void main() {
    float above = clamp((v_Uv.y - _Horizon) / max(1.0 - _Horizon, 0.05), 0.0, 1.0);
    vec3 colour = mix(_HorizonColor.rgb, _ZenithColor.rgb, sqrt(above));
    // A faint glow where the sun stands, upper left.
    float sun = pow(max(1.0 - length(v_Uv - vec2(0.18, 0.86)) * 1.6, 0.0), 3.0);
    colour += vec3(1.0, 0.95, 0.8) * sun * 0.35;
    fragColour = vec4(colour, 1.0);
}
#endif
