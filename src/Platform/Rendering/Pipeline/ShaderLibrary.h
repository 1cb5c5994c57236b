#pragma once

#include <map>
#include <string>

#include "Platform/Rendering/Gl/ShaderProgram.h"

// The variants of one shader under content/Shaders, each compiled when first wanted.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::string name) : name(std::move(name)) {}

    // `defines` is a list such as "LIT,POINT_LIGHTS 2". The variant is put in use.
    ShaderProgram& Use(const std::string& defines = "");

private:
    std::string name;
    std::map<std::string, ShaderProgram> variants;
};
