#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

namespace cricket::platform {

/// A linked pair of shaders. Setting a uniform that the program lacks does nothing.
class Program {
public:
    /// Throws PlatformError, with the compiler's words, if the sources don't build.
    Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name_); }

    /// These need the program to be in use.
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, glm::vec2 value) const;
    void set(std::string_view uniform, glm::vec3 value) const;
    void set(std::string_view uniform, glm::vec4 value) const;
    void set(std::string_view uniform, const glm::mat3& value) const;
    void set(std::string_view uniform, const glm::mat4& value) const;
    void set(std::string_view uniform, std::span<const glm::vec4> values) const;

private:
    void listUniforms();
    GLint location(std::string_view uniform) const;

    GLuint name_;
    std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace cricket::platform
