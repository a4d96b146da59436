/*
 * Builds a GL program from two source strings and owns it until destruction. The constructor
 * compiles both stages, links them and checks the driver's status after each step, turning a
 * failure into an exception that carries the driver's log.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // The log is read before the shader is deleted, since it goes with it; text past 1023
    // characters is cut off.
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::logic_error(std::string("Shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a bare GL name with no owner, so it is freed by hand before the
        // exception travels on.
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        // A constructor that throws never runs its destructor, so the program has to be deleted
        // here.
        glDeleteProgram(program);
        throw std::logic_error(std::string("Shader program does not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

} // namespace Engine
