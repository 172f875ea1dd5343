// Body parts: like the body's skin, two colours mixed by one pattern channel (or the body's
// colour for the group that shows it), soft light, a wet highlight and the part's rim.
// With the keyword FADE: the fading part of a dying creature, see-through by "_Fade" and paler.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _Color2;
uniform vec4 _BodyColor;
uniform vec4 _RimColor;
uniform float _RimPower;   // minus the rim strength
uniform float _TextureChannel;
uniform float _Fade;       // fade shader only: how much of the part is left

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

vec3 Albedo(vec2 uv, vec3 tint) {
    float mark = Channel(texture(_MainTex, uv * _MainTex_ST.xy + _MainTex_ST.zw)) * 0.8;
#if defined(BODY_COLOR_ON)
    vec3 base = _BodyColor.rgb;
#else
    vec3 base = _Color.rgb;
#endif
    return mix(base, _Color2.rgb, mark) * tint;
}

void main() {
#if defined(BAKE)
    BakeSurface(Albedo(v_Uv, v_Colour.rgb));
#else
#if defined(IMPOSTOR)
    vec3 albedo, n, world;
    float alpha = PicturedSurface(v_Colour, albedo, n, world);
#else
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 world = v_World;
    vec3 albedo = Albedo(v_Uv, v_Colour.rgb);
    float alpha = v_Colour.a;
#endif
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - world);
    vec3 l = normalize(kLightDirection);

    float facing = max(dot(n, toEye), 0.0);
    float wrapped = clamp((dot(n, l) + 0.5) / 1.5, 0.0, 1.0);
    vec3 colour = albedo * (0.38 + 0.70 * wrapped);
    // Powers are taken from one another where they can: every pixel of every part pays for them.
    float edge = pow(1.0 - facing, 1.6);
    colour += albedo * albedo * edge * 0.3;

    vec3 h = normalize(l + toEye);
    float ndoth = max(dot(n, h), 0.0);
    float broad = pow(ndoth, 18.0);                 // ndoth^18
    float sharp = broad * broad * broad * broad * broad;  // ndoth^90
    colour += vec3(sharp * 0.85 + broad * 0.14);

#if defined(RIM_ON)
    colour += _RimColor.rgb * edge * (1.0 - facing) * clamp(-_RimPower, 0.0, 2.0);  // (1 - facing)^2.6
#endif
#if defined(FADE)
    fragColour = vec4(mix(colour, vec3(1.0), 0.25 * (1.0 - _Fade)), _Fade * alpha);
#else
    fragColour = vec4(colour, alpha);
#endif
#endif
}
#endif
