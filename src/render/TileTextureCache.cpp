// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TileTextureCache.h"

#include "render/UploadTexture.h"

#include <GL/gl.h>

#include <cstddef>

namespace t7 {

void TileTextureCache::Prepare(const CZantStyle& style, const void* context) {
    if (context != m_context) {
        // The names belong to the other context, which may be gone; forget them.
        for (auto& names : m_names)
            names.clear();
        m_context = context;
        m_style = nullptr;
    }
    if (m_stale || m_style != &style) {
        Release();
        m_style = &style;
        m_stale = false;
    }
}

void TileTextureCache::Bind(Kind kind, int index, const CDibImage& image) {
    if (index < 0)
        return;
    std::vector<uint32_t>& names = m_names[size_t(kind)];
    if (size_t(index) >= names.size())
        names.resize(size_t(index) + 1, 0);
    GLuint& name = names[size_t(index)];
    if (name != 0) {
        glBindTexture(GL_TEXTURE_2D, name);
        return;
    }
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A new texture object starts with mipmapped minification; the frames want the nearest
    // texel without mipmaps, as the context's default texture has.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    UploadTexture(image);
}

bool TileTextureCache::Has(Kind kind, int index) const {
    const std::vector<uint32_t>& names = m_names[size_t(kind)];
    return index >= 0 && size_t(index) < names.size() && names[size_t(index)] != 0;
}

void TileTextureCache::Release() {
    for (auto& names : m_names) {
        for (GLuint name : names)
            if (name != 0)
                glDeleteTextures(1, &name);
        names.clear();
    }
    m_style = nullptr;
}

} // namespace t7
