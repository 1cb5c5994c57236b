#pragma once

#include <cstdint>

// Owns one OpenGL object. Assets outlive a window, so an object remembers the context that it was made in and reads
// as empty once that context is gone; its owner then makes it again.
class GlObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind objectKind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    explicit operator bool() const;
    unsigned GetName() const { return name; }

    // Called by the window when its context goes away.
    static void ForgetAll();

private:
    void Release();

    unsigned name = 0;
    unsigned context = 0;
    Kind kind = Kind::Buffer;
};
