// A star's glow on a sphere: brightest where the sphere faces the eye and fading to nothing at
// its edge, so it reads as a round soft light from every side. Added on top. Its halo takes the
// colour of the scene's light, which is the colour of the star being visited.
uniform vec4 _Color;
uniform vec4 _LightColour;
uniform float _Core;  // how sharp the bright middle is

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_World;
out vec4 v_Colour;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    v_Colour = a_Colour;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_World;
in vec4 v_Colour;
out vec4 fragColour;
void main() {
    float facing = clamp(dot(normalize(v_Normal), normalize(_WorldSpaceCameraPos.xyz - v_World)), 0.0, 1.0);
    float glow = pow(facing, 3.0) * 0.8 + pow(facing, _Core) * 1.6;
    vec3 tint = _LightColour.a > 0.0 ? _LightColour.rgb / _LightColour.a : vec3(1.0);
    vec3 colour = mix(_Color.rgb * v_Colour.rgb * tint, vec3(1.0), pow(facing, _Core * 2.0));
    fragColour = vec4(colour * glow * _Color.a, 1.0);
}
#endif
