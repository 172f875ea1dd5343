// The creatures' skin: soft wrapped diffuse light, a skin pattern mixed into the body colour, a
// wet double highlight and a rim light that lifts the silhouette off the water.
uniform sampler2D _PatternTex;  // grey marks, white = pattern colour
uniform vec4 _Color;            // body colour
uniform vec4 _PatternColor;     // colour of the marks (a = how strongly they show)
uniform vec4 _RimColor;         // rgb, a = strength
uniform vec4 _PatternScale;     // uv scale (xy)
uniform float _Gloss;           // 0..1, how wet the skin looks

#include "lit_surface.glsl"

#ifdef VERTEX
PER_QUAD out vec4 v_Colour;
void main() {
    PassSurface();
    v_Colour = a_Colour;
}
#endif

#ifdef FRAGMENT
PER_QUAD in vec4 v_Colour;
vec3 Albedo() {
    float mark = texture(_PatternTex, v_Uv * _PatternScale.xy).r * _PatternColor.a;
    return mix(_Color.rgb * v_Colour.rgb, _PatternColor.rgb, mark);
}

void main() {
#if defined(BAKE)
    BakeSurface(Albedo());
#else
#if defined(IMPOSTOR)
    vec3 albedo, n, world;
    float alpha = PicturedSurface(v_Colour, albedo, n, world);
#else
    vec3 n = normalize(v_Normal);
    vec3 world = v_World;
    vec3 albedo = Albedo();
    float alpha = _Color.a * v_Colour.a;
#endif
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - world);
    vec3 l = normalize(kLightDirection);

    float wrapped = clamp((dot(n, l) + 0.45) / 1.45, 0.0, 1.0);
    vec3 colour = albedo * (0.38 + 0.72 * wrapped);

    vec3 h = normalize(l + toEye);
    float ndoth = max(dot(n, h), 0.0);
    float broad = pow(ndoth, 18.0);
    float sharp = broad * broad * broad * broad * broad;  // ndoth^90, from ndoth^18
    float wet = sharp * 0.9 + broad * 0.18;
    colour += vec3(wet * _Gloss);

    float away = 1.0 - max(dot(n, toEye), 0.0);
    float rim = away * away * away;
    colour += _RimColor.rgb * rim * _RimColor.a;
    fragColour = vec4(colour, alpha);
#endif
}
#endif
