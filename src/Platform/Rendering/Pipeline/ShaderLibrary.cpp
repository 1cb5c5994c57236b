/*
 * Builds a shader variant on first use by putting its defines before the source text, and keeps it
 * under the exact define string, so another order makes another variant.
 */
#include "Platform/Rendering/Pipeline/ShaderLibrary.h"

#include "Platform/Content/Content.h"
#include "Platform/Text/Strings.h"

ShaderProgram& ShaderLibrary::Use(const std::string& defines) {
    ShaderProgram& program = variants[defines];
    if (!program) {
        std::string source;
        for (const std::string& define : Strings::Split(defines, ',')) {
            if (!define.empty()) source += "#define " + define + "\n";
        }
        // Restarts line numbering, so compile errors match the file.
        program = ShaderProgram(name, source + "#line 1\n" + Content::ReadFile("Shaders/" + name + ".glsl"));
    }
    program.Use();
    return program;
}
