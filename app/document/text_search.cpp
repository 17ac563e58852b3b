/*
 * FindNext keeps its place in the caller's SearchState between calls; the replace functions keep
 * none and change the lines in place.
 */
#include "app/document/text_search.h"

namespace trv::app {

namespace {
Qt::CaseSensitivity Sensitivity(bool matchCase) {
  return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}
}  // namespace

std::optional<SearchHit> FindNext(const QStringList& lines, SearchState& state) {
  if (!state.text.isEmpty()) {
    while (state.line < lines.size()) {
      const qsizetype at = lines[state.line].indexOf(state.text, state.column,
                                                     Sensitivity(state.matchCase));
      if (at >= 0) {
        // This value is both the 1-based column reported and the 0-based index one past the
        // match's start, where the next call resumes.
        state.column = static_cast<int>(at) + 1;
        return SearchHit{state.line, state.column};
      }
      state.column = 0;
      ++state.line;
    }
  }
  // Reached for an empty text or after the last line, so the next call starts at the top.
  state.reset();
  return std::nullopt;
}

std::optional<int> ReplaceFirst(QStringList& lines, const QString& find, const QString& replacement,
                                bool matchCase) {
  if (find.isEmpty()) return std::nullopt;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const qsizetype at = lines[i].indexOf(find, 0, Sensitivity(matchCase));
    if (at >= 0) {
      lines[i].replace(at, find.size(), replacement);
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

int ReplaceAll(QStringList& lines, const QString& find, const QString& replacement, bool matchCase) {
  if (find.isEmpty()) return 0;
  int count = 0;
  for (QString& line : lines) {
    qsizetype from = 0;
    qsizetype at;
    while ((at = line.indexOf(find, from, Sensitivity(matchCase))) >= 0) {
      line.replace(at, find.size(), replacement);
      // Resuming after the inserted text keeps a replacement that contains the search text from
      // being matched again: "a" to "aa" in "a" gives "aa" and a count of 1.
      from = at + replacement.size();
      ++count;
    }
  }
  return count;
}

}  // namespace trv::app
