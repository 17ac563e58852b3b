#include "core/plot/plot_format.h"

#include <algorithm>

#include "core/io/file_names.h"

namespace trv {

// Maps a path's extension to a picture format, comparing it case-insensitively.
std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  std::string extension = ExtractFileExt(path);
  // Only A to Z are lowered, so .PNG matches .png while any other byte stays as it is.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  if (extension == ".png") return PlotFormat::Png;
  if (extension == ".svg") return PlotFormat::Svg;
  if (extension == ".pdf") return PlotFormat::Pdf;
  return std::nullopt;
}

}  // namespace trv
