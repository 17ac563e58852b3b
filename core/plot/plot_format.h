#pragma once
// The picture files a plot is saved as, chosen by the file's extension.

#include <optional>
#include <string>

namespace trv {

enum class PlotFormat { Png, Svg, Pdf };

// The extensions a picture file may have, for messages.
inline constexpr const char* kPlotFileExtensions = ".png, .svg or .pdf";

// The format named by the file's extension, in any case; nothing for any other.
std::optional<PlotFormat> PlotFormatOf(const std::string& path);

}  // namespace trv
