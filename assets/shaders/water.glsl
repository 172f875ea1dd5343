// The pond water behind everything: a depth gradient in the planet's colours, blurred shapes far
// below, two slow caustic layers drifting apart, fine specks and a light vignette. One full-screen
// pass with four texture reads, no blending: the water costs about one layer of fill.
uniform sampler2D _CausticTex;  // tileable light net in alpha
uniform sampler2D _FarTex;      // blurred shapes far below (rgb tint, a = strength)
uniform sampler2D _SpeckTex;    // tileable specks in alpha
uniform vec4 _ShallowColor;     // towards the light, at the top
uniform vec4 _DeepColor;        // the depth, at the bottom
uniform vec4 _CausticColor;
uniform vec4 _Drift;            // world offset of the view, so the water moves with the camera
uniform float _CausticScale;    // caustic cells across the screen's height
uniform float _AspectK;         // screen width / height (set by the framework)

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
    float aspect = _AspectK > 0.0 ? _AspectK : _ScreenParams.x * _ScreenParams.w;
    vec2 screen = vec2(v_Uv.x * aspect, v_Uv.y);
    float t = _Time.x;

    // Depth gradient, a little lighter towards the upper left where the light comes from.
    float light = clamp(v_Uv.y * 0.8 + (1.0 - v_Uv.x) * 0.2, 0.0, 1.0);
    vec3 colour = mix(_DeepColor.rgb, _ShallowColor.rgb, light * light * (3.0 - 2.0 * light));

    // Far shapes, shifted less than the foreground by the drift (parallax).
    vec4 far = texture(_FarTex, v_Uv + _Drift.xy * 0.02);
    colour = mix(colour, far.rgb, far.a);

    // Two caustic layers at different scales and slow opposite drifts; their product brightens
    // where the nets cross, which reads as moving light.
    vec2 c1 = screen * _CausticScale * 0.5 + vec2(t * 0.013, t * 0.009) + _Drift.xy * 0.05;
    vec2 c2 = screen * _CausticScale * 0.37 + vec2(-t * 0.011, t * 0.015) + _Drift.xy * 0.04;
    float a = texture(_CausticTex, c1).a;
    float b = texture(_CausticTex, c2).a;
    float caustic = a * 0.55 + b * 0.45 + a * b * 0.8;
    colour += _CausticColor.rgb * caustic * _CausticColor.a * (0.6 + 0.4 * light);

    // Drifting specks of matter in the water.
    float speck = texture(_SpeckTex, screen * 2.0 + vec2(t * 0.004, -t * 0.007) + _Drift.xy * 0.08).a;
    colour = mix(colour, _ShallowColor.rgb * 1.25, speck * 0.35);

    // A light vignette, rounder than the screen.
    vec2 centred = (v_Uv - 0.5) * vec2(aspect, 1.0) / max(aspect, 1.0);
    float vignette = 1.0 - smoothstep(0.35, 0.85, length(centred)) * 0.35;
    fragColour = vec4(colour * vignette, 1.0);
}
#endif
