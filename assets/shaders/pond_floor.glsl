// The floor of the pond seen through the water: soft silt, the pale walls of far cells and fine
// specks, tinted by the level's grey and the planet's colour. Translucent, so the water's depth
// shows through. Each texture's tiling is its "_ST" vector (x, y): the floor grows with the
// player's creature while its pattern keeps its size in the world; its (z, w) shifts the cell walls
// and specks on their own, for the slow drift of the layers.
uniform sampler2D _MainTex;    // r: silt
uniform sampler2D _DecalTex;   // r: cell walls
uniform sampler2D _DecalTex2;  // a: specks
uniform vec4 _MainTex_ST;
uniform vec4 _DecalTex_ST;
uniform vec4 _DecalTex2_ST;
uniform vec4 _LevelColor;      // grey, lighter at higher levels
uniform vec4 _Color;           // the planet's tint
uniform vec4 _Scroll;          // the view's offset over the floor, in floor widths

#ifdef VERTEX
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 fragColour;
void main() {
    vec2 uv = v_Uv + _Scroll.xy;
    float silt = texture(_MainTex, uv * _MainTex_ST.xy * 5.0).r;
    float cells = texture(_DecalTex, uv * _DecalTex_ST.xy * 3.0 + _DecalTex_ST.zw).r;
    float specks = texture(_DecalTex2, uv * _DecalTex2_ST.xy * 7.0 + _DecalTex2_ST.zw).a;
    // Silt darkens the water a little (more at low levels, where the grey is darker); the cell
    // walls and specks catch the light.
    vec3 shadow = _Color.rgb * _LevelColor.rgb * vec3(0.35, 0.75, 0.8);
    float light = clamp(cells * cells * cells * 0.6 + specks * 0.8, 0.0, 1.0);
    vec3 colour = mix(shadow, vec3(0.75, 0.95, 0.92), light);
    float alpha = 0.06 + 0.2 * silt * silt + 0.16 * light;
    fragColour = vec4(colour, clamp(alpha, 0.0, 0.6));
}
#endif
