#pragma once
// The one conversion between the program's text (std::string of Windows-1252
// bytes, as the data files and reports hold it) and Qt's QString, through the
// code page table of core/text/cp1252 rather than trusting that a Qt build
// carries a 1252 codec.
//
// File names are not text in that sense: on this platform they are bytes in the
// file system's encoding, so they go through PathToStd/PathFromStd instead.

#include <QString>
#include <string>

namespace trv::app {

QString FromCp1252(const std::string& bytes);
// Characters with no 1252 byte become '?'.
std::string ToCp1252(const QString& text);

// Message texts use CR LF or a lone CR as a line break; Qt widgets want LF.
// Control characters other than line breaks and tabs are left out.
QString MessageText(const std::string& bytes);

std::string PathToStd(const QString& path);
QString PathFromStd(const std::string& path);

}  // namespace trv::app
