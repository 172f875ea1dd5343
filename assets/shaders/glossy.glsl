// Food and decor: translucent, glossy, a little brighter at the edges like a jelly bead. Drawn
// blended, after the opaque world.
uniform vec4 _Color;     // rgb, a = opacity at the centre
uniform vec4 _RimColor;  // rgb, a = strength
uniform float _Gloss;

#include "lit_surface.glsl"

#ifdef VERTEX
out vec4 v_Colour;
void main() {
    PassSurface();
    v_Colour = a_Colour;
}
#endif

#ifdef FRAGMENT
in vec4 v_Colour;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    vec3 l = normalize(kLightDirection);
    float facing = max(dot(n, toEye), 0.0);
    float edge = pow(1.0 - facing, 2.0);
    vec3 colour = _Color.rgb * v_Colour.rgb * (0.55 + 0.55 * clamp(dot(n, l) * 0.5 + 0.5, 0.0, 1.0));
    // Light passing through the bead lights its far side a little.
    colour += _Color.rgb * v_Colour.rgb * 0.25 * clamp(dot(-n, l), 0.0, 1.0);
    float specular = pow(max(dot(n, normalize(l + toEye)), 0.0), 70.0) * _Gloss;
    colour += _RimColor.rgb * edge * _RimColor.a + vec3(specular);
    float alpha = clamp(_Color.a * v_Colour.a + edge * 0.35 + specular, 0.0, 1.0);
    fragColour = vec4(colour, alpha);
}
#endif
