// The creature body: the skin pattern of one texture channel laid over the body's stretch, two
// colours mixed by it, soft wrapped light with a little light let through the thin edges (the
// body is a drop of living jelly), a wet double highlight modulated by the normal mask, and a
// coloured rim that lifts the silhouette off the water.
uniform sampler2D _MainTex;    // three patterns, one per channel
uniform sampler2D _NormalTex;  // r: wetness, g: soft shade
uniform vec4 _MainTex_ST;      // pattern scale (xy) and offset (zw)
uniform vec4 _Color;           // main colour
uniform vec4 _DopColor;        // colour of the marks
uniform vec4 _RimColor;
uniform float _RimPower;       // minus the rim strength, in the chosen scale
uniform float _Alpha;          // how see-through the marked (or, with INVERSE, unmarked) skin is
uniform float _TextureChannel;

#include "lit_surface.glsl"

#ifdef VERTEX
out vec2 v_Stretch;
void main() {
    PassSurface();
    v_Stretch = a_Colour.rg;  // the body's second texture coordinates
}
#endif

#ifdef FRAGMENT
in vec2 v_Stretch;

float RimStrength() {
#if defined(RIM_NORMALIZE)
    return -_RimPower / 75.0;
#else
    return -_RimPower / 0.75;
#endif
}

void main() {
    vec3 n = normalize(v_Normal);
    vec3 toEye = normalize(_WorldSpaceCameraPos.xyz - v_World);
    vec3 l = normalize(kLightDirection);
    vec4 mask = texture(_NormalTex, v_Uv * vec2(2.0, 3.0));

    vec2 patternUv = v_Stretch * _MainTex_ST.xy + _MainTex_ST.zw;
    float mark = Channel(texture(_MainTex, patternUv));
    vec3 albedo = mix(_Color.rgb, _DopColor.rgb, mark);

    float facing = max(dot(n, toEye), 0.0);
    float wrapped = clamp((dot(n, l) + 0.5) / 1.5, 0.0, 1.0);
    float shade = mix(1.0, 0.82, mask.g);
    vec3 colour = albedo * (0.36 + 0.70 * wrapped) * shade;
    // Light let through near the silhouette, tinted by the skin: the soft, translucent look.
    float through = pow(1.0 - facing, 1.6) * 0.35;
    colour += albedo * albedo * through;

    vec3 h = normalize(l + toEye);
    float ndoth = max(dot(n, h), 0.0);
    float wet = (pow(ndoth, 110.0) * 0.95 + pow(ndoth, 20.0) * 0.16) * mask.r;
    colour += vec3(wet);

#if defined(RIM_ON)
    float rim = pow(1.0 - facing, 2.6) * clamp(RimStrength(), 0.0, 2.0);
    colour += _RimColor.rgb * rim;
#else
    colour += vec3(0.55, 0.85, 1.0) * pow(1.0 - facing, 3.0) * 0.18;
#endif

#if defined(INVERSE)
    float clear = 1.0 - mark;
#else
    float clear = mark;
#endif
    // A see-through skin still shows its body: faintly across it and firmly at its outline, as
    // glass does, so a clear creature never reads as loose eyes and parts.
    float outline = pow(1.0 - facing, 2.0);
    float alpha = clamp(max(1.0 - _Alpha * clear, 0.22 + 0.7 * outline), 0.0, 1.0);
    fragColour = vec4(colour, alpha);
}
#endif
