#pragma once
// The dialog of an oblique triangle given two angles and a side, or two
// sides and an angle: its results window's caption, the radio group that
// says which parts were typed (and so which side or angle the given one
// faces), and no results file. The solution from three sides has a dialog
// of its own, without the group and with its own caption.

#include <cstddef>
#include <string>

#include "core/computation/dialog_steps.h"

namespace trv {

template <class Fields, std::size_t N, class Input, class Result>
DialogComputation ObliqueTriangleDialog(int helpTopic, const NamedField<Fields> (&table)[N],
                                        const ChoiceField& given,
                                        Input (*parse)(const Fields&, FieldSequence&),
                                        Result (*solve)(const Input&),
                                        std::string (*compose)(const Input&, const Result&)) {
  return {.caption = "Oblique Triangle Solution",
          .helpTopic = helpTopic,
          .fields = FieldNames(table), .domains = FieldDomains(table),
          .choices = {given},
          .filesResults = false,
          .start = Steps(table, parse, solve, compose)};
}

}  // namespace trv
