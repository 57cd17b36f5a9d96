// The JPEG-2000 pixel-map loader of the converter, decoding with OpenJPEG.
#pragma once
#include "platform/pixmap.h"

// Registers the loader at the head of the pixel-map loader chain (run once).
int StartJp2PixmapLoader();
// OpenJPEG's own threads for each decoding (0, the default: one per CPU). Several
// pictures decoded side by side share the CPUs out between them.
void SetJp2DecodeThreads(int threads);

// Asked by the chain for every image that no loader in front of it took. It never
// gives "not my format": whatever it cannot decode ends in a runtime error.
class TJp2PixmapLoader : public pf::PixmapLoader {
 public:
  pf::PixmapRef load(const pf::StreamRef& stream) override;
};

// Decodes a JP2 file or a raw codestream into grey (1 component), BGR888 (3) or
// BGRA8888 (4, or grey with opacity: any two components), rows aligned to 4. sYCC,
// e-sYCC and CMYK pictures are turned into RGB (CMYK with a fifth component keeps it as
// alpha). The stream is closed when decoding ends. Raises "jas_image_decode failed"
// when the data cannot be decoded.
pf::PixmapRef LoadJp2Pixmap(const pf::StreamRef& input);
// Opens the path first; raises "ReadJasperStream failed" when it cannot.
pf::PixmapRef LoadJp2Pixmap(const pf::Text& path);
