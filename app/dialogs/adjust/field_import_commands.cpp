// The imports of field data on the main window's file road, from the Field
// Networks menu: the shell asks for the other program's file (all files
// listed), the user names the field file to write (offered beside it with the
// extension ".fld"; the save dialog asks before replacing one), the import
// writes it, and the field file opens as a document to be seen, kept and
// adjusted. A fault is shown as the import's message, and nothing opens.

#include "adjust/field/import/field_import.h"
#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "core/io/file_names.h"
#include "core/io/run_outputs.h"

namespace trv::app {
namespace {

FileComputation ImportInto(ImportFormat format, int helpTopic) {
  return [format, helpTopic](ShellServices& shell, std::string& name) {
    FileRequest request;
    request.title = "Save field file as";
    request.filter = "Field files (*.fld)|*.fld|All files (*.*)|*.*";
    request.defaultName = ChangeFileExt(name, ".fld");
    request.defaultExtension = "fld";
    request.mustExist = false;
    request.helpTopic = helpTopic;
    const auto fieldFile = shell.host().saveFileName(request);
    if (!fieldFile) return false;
    // The field file is put in place before it opens as a document.
    if (ImportFieldFile(format, name, *fieldFile, shell.host()) && CommitRun(shell.host()))
      shell.openFile(*fieldFile);
    return false;
  };
}

const CommandRegistrar gvx{kImportGvxHandler, ImportInto(ImportFormat::Gvx, 93)};
const CommandRegistrar landXml{kImportLandXmlHandler, ImportInto(ImportFormat::LandXml, 94)};
const CommandRegistrar gsi{kImportGsiHandler, ImportInto(ImportFormat::Gsi, 95)};
const CommandRegistrar gama{kImportGamaHandler, ImportInto(ImportFormat::Gama, 96)};

}  // namespace
}  // namespace trv::app
