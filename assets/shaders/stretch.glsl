// A picture shaded at a lower resolution, stretched over the whole view with smooth filtering.
// A plain copy and nothing more: the software rasteriser draws that far faster than any shader
// that works on what it reads.
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 fragColour;
void main() {
    fragColour = texture(_MainTex, v_Uv);
}
#endif
