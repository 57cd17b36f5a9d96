/*
 * Keeps a list of clouds that creep rightwards across the sky and wrap back in from the left. Load
 * creates the nine clouds through Add, UpdateAll moves each cloud according to its own delay in
 * milliseconds, and DrawAll draws them with alpha blending. The layer owns its clouds, deletes
 * them when it is destroyed, and is reached through the global cloudLayer.
 */
#include "common/cloud_layer.h"

#include "platform/frame.h"
#include "platform/timebase.h"

TCloudLayer* cloudLayer = nullptr;

// The centre is turned into a top-left position, and lastMove starts at creation, so the first
// move waits a full delay.
TDriftingCloud::TDriftingCloud(const pf::ImageRef& image, float delay, int centreX, int centreY)
    : image(image),
      delay(delay),
      y(centreY - pf::image_height(image) / 2),
      lastMove(pf::elapsed_millis()),
      x(static_cast<float>(centreX - pf::image_width(image) / 2)) {}

void TDriftingCloud::Draw() { pf::draw_image(image, x, y, 0); }

void TDriftingCloud::Update() {
  // With a 1 ms delay a cloud can move on almost every call; with 500 ms it moves only twice a
  // second, 0.1 pixel each time.
  if (pf::elapsed_millis() - lastMove < delay) return;
  lastMove = pf::elapsed_millis();
  x = x + 0.1f;
  // Past the right edge the cloud jumps to minus its width, fully off screen on the left, and
  // drifts back in.
  if (x >= pf::graphics_width()) x = static_cast<float>(-pf::image_width(image));
}

TCloudLayer::~TCloudLayer() {
  // The layer owns every cloud added through Add.
  for (TDriftingCloud* c : clouds) delete c;
}

void TCloudLayer::DrawAll() {
  // Blend, alpha and transform are set once here for all the clouds.
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_transform(0, 1, 1);
  for (TDriftingCloud* c : clouds) {
    current = c;
    current->Draw();
  }
}

void TCloudLayer::Add(const pf::ImageRef& image, int delayMs, int centreX, int centreY) {
  clouds.add_last(new TDriftingCloud(image, static_cast<float>(delayMs), centreX, centreY));
}

void TCloudLayer::UpdateAll() {
  for (TDriftingCloud* c : clouds) {
    current = c;
    current->Update();
  }
}

void TCloudLayer::Load() {
  cloudImages[0] = pf::load_image(u"gfx/tarcza/backgrounds/chmurka1.png", 7);
  cloudImages[1] = pf::load_image(u"gfx/tarcza/backgrounds/chmurka2.png", 7);
  cloudImages[2] = pf::load_image(u"gfx/tarcza/backgrounds/chmurka3.png", 7);
  // Three rows: the small high clouds move every frame, the lower ones ever more slowly.
  static const struct { int image, delay, centreX, centreY; } kClouds[9] = {
      {0, 1, 233, 55},   {0, 1, 532, 75},   {0, 1, 800, 65},
      {1, 100, 100, 130}, {1, 100, 400, 140}, {1, 100, 600, 135},
      {2, 500, 200, 180}, {2, 500, 500, 190}, {2, 500, 770, 185},
  };
  for (const auto& c : kClouds) Add(cloudImages[c.image], c.delay, c.centreX, c.centreY);
}
