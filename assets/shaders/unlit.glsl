// A colour times a texture times the vertex colour: sprites, particles, icons, flat shapes and
// glows. For a glow drawn small, BAKE writes a picture of the light it adds (its colour times its
// opacity) and IMPOSTOR draws a quad that adds it back (see lit_surface.glsl).
uniform sampler2D _MainTex;
uniform vec4 _Color;

#include "lit_surface.glsl"

#ifdef VERTEX
PER_QUAD out vec4 v_Colour;
void main() {
#if defined(BAKE) || defined(IMPOSTOR)
    PassSurface();
#else
    v_Uv = a_Uv;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
#endif
    v_Colour = a_Colour;
}
#endif

#ifdef FRAGMENT
PER_QUAD in vec4 v_Colour;
void main() {
#if defined(IMPOSTOR)
    vec3 added, n, world;
    float coverage = PicturedSurface(v_Colour, added, n, world);
    fragColour = vec4(added * coverage, 1.0);  // the light the glow adds where it covers
#else
    vec4 colour = texture(_MainTex, v_Uv) * v_Colour * _Color;
#if defined(BAKE)
    BakeSurface(colour.rgb * colour.a);
#else
#ifdef ALPHA_CLIP
    if (colour.a < 0.01) discard;
#endif
    fragColour = colour;
#endif
#endif
}
#endif
