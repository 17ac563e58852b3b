#pragma once
// The import road: a file of another program's format read and written as a
// field file (field_reader.h), which the user then sees, keeps and adjusts.
// The source is read whole as bytes; any fault stops the import with one
// message naming its line, "Line 12 of the GSI file: ...", and nothing is
// written. The field file may not be the source file (core/io/run_files.h).
// Warnings (what was left out or changed) stand as comments at the top of the
// field file and are handed back to the caller.

#include <optional>
#include <string>
#include <vector>

#include "adjust/field/import/field_document.h"
#include "core/host/host.h"

namespace trv {

enum class ImportFormat { Gvx, LandXml, Gsi, Gama };

// The command line's words for the formats: gvx, landxml, gsi, gama.
std::optional<ImportFormat> ImportFormatNamed(const std::string& word);
// "GVX", "LandXML", "GSI", "Gama", as the messages name the files.
std::string ImportFormatTitle(ImportFormat format);

// The document of a source file's bytes; throws ImportFault.
FieldDocument ReadImportSource(ImportFormat format, const std::string& bytes);

// Reads sourcePath and writes fieldPath; false after a message.
bool ImportFieldFile(ImportFormat format, const std::string& sourcePath, const std::string& fieldPath,
                     Host& host, std::vector<std::string>* warnings = nullptr);

}  // namespace trv
