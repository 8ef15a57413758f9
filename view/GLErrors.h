#pragma once
#include <string>

// Reads glGetError() once; a non-zero code is written to standard output as
// "OpenGL error: " and the code in hexadecimal. Returns whether there was one.
bool reportGLError();

// True when glGetError() reported an error or the draw framebuffer is not
// complete; says which on standard error.
bool checkGLErrors();
