#pragma once
// The XML files an import reads (GVX, LandXML, GNU Gama's input), parsed with
// pugixml. Elements are found by their local name, whatever namespace prefix
// they carry. Every fault is an ImportFault at the line of the element it
// concerns; texts and attribute values come back as Windows-1252.
//
// Fault texts (after "Line N of the ... file: "):
//   the XML is malformed (<the parser's description>).
//   <Element> has no attribute name.
//   <Element> has no element Name.
//   the attribute name of <Element> is "text", not a number.
//   the element Name of <Element> is "text", not a number.

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace trv {

class XmlInput {
 public:
  // Parses the file's bytes; throws an ImportFault when they are not
  // well-formed XML, at the line where the parser stopped.
  explicit XmlInput(const std::string& bytes);

  pugi::xml_node root() const { return document_.document_element(); }
  int line(pugi::xml_node node) const;

  std::optional<std::string> attribute(pugi::xml_node node, const char* name) const;
  std::string requiredAttribute(pugi::xml_node node, const char* name) const;
  std::optional<double> numberAttribute(pugi::xml_node node, const char* name) const;
  double requiredNumber(pugi::xml_node node, const char* name) const;

  pugi::xml_node requiredChild(pugi::xml_node node, const char* name) const;
  // An element's text (outer blanks dropped).
  std::string text(pugi::xml_node node) const;
  double number(pugi::xml_node child, pugi::xml_node parent) const;
  // The number of the child element of that name; nothing when it is absent
  // or empty.
  std::optional<double> childNumber(pugi::xml_node node, const char* name) const;
  double requiredChildNumber(pugi::xml_node node, const char* name) const;

 private:
  std::string bytes_;
  pugi::xml_document document_;
};

// An element's name without its namespace prefix.
std::string LocalName(pugi::xml_node node);
// The first child element, and every child element, of that local name.
pugi::xml_node Child(pugi::xml_node node, const char* name);
std::vector<pugi::xml_node> Children(pugi::xml_node node, const char* name);
// "<RawObservation>"
std::string ElementText(pugi::xml_node node);

// A number written whole, with outer blanks and a leading "+" allowed.
std::optional<double> NumberOfText(const std::string& text);

}  // namespace trv
