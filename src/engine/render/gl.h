#pragma once
/// The one include of OpenGL ES 3.0 for the renderer. Only files of engine/render include it.
#include <GLES3/gl3.h>
