/*
 * Loads a picture's pixels when they are needed, uploads them at the next Bind and sets how they
 * are sampled. Pixels from a file are dropped after the upload and can be read again, while those
 * made or edited in code stay in memory, as no file holds them.
 */
#include "Platform/Rendering/Texture.h"

#include <GLES3/gl3.h>

#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Text/Log.h"

Texture::Texture(Bitmap pixels) : bitmap(std::move(pixels)), edited(true) {}

Vector2 Texture::GetSize() const { return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())}; }

const Bitmap& Texture::GetBitmap() const {
    if (bitmap.IsEmpty() && !edited) bitmap = Bitmap::Read(GetFile());
    return bitmap;
}

Bitmap& Texture::EditBitmap() {
    GetBitmap();
    // From here on the bitmap is the only source: it is neither reread nor dropped, and it is
    // drawn without mipmaps.
    edited = changed = true;
    return bitmap;
}

void Texture::Bind(int unit, TextureWrap wrap) const {
    if (target) return target->BindTexture(unit);

    const bool stale = !texture || changed;
    if (!texture) {
        texture = GlObject(GlObject::Kind::Texture);
        // A new texture object has the default parameters, so the remembered ones no longer apply.
        sampling.reset();
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.GetName());
    if (stale) Upload();
    ApplySampling(wrap);
}

RenderTarget& Texture::GetRenderTarget() { return target ? *target : target.emplace(); }

Bitmap::Size Texture::Measure() const {
    if (edited || !bitmap.IsEmpty()) return {bitmap.GetWidth(), bitmap.GetHeight()};
    if (fileSize.Width == 0) fileSize = Bitmap::ReadSize(GetFile());
    return fileSize;
}

void Texture::Upload() const {
    try {
        GetBitmap();
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
        // One texel stands in for an unreadable file. As the texture object now exists, later
        // binds do not try the file again.
        bitmap = Bitmap(1, 1);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.GetWidth(), bitmap.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.GetPixels().data());
    changed = false;
    if (edited) return;

    glGenerateMipmap(GL_TEXTURE_2D);
    // Measured before the bitmap is emptied, since Measure takes the size from the bitmap while
    // there is one.
    fileSize = Measure();
    bitmap = {};  // the file has it, should it be wanted again
}

void Texture::ApplySampling(TextureWrap wrap) const {
    const Sampling wanted{wrap, QualitySettings::GetCurrent().FineTextures};
    // An edited texture sets its parameters at every bind, because its filter differs and Sampling
    // does not record that.
    if (sampling == wanted && !edited) return;
    sampling = wanted;

    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint mipmapped = wanted.Fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, edited ? GL_LINEAR : mipmapped);
}
