// Draws the waveform of every registered sound, labelled, onto one PNG, and optionally
// writes each sound as a WAV file for listening.
// Usage: art_sound_sheet OUT.png [WAV_DIR]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/PcmClip.h"
#include "engine/render/Image.h"
#include "game/art/Palette.h"
#include "game/art/SoundBank.h"

namespace {

// A second of sound is 1400 / 10 = 140 pixels wide. A row is kLabel + kStrip = 88 pixels high with
// the label above the wave, and main places waves and labels from that same sum, so the two must
// change together.
constexpr int kWidth = 1400;
constexpr int kStrip = 70;
constexpr int kLabel = 18;
constexpr float kSecondsAcross = 10.0f;  // the longest loop fits; shorter sounds keep the same time scale
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Shifts the bytes out lowest first, so the result does not depend on the byte order of the
// machine: 0x1234 in 2 bytes comes out as 34 12.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const engine::PcmClip& clip) {
  std::ofstream out(path, std::ios::binary);
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  const auto dataBytes = static_cast<std::uint32_t>(clip.ByteSize());
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes. What follows is 4 bytes of "WAVE", 24 of
  // format chunk and 8 of data header, 36 in all, and then the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, engine::PcmClip::kSampleRate, 4);
  PutLittleEndian(out, engine::PcmClip::kSampleRate * channels * 2, 4);
  PutLittleEndian(out, channels * 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (std::int16_t s : clip.Samples()) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
  // A stream keeps its failure state, so a file that could not be opened is also reported here,
  // after writes that did nothing.
  return static_cast<bool>(out);
}

// Min–max outline of the first channel, one pixel column per slice of time.
void DrawWave(engine::Image& sheet, const engine::PcmClip& clip, int top) {
  const float mid = static_cast<float>(top + kStrip / 2);
  const float framesPerColumn = kSecondsAcross * engine::PcmClip::kSampleRate / kWidth;
  const auto samples = clip.Samples();
  const auto channels = static_cast<std::size_t>(clip.Channels());
  sheet.DrawLine({0, mid}, {static_cast<float>(kWidth), mid}, 1, art::palette::kGrid);
  for (int x = 0; x < kWidth; ++x) {
    const auto from = static_cast<std::size_t>(static_cast<float>(x) * framesPerColumn);
    const auto to = std::min(clip.FrameCount(), static_cast<std::size_t>(static_cast<float>(x + 1) * framesPerColumn));
    // The sound has ended, and the rest of the row keeps only the grid line. An empty clip stops
    // at the first column; one longer than 10 seconds is cut at the right edge.
    if (from >= to) break;
    // Starting both at 0 ties each column to the middle line, even where all its samples lie on
    // one side of it.
    int lo = 0, hi = 0;
    for (std::size_t i = from; i < to; ++i) {
      lo = std::min<int>(lo, samples[i * channels]);
      hi = std::max<int>(hi, samples[i * channels]);
    }
    // Full scale reaches 33 of the 35 pixels on either side of the middle, so a loud sound stays
    // inside its strip. Image rows count downwards, which is why peaks are subtracted from mid.
    const float scale = (kStrip / 2 - 2) / 32768.0f;
    sheet.DrawLine({static_cast<float>(x) + 0.5f, mid - static_cast<float>(hi) * scale},
                   {static_cast<float>(x) + 0.5f, mid - static_cast<float>(lo) * scale}, 1, art::palette::kCyan);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    spdlog::error("usage: {} OUT.png [WAV_DIR]", argv[0]);
    return 2;
  }
  const art::SoundBank sounds = art::SoundBank::Build(8);
  const auto& names = sounds.Names();
  engine::Image sheet(kWidth, static_cast<int>(names.size()) * (kStrip + kLabel));
  sheet.Fill(art::palette::kArena);
  for (std::size_t i = 0; i < names.size(); ++i)
    DrawWave(sheet, sounds.Get(names[i]), static_cast<int>(i) * (kStrip + kLabel) + kLabel);

  // The surface borrows the sheet's pixels instead of copying them. The labels are therefore
  // blitted straight into the sheet, and the sheet must outlive the surface, which their order of
  // declaration ensures.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sheet.Data()), sheet.Width(), sheet.Height(), 32,
                                         sheet.Pitch(), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) {
    spdlog::error("surface: {}", SDL_GetError());
    return 1;
  }
  // Labels are optional: without SDL_ttf or the font file the sheet is still saved, only
  // unlabelled.
  if (TTF_Init() == 0) {
    if (TTF_Font* font = TTF_OpenFont(kFont, 12)) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string label = names[i] + "  " + std::to_string(sounds.Get(names[i]).Length()) + " s";
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{200, 210, 230, 255})) {
          SDL_Rect at{4, static_cast<int>(i) * (kStrip + kLabel) + 1, text->w, text->h};
          SDL_BlitSurface(text, nullptr, surface.get(), &at);
          SDL_FreeSurface(text);
        }
      }
      TTF_CloseFont(font);
    }
    TTF_Quit();
  }
  if (IMG_SavePNG(surface.get(), argv[1]) != 0) {
    spdlog::error("IMG_SavePNG: {}", IMG_GetError());
    return 1;
  }
  // The PNG is already on disk by now. WAV_DIR has to exist, since opening a file does not create
  // its directory, and the first sound that fails ends the run with status 1.
  if (argc == 3) {
    for (const std::string& name : names) {
      const std::string path = std::string(argv[2]) + "/" + name + ".wav";
      if (!WriteWav(path, sounds.Get(name))) {
        spdlog::error("cannot write {}", path.c_str());
        return 1;
      }
    }
  }
  spdlog::info("{} sounds drawn to {}", names.size(), argv[1]);
  return 0;
}
