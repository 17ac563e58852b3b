#pragma once
// What the forward and inverse geodetic dialogs share: the units and the
// first station, which both read first under the same field names (each
// with its own messages); the refusal of an unknown choice before anything
// is computed; and the description, whose result is the line's report on
// the datum the front end settled, in the units chosen.

#include <cstddef>
#include <string>

#include "core/computation/dialog_steps.h"
#include "core/state/app_state.h"
#include "geodesy/geodetic/entry_choices.h"
#include "geodesy/geodetic/geodetic_line.h"
#include "geodesy/geodetic/station_entry.h"

namespace trv {

// The texts of the units choice and of the first station.
struct GeodeticLineFields {
  std::string units, staGroup;
  std::string x1, y1, z1, lat1d, lat1m, lat1s, ns1, lon1d, lon1m, lon1s, ew1, h1;
};

struct GeodeticLineInput {
  NamedEllipsoid datum;
  int units = 0;  // 0 metres, 1 survey feet, 2 SI feet
  StationEntry first;
  ComputeStatus choices;  // the first unknown choice, once every field is read
};

// Reads the units and then the first station (lengths in metres) into in;
// gives the metres per unit for the lengths that follow.
double ReadLineStart(const GeodeticLineFields& f, FieldSequence& s, EntryChoices& choices,
                     const NamedEllipsoid& datum, const StationEntryMessages& messages,
                     GeodeticLineInput& in);

// The line, unsolved, that carries the failure of an unknown choice.
GeodeticLine RefusedLine(const ComputeStatus& choices);

template <class Input>
std::string ComposeGeodeticLine(const Input& in, const GeodeticLine& line) {
  return GeodeticLineReport(in.datum.name, in.units, line);
}

template <class Fields, std::size_t N, class Input>
DialogComputation GeodeticLineDialog(std::string caption, int helpTopic,
                                     const NamedField<Fields> (&table)[N],
                                     Input (*parse)(const Fields&, FieldSequence&,
                                                    const NamedEllipsoid&),
                                     GeodeticLine (*solve)(const Input&)) {
  return {.caption = std::move(caption), .helpTopic = helpTopic, .fileHeading = true,
          .recordEnd = "\r\n", .fields = FieldNames(table),
          .domains = FieldDomains(table), .start = {},
          .startOn = StepsOn(table, parse, solve, &ComposeGeodeticLine<Input>)};
}

}  // namespace trv
