#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Platform/Rendering/Gl/GlObject.h"

// One input of a vertex shader, and where it lies in a vertex.
struct VertexAttribute {
    enum class Type { Float, NormalisedByte };

    unsigned Location;
    int Components;
    std::size_t Offset;
    Type Format = Type::Float;
};

// Indexed triangles on the graphics card.
class VertexArray {
public:
    enum class Usage { Static, Stream };

    VertexArray() = default;
    VertexArray(std::span<const VertexAttribute> layout, std::size_t vertexSize, Usage bufferUsage);

    explicit operator bool() const { return static_cast<bool>(array); }

    // Replaces the geometry.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    // Draws once for each record of `instances`, which are laid out as `layout` says.
    void DrawInstances(std::size_t firstIndex, std::size_t indexCount, std::span<const VertexAttribute> layout,
                       std::size_t instanceSize, std::span<const std::byte> instances);

    // Draws three vertices with no attributes, for shaders that make a screen-filling triangle of gl_VertexID.
    static void DrawScreenTriangle();

private:
    GlObject array;
    GlObject vertexBuffer;
    GlObject indexBuffer;
    GlObject instanceBuffer;
    Usage usage = Usage::Static;
};
