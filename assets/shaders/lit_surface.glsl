// Shared by the lit shaders (creatures, food and decor): the one light of the pond, the surface a
// fragment sees (world position, normal, texture coordinates), and the choice of a pattern
// texture's channel.
const vec3 kLightDirection = vec3(-0.38, 0.62, -0.69);  // towards the light: upper left, in front

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_World;
out vec2 v_Uv;
/// Passes the surface on and places the vertex.
void PassSurface() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    // Uniform scale is assumed for normals, as everything living here is scaled evenly or nearly.
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    v_Uv = a_Uv;
    gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_World;
in vec2 v_Uv;

/// The pattern channel the keywords _TEXTURECHANNEL_G, _B or _A pick; red without one.
float Channel(vec4 texel) {
#if defined(_TEXTURECHANNEL_G)
    return texel.g;
#elif defined(_TEXTURECHANNEL_B)
    return texel.b;
#elif defined(_TEXTURECHANNEL_A)
    return texel.a;
#else
    return texel.r;
#endif
}
#endif
