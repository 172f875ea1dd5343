// The far water behind the play: the blurred photograph of a large creature deep below, faded
// into the water's colour. "_MainTex_ST" is its tiling (x, y) and offset (z, w), which drift;
// outside the photograph nothing is drawn.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;  // the water's colour (rgb) and how much of the creature shows (a)

#ifdef VERTEX
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 fragColour;
void main() {
    vec2 uv = v_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) discard;
    vec4 shape = texture(_MainTex, uv);
    // Far below, the creature's own colours give way to the water's.
    vec3 colour = mix(shape.rgb, _Color.rgb, 0.55);
    fragColour = vec4(colour, shape.a * _Color.a);
}
#endif
