// Shared by the lit shaders (creatures, food and decor): the one light of the pond, the surface a
// fragment sees (world position, normal, texture coordinates), the choice of a pattern texture's
// channel, and the pictures that stand in for small meshes (see ImpostorAtlas): with the keyword
// BAKE a shader writes its colour before light and its normal and depth into a picture
// (`BakeSurface`); with IMPOSTOR it draws a quad showing one and lights what the picture shows
// (`PicturedSurface`) as it would light the mesh.
const vec3 kLightDirection = vec3(-0.38, 0.62, -0.69);  // towards the light: upper left, in front

// A picture's quad carries the same axes and line of sight at all four corners: those are not
// interpolated.
#if defined(IMPOSTOR)
#define PER_QUAD flat
#else
#define PER_QUAD
#endif

#ifdef VERTEX
PER_QUAD out vec3 v_Normal;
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
PER_QUAD in vec3 v_Normal;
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

#ifdef FRAGMENT
#if defined(BAKE)
layout(location = 0) out vec4 fragColour;
layout(location = 1) out vec4 fragNormal;
/// Writes the picture's texel: drawn in the picture's space, where the mesh's bounding sphere is
/// the unit sphere and z points away from the viewer.
void BakeSurface(vec3 albedo) {
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    fragColour = vec4(albedo, 1.0);
    fragNormal = vec4(n * 0.5 + 0.5, clamp(v_World.z, -1.0, 1.0) * 0.5 + 0.5);
}
#else
out vec4 fragColour;
#endif

#if defined(IMPOSTOR)
uniform sampler2D _ImpostorColour;
uniform sampler2D _ImpostorNormal;
/// What the picture shows here: the colour before light, the world normal and the world position
/// (whose depth the fragment takes), and how much of the fragment the mesh covers (the quad is
/// drawn blended by it, so its outline is smooth; where it covers nothing the fragment lies at the
/// far plane and changes nothing). The quad's normal is the picture's right axis in the world, its
/// colour the line of sight (rgb) and the mesh's radius (a, negative when the mesh is mirrored).
float PicturedSurface(vec4 quad, out vec3 albedo, out vec3 n, out vec3 world) {
    // The texels are multiplied by how much of each the mesh covers.
    vec4 covered = texture(_ImpostorColour, v_Uv);
    float coverage = max(covered.a, 1.0 / 255.0);
    vec4 surface = texture(_ImpostorNormal, v_Uv) / coverage;
    albedo = covered.rgb / coverage;
    vec3 away = normalize(quad.rgb);
    vec3 right = normalize(v_Normal);
    vec3 up = cross(away, right) * sign(quad.a);
    vec3 pictured = surface.xyz * 2.0 - 1.0;
    n = normalize(pictured.x * right + pictured.y * up + pictured.z * away);
    world = v_World + away * ((surface.w * 2.0 - 1.0) * abs(quad.a));
    vec4 clip = _MatrixVP * vec4(world, 1.0);
    gl_FragDepth = covered.a > 0.0 ? clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0) : 1.0;
    return covered.a;
}
#endif
#endif
