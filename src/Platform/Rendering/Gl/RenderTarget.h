#pragma once

#include "Platform/Rendering/Gl/GlObject.h"

// A surface to draw on other than the window: a colour texture, perhaps with depth, perhaps multisampled.
class RenderTarget {
public:
    struct Format {
        int Width = 0;
        int Height = 0;
        int Samples = 1;
        bool HasDepth = false;

        bool operator==(const Format&) const = default;
    };

    // Makes this the surface drawn on, building it anew when the format differs from the last one.
    void Bind(const Format& wanted);
    // Averages the samples into the texture. Needed after drawing, before the texture is read.
    void Resolve() const;
    void BindTexture(int unit) const;

    const Format& GetFormat() const { return format; }

    // Makes the window the surface drawn on.
    static void BindWindow();

private:
    void Build();
    GlObject AttachStorage(unsigned attachment, unsigned storageFormat) const;

    Format format;
    GlObject texture;
    GlObject framebuffer;
    GlObject sampledFramebuffer;
    GlObject sampledColour;
    GlObject depth;
};
