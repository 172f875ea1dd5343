// A colour times a texture times the vertex colour: sprites, particles, icons and flat shapes.
uniform sampler2D _MainTex;
uniform vec4 _Color;

#ifdef VERTEX
out vec2 v_Uv;
out vec4 v_Colour;
void main() {
    v_Uv = a_Uv;
    v_Colour = a_Colour;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Colour;
out vec4 fragColour;
void main() {
    vec4 colour = texture(_MainTex, v_Uv) * v_Colour * _Color;
#ifdef ALPHA_CLIP
    if (colour.a < 0.01) discard;
#endif
    fragColour = colour;
}
#endif
