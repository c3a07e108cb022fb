/*
 * Draws each frame into an offscreen picture that is then copied to the screen. The picture is
 * kept between frames, so SavePng and PixelAt can read back the latest one. Before the first Draw
 * there is none, and they return false and kClear.
 */
#include "engine/render/graphics.h"

#include <stb_image_write.h>

#include <fstream>

#include "engine/platform/application.h"
#include "engine/render/gpu/frame_painter.h"

namespace engine {
namespace {

constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};
constexpr int kChannels = 4;

}  // namespace

Graphics::Graphics() : painter(std::make_unique<gpu::FramePainter>(IsSoftwareRenderer())) {}

// Defined here because unique_ptr needs the complete types, which the header only declares.
Graphics::~Graphics() = default;

DrawStatistics Graphics::Draw(std::span<const OverlayBatch> overlay) {
  // A minimized window may have no size, so the picture is at least one pixel each way.
  const gpu::Size size = glm::max(gpu::Size(screen::Size()), gpu::Size(1));
  if (!picture || picture->PixelSize() != size) picture = std::make_unique<gpu::Picture>(size);
  const DrawStatistics statistics = painter->Draw(overlay, *picture);
  picture->CopyToScreen();
  return statistics;
}

bool Graphics::SavePng(const std::filesystem::path& file) {
  if (!picture) return false;
  const gpu::Size size = picture->PixelSize();
  const std::vector<uint8_t> rgba = picture->ReadRgba();
  const int rowBytes = size.x * kChannels;
  // Rows are stored bottom first and PNG wants the top first, so writing starts at the last row
  // and steps back. For 4 by 3 pixels that is bytes 32, 16 and 0.
  const uint8_t* topRow = &rgba[rgba.size() - rowBytes];

  std::ofstream stream(file, std::ios::binary);
  // stb takes a plain function pointer, so the lambda captures nothing and gets the stream as its
  // context.
  const auto write = [](void* to, void* bytes, int count) {
    static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
  };
  // The flush brings out write errors that buffering would hide, and also fails if the file never
  // opened.
  return stbi_write_png_to_func(write, &stream, size.x, size.y, kChannels, topRow, -rowBytes) && stream.flush();
}

Color Graphics::PixelAt(Vec2 point) const {
  if (!picture) return kClear;
  const gpu::Size size = picture->PixelSize();
  // Points outside are moved to the nearest edge: x = 800 in a picture 800 wide reads column 799.
  const gpu::Size pixel = glm::clamp(gpu::Size(point), gpu::Size(0), size - 1);
  const std::vector<uint8_t> rgba = picture->ReadRgba();
  const uint8_t* bytes = &rgba[(pixel.y * size.x + pixel.x) * kChannels];
  return Color{float(bytes[0]), float(bytes[1]), float(bytes[2]), float(bytes[3])} * (1.f / 255);
}

void Graphics::WaitUntilDrawn() const { glFinish(); }

int Graphics::CachedAssets() const { return painter->CachedAssets(); }

bool Graphics::IsSoftwareRenderer() const {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(kSoftwareRenderers, [&](std::string_view known) { return name.find(known) != name.npos; });
}

}  // namespace engine
