#include "adjust/field/import/xml_input.h"

#include <algorithm>
#include <cstring>

#include "adjust/field/field_records.h"
#include "adjust/field/import/import_fault.h"
#include "core/text/cp1252.h"

namespace trv {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Windows1252(const char* utf8) {
  const auto converted = Utf8ToCp1252(utf8);
  return converted ? *converted : std::string(utf8);
}

}  // namespace

std::string LocalName(pugi::xml_node node) {
  const char* name = node.name();
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

pugi::xml_node Child(pugi::xml_node node, const char* name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  return {};
}

std::vector<pugi::xml_node> Children(pugi::xml_node node, const char* name) {
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == name) found.push_back(child);
  return found;
}

std::string ElementText(pugi::xml_node node) { return "<" + LocalName(node) + ">"; }

std::optional<double> NumberOfText(const std::string& text) { return FieldNumber(Trimmed(text)); }

XmlInput::XmlInput(const std::string& bytes) : bytes_(bytes) {
  const pugi::xml_parse_result result = document_.load_buffer(bytes_.data(), bytes_.size());
  if (!result) {
    const auto end = bytes_.begin() + std::clamp<std::ptrdiff_t>(result.offset, 0, bytes_.size());
    throw ImportFault(1 + static_cast<int>(std::count(bytes_.begin(), end, '\n')),
                      std::string("the XML is malformed (") + result.description() + ").");
  }
  if (!root()) throw ImportFault(1, "the file holds no XML element.");
}

int XmlInput::line(pugi::xml_node node) const {
  const std::ptrdiff_t offset = node.offset_debug();
  if (offset < 0) return 1;
  const auto end = bytes_.begin() + std::min<std::ptrdiff_t>(offset, bytes_.size());
  return 1 + static_cast<int>(std::count(bytes_.begin(), end, '\n'));
}

std::optional<std::string> XmlInput::attribute(pugi::xml_node node, const char* name) const {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return std::nullopt;
  return Trimmed(Windows1252(a.value()));
}

std::string XmlInput::requiredAttribute(pugi::xml_node node, const char* name) const {
  const auto value = attribute(node, name);
  if (!value || value->empty())
    throw ImportFault(line(node), ElementText(node) + " has no attribute " + name + ".");
  return *value;
}

std::optional<double> XmlInput::numberAttribute(pugi::xml_node node, const char* name) const {
  const auto value = attribute(node, name);
  if (!value || value->empty()) return std::nullopt;
  const auto number = NumberOfText(*value);
  if (!number)
    throw ImportFault(line(node), std::string("the attribute ") + name + " of " + ElementText(node) +
                                      " is \"" + *value + "\", not a number.");
  return number;
}

double XmlInput::requiredNumber(pugi::xml_node node, const char* name) const {
  requiredAttribute(node, name);
  return *numberAttribute(node, name);
}

pugi::xml_node XmlInput::requiredChild(pugi::xml_node node, const char* name) const {
  const pugi::xml_node child = Child(node, name);
  if (!child) throw ImportFault(line(node), ElementText(node) + " has no element " + name + ".");
  return child;
}

std::string XmlInput::text(pugi::xml_node node) const {
  return Trimmed(Windows1252(node.child_value()));
}

double XmlInput::number(pugi::xml_node child, pugi::xml_node parent) const {
  const std::string value = text(child);
  const auto number = NumberOfText(value);
  if (!number)
    throw ImportFault(line(child), "the element " + LocalName(child) + " of " + ElementText(parent) +
                                       " is \"" + value + "\", not a number.");
  return *number;
}

std::optional<double> XmlInput::childNumber(pugi::xml_node node, const char* name) const {
  const pugi::xml_node child = Child(node, name);
  if (!child || text(child).empty()) return std::nullopt;
  return number(child, node);
}

double XmlInput::requiredChildNumber(pugi::xml_node node, const char* name) const {
  return number(requiredChild(node, name), node);
}

}  // namespace trv
