/*
 * Draws into a texture, going through multisampled storage when more than one sample is asked for.
 * Without multisampling, drawing lands in the texture directly; otherwise it lands in
 * sampledFramebuffer, and Resolve copies it across. Bind builds the objects on first use, so it
 * comes before the other steps.
 */
#include "Platform/Rendering/Gl/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "Platform/Rendering/Screen.h"

void RenderTarget::Bind(const Format& wanted) {
    // The framebuffer also reads as empty after its context is lost, which forces a rebuild even
    // when the format is unchanged.
    if (!framebuffer || format != wanted) {
        format = wanted;
        Build();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (sampledFramebuffer ? sampledFramebuffer : framebuffer).GetName());
    glViewport(0, 0, format.Width, format.Height);
}

void RenderTarget::Resolve() const {
    if (!sampledFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.GetName());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.GetName());
    // The two rectangles must match, since a multisampled source cannot be scaled. The read and
    // draw bindings stay different afterwards, until the next Bind or BindWindow sets both.
    glBlitFramebuffer(0, 0, format.Width, format.Height, 0, 0, format.Width, format.Height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTarget::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture.GetName() : 0);
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::GetWidth(), Screen::GetHeight());
}

void RenderTarget::Build() {
    // Storage from glTexStorage2D cannot be resized, so a new format needs a new texture.
    texture = GlObject(GlObject::Kind::Texture);
    BindTexture(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, format.Width, format.Height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.GetName());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.GetName(), 0);

    // Emptied first because Bind and Resolve take a non-empty sampledFramebuffer to mean
    // multisampling.
    sampledFramebuffer = {};
    sampledColour = {};
    if (format.Samples > 1) {
        sampledFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.GetName());
        sampledColour = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    // Goes to the framebuffer bound last, which is the multisampled one if there is one, so depth
    // sits where drawing happens.
    depth = format.HasDepth ? AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24) : GlObject();
}

GlObject RenderTarget::AttachStorage(unsigned attachment, unsigned storageFormat) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // The format keeps the count that was asked for, not the capped one, so Bind does not rebuild
    // each time. Colour and depth both get their count here, as a framebuffer needs them equal.
    const int samples = format.Samples > 1 ? std::min(format.Samples, mostSamples) : 0;

    GlObject storage(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.GetName());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storageFormat, format.Width, format.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.GetName());
    return storage;
}
