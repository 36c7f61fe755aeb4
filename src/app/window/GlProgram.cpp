/*
 * Turns GLSL source text into a linked program: build() compiles both stages through compile(),
 * links them and keeps the id only when every step worked. Errors go to the log and come back as 0
 * or false, with the GL objects of the failed attempt already released.
 */
#include "app/window/GlProgram.h"

#include "platform/core/Log.h"

namespace plat {
namespace {
GLuint compile(const char* name, GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        logError(std::string("shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                 " does not compile: " + buf);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    // With id_ at 0 no GL call is made, so a program that was never built can be destroyed without
    // a context.
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const char* vs, const char* fs) {
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    GLuint v = compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = compile(name, GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A shader still attached outlives glDeleteShader, and with it the
    // driver's copy of its source and compiled form: detach first.
    glDetachShader(p, v);
    glDetachShader(p, f);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        logError(std::string("shader ") + name + " does not link: " + buf);
        glDeleteProgram(p);
        return false;
    }
    id_ = p;
    return true;
}

}  // namespace plat
