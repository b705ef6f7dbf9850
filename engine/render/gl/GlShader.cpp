/*
 * Compiles a vertex and a fragment shader, links them into a program and sets its uniforms by
 * name. Build deletes whatever it has made when a step fails, so a GlShader always owns a linked
 * program. The Set calls write to the program in use, so Use must come first.
 */
#include "engine/render/gl/GlShader.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. At least one zeroed character is kept, so an empty log
    // still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum type, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    if (error) *error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::unique_ptr<GlShader> GlShader::Build(const char* vertex, const char* fragment,
                                          std::string* error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return nullptr;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is just marked here and goes away with the program, so nothing else has
    // to keep its name.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlShader>(new GlShader(program));
}

GlShader::~GlShader() {
    glDeleteProgram(program_);
}

GLint GlShader::Location(const char* name) {
    auto found = locations_.find(name);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A name the program lacks gives -1, which is cached too; glUniform calls silently ignore that
    // location, so a misspelt name shows no error.
    locations_.emplace(name, location);
    return location;
}

void GlShader::Set(const char* name, const glm::mat3& m) {
    // GL_FALSE means no transposing: glm already stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlShader::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
