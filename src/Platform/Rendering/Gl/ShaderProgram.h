#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "Math/Colour.h"
#include "Math/Vector.h"
#include "Platform/Rendering/Gl/GlObject.h"

// A linked pair of shaders. One source text holds both stages, told apart by `#ifdef VERTEX` and `#ifdef FRAGMENT`;
// the version and precision lines are supplied here. Attributes are placed with `layout(location = n)`.
class ShaderProgram {
public:
    ShaderProgram() = default;
    // Throws with the compiler's message when the source is faulty.
    ShaderProgram(std::string_view name, std::string_view source);

    explicit operator bool() const { return static_cast<bool>(program); }
    void Use() const;

    // These act on the program in use. A uniform that the program lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vector2& value);
    void Set(std::string_view uniform, const Vector3& value);
    void Set(std::string_view uniform, const Vector4& value);
    void Set(std::string_view uniform, const Colour& value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const Vector4> values);

private:
    struct Uniform {
        std::string Name;
        int Location;
    };

    int Locate(std::string_view uniform);

    GlObject program;
    std::vector<Uniform> uniforms;
};
