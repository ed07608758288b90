/*
 * Compiles a vertex and a fragment shader, links them into a program, and lists the program's
 * active uniforms once. The setters then find a uniform's location in that list by name, without
 * asking the driver. Both compile logs are gathered before linking, and the link status alone
 * decides whether the constructor throws.
 */
#include "platform/gl/Program.h"

#include <array>

#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace cricket::platform {
namespace {

using Words = std::array<char, 512>;

/// Returns the compiler's complaint, or nothing.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    // The compile status isn't checked here: a shader that failed to compile makes the link fail,
    // and the log returned here then explains why.
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Words complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    return complaint.data();
}

}  // namespace

Program::Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()) {
    std::string complaints = attach(name_, GL_VERTEX_SHADER, vertexSource);
    complaints += attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Words complaint{};
        glGetProgramInfoLog(name_, complaint.size(), nullptr, complaint.data());
        // A destructor doesn't run for an object whose constructor throws, so the program is
        // deleted here, once its log has been read.
        glDeleteProgram(name_);
        complaints += complaint.data();
        // Only the first line of the joined logs is quoted. Without a line break, find gives npos
        // and substr keeps everything.
        throw PlatformError(fmt::format("The graphics driver refused the shader \"{}\": {}", name,
                                        complaints.substr(0, complaints.find('\n'))));
    }
    listUniforms();
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::listUniforms() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Words words{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, words.size(), nullptr, &size, &type, words.data());
        const std::string_view uniform = words.data();
        // GL lists an array as "lamps[0]"; it is stored as "lamps", so that callers can use the
        // plain name.
        uniforms_.emplace_back(uniform.substr(0, uniform.find('[')), glGetUniformLocation(name_, words.data()));
    }
}

GLint Program::location(std::string_view uniform) const {
    for (const auto& [name, location] : uniforms_) {
        if (name == uniform) return location;
    }
    // GL ignores a value set at location -1, so the setters need no check of their own.
    return -1;
}

void Program::set(std::string_view uniform, int value) const {
    glUniform1i(location(uniform), value);
}

void Program::set(std::string_view uniform, float value) const {
    glUniform1f(location(uniform), value);
}

void Program::set(std::string_view uniform, glm::vec2 value) const {
    glUniform2fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, glm::vec3 value) const {
    glUniform3fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, glm::vec4 value) const {
    glUniform4fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, const glm::mat3& value) const {
    // glm keeps its matrices column by column, as GL reads them, so nothing is transposed.
    glUniformMatrix3fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

// Needs at least one value, since the address is taken from the first. The count passed on is in
// vectors, not floats.
void Program::set(std::string_view uniform, std::span<const glm::vec4> values) const {
    glUniform4fv(location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace cricket::platform
