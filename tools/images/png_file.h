// Writes a cairo image surface as a PNG that decodes quickly: the game decodes its largest images
// (the character sheets, the stadium) while the first frame of a match waits.
#pragma once

#include <cairo.h>

#include <string>

namespace imagegen {

// The same pixels cairo's own writer stores (straight alpha, RGB when every pixel is opaque), with
// the rows unfiltered and deflated at zlib's fastest level: decoding such a file takes about a
// third of the time, and for our mostly flat art it is no larger. Returns "" or the reason.
std::string writePng(cairo_surface_t* surface, const std::string& file);

}  // namespace imagegen
