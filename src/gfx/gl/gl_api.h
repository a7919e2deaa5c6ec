// The OpenGL entry points of the backend. The desktop reaches GL 2.1 or GLES 2 through
// libepoxy; a browser has WebGL, which is GLES 2 and nothing else, so the few desktop-only
// questions have their fixed answers there (the desktop paths are never taken on it).
#pragma once

#ifdef __EMSCRIPTEN__
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#else
#include <epoxy/gl.h>
#endif

namespace nacre::gl {

#ifdef __EMSCRIPTEN__
inline int version() { return 20; }
inline bool hasExtension(const char*) { return false; }
// WebGL reads the back buffer of its canvas; there is no other to choose.
inline void readBackBuffer() {}
#else
inline int version() { return epoxy_gl_version(); }
inline bool hasExtension(const char* name) { return epoxy_has_gl_extension(name); }
inline void readBackBuffer() { glReadBuffer(GL_BACK); }
#endif

}  // namespace nacre::gl
