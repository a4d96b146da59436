#pragma once

namespace Engine {

// A linked GLSL ES 3.00 program. Sources that do not compile are a programming error (std::logic_error
// with the driver's log). Needs a current GL context.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 when the program has no such uniform (or the compiler dropped it).
    int Uniform(const char* name) const;

private:
    unsigned program = 0;
};

} // namespace Engine
