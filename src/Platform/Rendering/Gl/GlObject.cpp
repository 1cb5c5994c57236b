/*
 * Creates and deletes OpenGL names by kind, and stamps each with the number of the context it was
 * made in. ForgetAll only raises that number, which empties every earlier object without visiting
 * it.
 */
#include "Platform/Rendering/Gl/GlObject.h"

#include <utility>

#include <GLES3/gl3.h>

namespace {
// Starts above the 0 that a default GlObject carries.
unsigned currentGlContext = 1;
}

GlObject::GlObject(Kind objectKind) : context(currentGlContext), kind(objectKind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// The source is left with name 0, so its destructor deletes nothing.
GlObject::GlObject(GlObject&& other) noexcept
    : name(std::exchange(other.name, 0)), context(other.context), kind(other.kind) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // What this held passes to the other object, whose destructor deletes it.
    std::swap(name, other.name);
    std::swap(context, other.context);
    std::swap(kind, other.kind);
    return *this;
}

GlObject::~GlObject() { Release(); }

GlObject::operator bool() const { return name != 0 && context == currentGlContext; }

void GlObject::ForgetAll() { ++currentGlContext; }

void GlObject::Release() {
    // A name from a lost context may since have been given to a new object, which deleting it
    // would destroy.
    if (!*this) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}
