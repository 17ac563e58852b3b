#include "plot_output/svg_text_layer.h"

#include <charconv>

namespace trv {

namespace {

// Fixed notation with two decimals, whatever the process locale.
std::string Number(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : "0";
}

// Character data for XML: markup characters escaped, control characters
// (not allowed in XML 1.0) left out.
std::string XmlText(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20) out.push_back(c);
    }
  }
  return out;
}

}  // namespace

bool AddSvgTextLayer(std::string& svg, const std::vector<SvgText>& texts,
                     const std::string& fontFamily, double fontSize) {
  const size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) return false;
  std::string layer = "<g fill=\"none\" font-family=\"" + XmlText(fontFamily) + "\" font-size=\"" +
                      Number(fontSize) + "\" xml:space=\"preserve\">\n";
  for (const auto& t : texts)
    layer += "<text x=\"" + Number(t.x) + "\" y=\"" + Number(t.y) + "\">" + XmlText(t.utf8) +
             "</text>\n";
  layer += "</g>\n";
  svg.insert(end, layer);
  return true;
}

}  // namespace trv
