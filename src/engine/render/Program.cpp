/*
 * Compiles two shader sources, links them and looks up the inputs once, so that later calls only
 * bind the program and upload arrays.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

namespace {

std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const char* texts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes with the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint id = m_object.Id();
    const std::string log = Attach(id, GL_VERTEX_SHADER, vertexSource) + Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A shader that failed to compile fails the link too, so this one check covers both.
    if (!linked) throw std::runtime_error("A shader does not compile: " + log);

    // `glUniform1i` writes to the program in use, so this comes first.
    Use();
    int unit = 0, array = 0;
    for (const char* name : {"image", "secondImage", "thirdImage"}) glUniform1i(glGetUniformLocation(id, name), unit++);
    // The names follow the order of `Array`, which indexes the locations.
    for (const char* name : {"scene", "object", "bones"}) m_locations[array++] = glGetUniformLocation(id, name);
}

void Program::Use() const { glUseProgram(m_object.Id()); }

void Program::Set(Array array, std::span<const Vec4> values) const {
    if (!values.empty()) glUniform4fv(m_locations[array], static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine
