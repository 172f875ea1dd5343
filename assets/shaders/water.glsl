// The pond water behind everything: a depth gradient in the planet's colours, soft shapes far
// below, two slow caustic layers drifting apart, fine specks and a light vignette. One
// full-screen pass, no blending and only two texture fetches, so the water costs about one
// layer of fill. Every texture coordinate is a straight function of the screen position, so the
// vertices work them out and the pixels only read and mix: a software rasteriser pays for each
// operation in every pixel.
//
// On a planet the same pass also draws what lies between the water and the play, exactly as
// separate see-through layers would over it, but without their passes: a software rasteriser
// pays far more for each full-screen blended layer than for a few more fetches in one.
// - PHOTO: the blurred photograph of a large creature deep below, faded into the water's colour
//   ("_PhotoTex", drifting by "_PhotoTex_ST": tiling xy, offset zw), centred on the view before
//   its offset; the screen's height is "_PhotoSpan".x of its side.
// - FLOOR: the floor seen through the water: the properties of pond_floor.glsl, under the same
//   names; it is centred on the view, and the screen's height is "_FloorSpan".x of its side.
//   With FLOOR_EDGE the floor is one square that stays where it lies (a room's field): it shows
//   only where its own coordinates (before any tiling) are within 0..1, so its edge is seen.
uniform sampler2D _DetailTex;   // tileable: r caustic light, g specks, b far shapes
uniform vec4 _ShallowColor;     // towards the light, at the top
uniform vec4 _DeepColor;        // the depth, at the bottom
uniform vec4 _CausticColor;     // rgb, a = strength
uniform vec4 _FarColor;         // rgb, a = strength
uniform vec4 _Drift;            // world offset of the view, so the water moves with the camera
uniform float _CausticScale;    // caustic cells across the screen's height

#ifdef PHOTO
uniform sampler2D _PhotoTex;
uniform vec4 _PhotoTex_ST;
uniform vec4 _PhotoColor;       // the water's colour it fades into (rgb), how much shows (a)
uniform vec4 _PhotoSpan;
#endif

#ifdef FLOOR
uniform sampler2D _MainTex;     // r: silt
uniform sampler2D _DecalTex;    // r: cell walls
uniform sampler2D _DecalTex2;   // a: specks
uniform vec4 _MainTex_ST;
uniform vec4 _DecalTex_ST;
uniform vec4 _DecalTex2_ST;
uniform vec4 _LevelColor;       // grey, lighter at higher levels
uniform vec4 _Color;            // the planet's tint
uniform vec4 _Scroll;           // the view's offset over the floor, in floor widths
uniform vec4 _FloorSpan;
#endif

#ifdef VERTEX
out vec2 v_Uv;
out vec4 v_Detail;    // the two caustic layers' coordinates
out vec3 v_Shade;     // xy: from the centre, rounder than the screen; z: the light's gradient
#ifdef PHOTO
out vec2 v_Photo;
#endif
#ifdef FLOOR
out vec4 v_Floor;     // silt (xy), cell walls (zw)
out vec2 v_Specks;
#ifdef FLOOR_EDGE
out vec2 v_FloorSquare;
#endif
#endif
void main() {
    v_Uv = a_Uv;
    float aspect = _ScreenParams.x * _ScreenParams.w;  // of this target, so nothing stretches
    vec2 screen = vec2(a_Uv.x * aspect, a_Uv.y);
    float t = _Time.x;
    // Two layers at different scales and slow opposite drifts. The first carries the far shapes
    // (they move least with the view: parallax), the second the specks.
    v_Detail.xy = screen * _CausticScale * 0.5 + vec2(t * 0.013, t * 0.009) + _Drift.xy * 0.03;
    v_Detail.zw = screen * _CausticScale * 0.37 + vec2(-t * 0.011, t * 0.015) + _Drift.xy * 0.05;
    // A little lighter towards the upper left, where the light comes from.
    v_Shade.xy = (a_Uv - 0.5) * vec2(aspect, 1.0) / max(aspect, 1.0);
    v_Shade.z = a_Uv.y * 0.8 + (1.0 - a_Uv.x) * 0.2;
    // The screen from its centre, in screen heights.
    vec2 fromCentre = (a_Uv - 0.5) * vec2(aspect, 1.0);
#ifdef PHOTO
    v_Photo = (0.5 + fromCentre * _PhotoSpan.x) * _PhotoTex_ST.xy + _PhotoTex_ST.zw;
#endif
#ifdef FLOOR
    vec2 uv = 0.5 + _Scroll.xy + fromCentre * _FloorSpan.x;
    v_Floor.xy = uv * _MainTex_ST.xy * 5.0;
    v_Floor.zw = uv * _DecalTex_ST.xy * 3.0 + _DecalTex_ST.zw;
    v_Specks = uv * _DecalTex2_ST.xy * 7.0 + _DecalTex2_ST.zw;
#ifdef FLOOR_EDGE
    v_FloorSquare = uv;
#endif
#endif
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);  // on the far plane, behind the scene
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Detail;
in vec3 v_Shade;
#ifdef PHOTO
in vec2 v_Photo;
#endif
#ifdef FLOOR
in vec4 v_Floor;
in vec2 v_Specks;
#ifdef FLOOR_EDGE
in vec2 v_FloorSquare;
#endif
#endif
out vec4 fragColour;
void main() {
    // Depth gradient.
    float light = clamp(v_Shade.z, 0.0, 1.0);
    vec3 colour = mix(_DeepColor.rgb, _ShallowColor.rgb, light * light * (3.0 - 2.0 * light));

    vec4 near = texture(_DetailTex, v_Detail.xy);
    vec4 far = texture(_DetailTex, v_Detail.zw);
    colour = mix(colour, _FarColor.rgb, near.b * _FarColor.a);

    // Where the two nets of light cross they brighten: that reads as moving light.
    float caustic = near.r * 0.55 + far.r * 0.45 + near.r * far.r * 0.8;
    colour += _CausticColor.rgb * caustic * _CausticColor.a * (0.6 + 0.4 * light);
    colour = mix(colour, _ShallowColor.rgb * 1.25, far.g * 0.35);

    // A light vignette, rounder than the screen.
    float vignette = 1.0 - smoothstep(0.35, 0.85, length(v_Shade.xy)) * 0.35;
    colour *= vignette;

#ifdef PHOTO
    // Outside the photograph nothing shows; far below, the creature's own colours give way to
    // the water's.
    vec4 shape = texture(_PhotoTex, v_Photo);
    float inside = step(0.0, v_Photo.x) * step(0.0, v_Photo.y) * step(v_Photo.x, 1.0) * step(v_Photo.y, 1.0);
    colour = mix(colour, mix(shape.rgb, _PhotoColor.rgb, 0.55), shape.a * _PhotoColor.a * inside);
#endif
#ifdef FLOOR
    // As pond_floor.glsl draws it: silt darkens the water a little, cell walls and specks catch
    // the light.
    float silt = texture(_MainTex, v_Floor.xy).r;
    float cells = texture(_DecalTex, v_Floor.zw).r;
    float specks = texture(_DecalTex2, v_Specks).a;
    vec3 shadow = _Color.rgb * _LevelColor.rgb * vec3(0.35, 0.75, 0.8);
    float floorLight = clamp(cells * cells * cells * 0.6 + specks * 0.8, 0.0, 1.0);
    vec3 floorColour = mix(shadow, vec3(0.75, 0.95, 0.92), floorLight);
    float floorShare = clamp(0.06 + 0.2 * silt * silt + 0.16 * floorLight, 0.0, 0.6);
#ifdef FLOOR_EDGE
    floorShare *= step(0.0, v_FloorSquare.x) * step(0.0, v_FloorSquare.y) * step(v_FloorSquare.x, 1.0) * step(v_FloorSquare.y, 1.0);
#endif
    colour = mix(colour, floorColour, floorShare);
#endif
    fragColour = vec4(colour, 1.0);
}
#endif
