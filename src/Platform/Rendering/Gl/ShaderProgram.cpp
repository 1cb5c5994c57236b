/*
 * Compiles one source text twice, once per stage with different defines in front, and links the
 * results into a program. Setting a value looks up the uniform's location by name and remembers it
 * in the program's own list. Use has to come before Set, because the glUniform calls write to
 * whichever program is current.
 */
#include "Platform/Rendering/Gl/ShaderProgram.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace {

using ShaderLog = std::array<char, 2048>;

void AttachShaderStage(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
    // The version directive has to come before everything else in the text, so the source must not
    // bring its own.
    std::string text = "#version 300 es\nprecision highp float;\n";
    // Defining varying as out or in lets a single declaration serve as the vertex stage's output
    // and the fragment stage's input.
    text +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define FRAGMENT\n#define varying in\n";
    text += source;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    ShaderLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // Attached and released before the check, so that a throw leaks nothing: the program member is
    // destroyed as the constructor unwinds, and the shader goes with it.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on until the program goes
    if (!compiled) throw std::runtime_error("Shader " + std::string(name) + " does not compile: " + log.data());
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view source) : program(GlObject::Kind::Program) {
    AttachShaderStage(program.GetName(), GL_VERTEX_SHADER, name, source);
    AttachShaderStage(program.GetName(), GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(program.GetName());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.GetName(), GL_LINK_STATUS, &linked);
    if (linked) return;
    ShaderLog log{};
    glGetProgramInfoLog(program.GetName(), log.size(), nullptr, log.data());
    throw std::runtime_error("Shader " + std::string(name) + " does not link: " + log.data());
}

void ShaderProgram::Use() const { glUseProgram(program.GetName()); }

void ShaderProgram::Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }

void ShaderProgram::Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }

void ShaderProgram::Set(std::string_view uniform, const Vector2& value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void ShaderProgram::Set(std::string_view uniform, const Vector3& value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view uniform, const Vector4& value) {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view uniform, const Colour& value) {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(std::string_view uniform, const glm::mat4& value) {
    // No transposing is needed, as glm stores its matrices by column, the way OpenGL reads them.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Set(std::string_view uniform, std::span<const Vector4> values) {
    // The count is in vectors, not floats. The check also keeps front() from being called on an
    // empty span.
    if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

int ShaderProgram::Locate(std::string_view uniform) {
    for (const Uniform& known : uniforms) {
        if (known.Name == uniform) return known.Location;
    }
    // A string_view need not end in a null character, which OpenGL relies on.
    std::string name(uniform);
    const int location = glGetUniformLocation(program.GetName(), name.c_str());
    // A missing uniform is remembered too, as -1, so it is asked for once; glUniform calls ignore
    // that location.
    uniforms.push_back({std::move(name), location});
    return location;
}
