// Shared by every shader: the vertex layout and the built-in values the renderer sets.
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform mat4 _MatrixMVP;  // _MatrixVP * _ObjectToWorld, one product a vertex instead of two
uniform vec4 _WorldSpaceCameraPos;
uniform vec4 _Time;         // seconds, seconds / 20, sin, cos
uniform vec4 _ScreenParams; // width, height, 1 / width, 1 / height

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Colour;
layout(location = 3) in vec2 a_Uv;
#endif
