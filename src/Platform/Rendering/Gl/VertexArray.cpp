/*
 * Holds vertices and indices in OpenGL buffers and draws them as triangles, once or as many
 * instances. The constructor records the vertex layout in the array object, Upload replaces the
 * contents, and the draw calls bind the array again before using it. The buffer for instances is
 * made at the first DrawInstances. Each draw method adds one to the count in GlState, however many
 * instances it draws.
 */
#include "Platform/Rendering/Gl/VertexArray.h"

#include <GLES3/gl3.h>

#include "Platform/Rendering/Gl/GlState.h"

namespace {

// With a buffer bound, OpenGL reads the pointer argument as a distance in bytes from the buffer's
// start.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttributes(std::span<const VertexAttribute> layout, std::size_t stride, GLuint divisor) {
    for (const VertexAttribute& attribute : layout) {
        const bool bytes = attribute.Format == VertexAttribute::Type::NormalisedByte;
        glEnableVertexAttribArray(attribute.Location);
        // The flag serves twice, choosing the type and asking for normalising, so a byte of 255
        // reaches the shader as 1.
        glVertexAttribPointer(attribute.Location, attribute.Components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.Offset));
        // A divisor of 0 steps the attribute with each vertex, and 1 with each instance.
        glVertexAttribDivisor(attribute.Location, divisor);
    }
}

void FillBuffer(GLenum target, const GlObject& buffer, std::span<const std::byte> data, GLenum hint) {
    glBindBuffer(target, buffer.GetName());
    glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), hint);
}

}  // namespace

VertexArray::VertexArray(std::span<const VertexAttribute> layout, std::size_t vertexSize, Usage bufferUsage)
    : array(GlObject::Kind::VertexArray),
      vertexBuffer(GlObject::Kind::Buffer),
      indexBuffer(GlObject::Kind::Buffer),
      usage(bufferUsage) {
    glBindVertexArray(array.GetName());
    // glVertexAttribPointer captures the buffer bound at that moment, so this binding must precede
    // the description.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.GetName());
    DescribeAttributes(layout, vertexSize, 0);
}

void VertexArray::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The index buffer's binding belongs to the bound array, so binding this one first keeps
    // another array from being altered.
    glBindVertexArray(array.GetName());
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, hint);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::as_bytes(indices), hint);
}

void VertexArray::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(array.GetName());
    // The offset is in bytes: starting at index 6 gives 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    GlState::CountDrawCall();
}

void VertexArray::DrawInstances(std::size_t firstIndex, std::size_t indexCount, std::span<const VertexAttribute> layout,
                                std::size_t instanceSize, std::span<const std::byte> instances) {
    glBindVertexArray(array.GetName());
    // The layout is read only when the buffer is made, so later calls must pass the same layout
    // and instance size.
    if (!instanceBuffer) {
        instanceBuffer = GlObject(GlObject::Kind::Buffer);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.GetName());
        DescribeAttributes(layout, instanceSize, 1);
    }
    FillBuffer(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    // The instance count comes from the data's length: 640 bytes at 64 each draw 10.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances.size() / instanceSize));
    GlState::CountDrawCall();
}

void VertexArray::DrawScreenTriangle() {
    // None of this class's buffers take part, so the shader has to produce the corners itself, for
    // instance from gl_VertexID.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GlState::CountDrawCall();
}
