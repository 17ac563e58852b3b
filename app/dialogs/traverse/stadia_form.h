#pragma once
// TStadiaForm, "Stadia Reduction": the instrument constants, the data format
// and the script option, then the data file; the report opens in the viewer
// when the whole file was reduced.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"

namespace trv::app {

inline constexpr int kStadiaHelpTopic = 25;

// The fields: texts "ktext", "Ctext", "dtext" and "mstext", radio group
// "FormatGroup" (interval, three-wire) and check box "ScriptBox".
FormDescription StadiaFormDescription();

void RunStadiaCommand(EntryForm& form, Host& host,
                      const std::function<void(const std::string&)>& showReport);

}  // namespace trv::app
