#pragma once
// One linked GL program with its uniform locations looked up once. Needs a current context.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

class GlShader {
  public:
    // Nothing, and the compiler's or linker's message in error, when the sources do not build.
    static std::unique_ptr<GlShader> Build(const char* vertex, const char* fragment,
                                           std::string* error);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, glm::vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, glm::vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, glm::vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const glm::mat4& m);

  private:
    explicit GlShader(GLuint program) : program_(program) {}
    GLuint program_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
