#pragma once
#include <string>

#include <epoxy/gl.h>

namespace plat {

// A linked vertex + fragment shader pair. Compile errors are logged with the
// driver's message; a failed program stays 0 and draws nothing.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const noexcept { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

}  // namespace plat
