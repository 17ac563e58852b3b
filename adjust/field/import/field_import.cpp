/*
 * Maps the command line's format words to ImportFormat values and titles, hands a source's bytes
 * to the matching reader, and runs one whole import. ImportFieldFile checks the two paths with
 * CheckRunFiles, reads the source whole, parses it, puts a line naming the source file and format
 * at the top of the header, and writes the field file text. Each failure ends in a host message
 * and false.
 */
#include "adjust/field/import/field_import.h"

#include "adjust/field/import/gama_import.h"
#include "adjust/field/import/gsi_import.h"
#include "adjust/field/import/gvx_import.h"
#include "adjust/field/import/import_fault.h"
#include "adjust/field/import/landxml_import.h"
#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"

namespace trv {

std::optional<ImportFormat> ImportFormatNamed(const std::string& word) {
  if (word == "gvx") return ImportFormat::Gvx;
  if (word == "landxml") return ImportFormat::LandXml;
  if (word == "gsi") return ImportFormat::Gsi;
  if (word == "gama") return ImportFormat::Gama;
  return std::nullopt;
}

std::string ImportFormatTitle(ImportFormat format) {
  switch (format) {
    case ImportFormat::Gvx: return "GVX";
    case ImportFormat::LandXml: return "LandXML";
    case ImportFormat::Gsi: return "GSI";
    case ImportFormat::Gama: return "Gama";
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

FieldDocument ReadImportSource(ImportFormat format, const std::string& bytes) {
  switch (format) {
    case ImportFormat::Gvx: return ReadGvx(bytes);
    case ImportFormat::LandXml: return ReadLandXml(bytes);
    case ImportFormat::Gsi: return ReadGsi(bytes);
    case ImportFormat::Gama: return ReadGama(bytes);
  }
  return {};
}

bool ImportFieldFile(ImportFormat format, const std::string& sourcePath, const std::string& fieldPath,
                     Host& host, std::vector<std::string>* warnings) {
  RunFiles files;
  files.addInput(sourcePath).addOutput(OutputRole::Exchange, fieldPath);
  if (!CheckRunFiles(host, files)) return false;
  std::string bytes;
  TextFileStatus status = ReadFileBytes(sourcePath, bytes);
  // A source of nothing but spaces, tabs and line ends counts as empty, so it gets the empty-file
  // message rather than a reader's fault.
  if (status == TextFileStatus::Ok && bytes.find_first_not_of(" \t\r\n") == std::string::npos)
    status = TextFileStatus::Empty;
  if (status != TextFileStatus::Ok) {
    host.message(TextFileProblem(status, sourcePath));
    return false;
  }
  FieldDocument doc;
  // A reader's fault carries the line it was found on; the message names that line and the
  // format's title, and nothing is written.
  try {
    doc = ReadImportSource(format, bytes);
  } catch (const ImportFault& fault) {
    host.message("Line " + std::to_string(fault.line) + " of the " + ImportFormatTitle(format) +
                 " file: " + fault.what());
    return false;
  }
  // Inserted at the front, so this line comes before every header line the reader produced itself.
  doc.header.insert(doc.header.begin(),
                    "Imported from " + ExtractFileName(sourcePath) + " (" + ImportFormatTitle(format) + ").");
  if (!WriteWholeFile(host.outputs(), fieldPath, FieldDocumentText(doc))) {
    host.message("Error in writing to output file.");
    return false;
  }
  // Warnings are copied only after a successful write; every false return leaves *warnings as it
  // was.
  if (warnings) *warnings = doc.warnings;
  return true;
}

}  // namespace trv
