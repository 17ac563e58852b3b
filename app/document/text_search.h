#pragma once
// Find and replace over a document's lines, downwards only. A search goes line
// by line; within a line it resumes one column after the last match, so
// "ab" in "xab ab" is found at column 2, then 5, then not at all, after which
// the next search starts again at the top. Columns are 1-based; an empty
// search text is never found.

#include <QString>
#include <QStringList>
#include <optional>

namespace trv::app {

struct SearchState {
  QString text;     // the last search text
  int line = 0;     // the line being searched
  int column = 0;   // 1-based column of the last match in that line, 0 none
  bool matchCase = false;

  void reset() {
    line = 0;
    column = 0;
  }
};

struct SearchHit {
  int line;
  int column;  // 1-based
};

// The next match after the state's position; nothing when there is none, and
// then the state starts over from the top.
std::optional<SearchHit> FindNext(const QStringList& lines, SearchState& state);

// Replaces the first occurrence in the first line, from the top, that holds
// the text. The line's index, or nothing when no line holds it.
std::optional<int> ReplaceFirst(QStringList& lines, const QString& find, const QString& replacement,
                                bool matchCase);

// Replaces every occurrence in every line, each search resuming just after
// the text put in. The number of replacements.
int ReplaceAll(QStringList& lines, const QString& find, const QString& replacement, bool matchCase);

}  // namespace trv::app
