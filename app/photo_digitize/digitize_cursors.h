#pragma once
// The six pointers for measuring on a photo: a white or black plus, cross
// (x) or circle, 32 x 32 pixels with the hot spot at the centre, so that the
// point under the mark is the point measured.

#include <QCursor>
#include <QStringList>

namespace trv::app {

// "&1: White plus" ... "&6: Black Circle", in the order of DigitizeCursor.
QStringList DigitizeCursorNames();

// The cursor for a choice 0..5 (the first for any other).
QCursor DigitizeCursor(int choice);

}  // namespace trv::app
