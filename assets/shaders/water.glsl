// The pond water behind everything: a depth gradient in the planet's colours, soft shapes far
// below, two slow caustic layers drifting apart, fine specks and a light vignette. One
// full-screen pass, no blending and only two texture fetches (a software rasteriser pays for
// every fetch on every pixel), so the water costs about one layer of fill.
uniform sampler2D _DetailTex;   // tileable: r caustic light, g specks, b far shapes
uniform vec4 _ShallowColor;     // towards the light, at the top
uniform vec4 _DeepColor;        // the depth, at the bottom
uniform vec4 _CausticColor;     // rgb, a = strength
uniform vec4 _FarColor;         // rgb, a = strength
uniform vec4 _Drift;            // world offset of the view, so the water moves with the camera
uniform float _CausticScale;    // caustic cells across the screen's height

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
    float aspect = _ScreenParams.x * _ScreenParams.w;  // of this target, so nothing stretches
    vec2 screen = vec2(v_Uv.x * aspect, v_Uv.y);
    float t = _Time.x;

    // Depth gradient, a little lighter towards the upper left where the light comes from.
    float light = clamp(v_Uv.y * 0.8 + (1.0 - v_Uv.x) * 0.2, 0.0, 1.0);
    vec3 colour = mix(_DeepColor.rgb, _ShallowColor.rgb, light * light * (3.0 - 2.0 * light));

    // Two layers at different scales and slow opposite drifts. The first carries the far shapes
    // (they move least with the view: parallax), the second the specks.
    vec4 near = texture(_DetailTex, screen * _CausticScale * 0.5 + vec2(t * 0.013, t * 0.009) + _Drift.xy * 0.03);
    vec4 far = texture(_DetailTex, screen * _CausticScale * 0.37 + vec2(-t * 0.011, t * 0.015) + _Drift.xy * 0.05);
    colour = mix(colour, _FarColor.rgb, near.b * _FarColor.a);

    // Where the two nets of light cross they brighten: that reads as moving light.
    float caustic = near.r * 0.55 + far.r * 0.45 + near.r * far.r * 0.8;
    colour += _CausticColor.rgb * caustic * _CausticColor.a * (0.6 + 0.4 * light);
    colour = mix(colour, _ShallowColor.rgb * 1.25, far.g * 0.35);

    // A light vignette, rounder than the screen.
    vec2 centred = (v_Uv - 0.5) * vec2(aspect, 1.0) / max(aspect, 1.0);
    float vignette = 1.0 - smoothstep(0.35, 0.85, length(centred)) * 0.35;
    fragColour = vec4(colour * vignette, 1.0);
}
#endif
