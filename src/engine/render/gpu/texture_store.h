#pragma once

#include <vector>

#include "engine/render/gpu/asset_cache.h"
#include "engine/render/gpu/picture.h"
#include "engine/render/texture.h"

namespace engine::gpu {

// Makes each texture's pixels when it is first drawn, and keeps them on the GPU while it lives.
class TextureStore {
 public:
  // Sharpening ground that is seen at a slant is nearly free on a GPU and very slow without one.
  explicit TextureStore(bool sharpenAtSlant);

  // White for none.
  void Bind(int unit, const Asset<Texture>& texture);
  // What a camera with this target draws into.
  Picture& PictureOf(const Asset<Texture>& target);

  // A portrait cannot be taken in the middle of a pass: those that were asked for are clear until they are given
  // their pixels.
  std::vector<Asset<Texture>> TakeWantedPortraits() { return std::exchange(wantedPortraits, {}); }
  void SetPixels(const Asset<Texture>& portrait, std::span<const uint8_t> rgba);

  void FreeDead();
  int Size() const { return images.Size() + pictures.Size(); }

 private:
  GLuint ImageOf(const Asset<Texture>& texture);
  GlTexture Make(const Asset<Texture>& texture);
  void Upload(GLuint image, const Texture& texture, std::span<const uint8_t> rgba) const;

  bool sharpenAtSlant;
  GlTexture white;
  AssetCache<Texture, GlTexture> images;
  AssetCache<Texture, Picture> pictures;
  std::vector<Asset<Texture>> wantedPortraits;
};

}  // namespace engine::gpu
