#pragma once
// Every print job names itself. Its title (the PDF's title, the printer
// queue's job name) is the document, report, picture or results printed,
// never the one printed before. Printed to a PDF file, a job goes beside the
// file it prints, under the same name with ".pdf" for its extension (or where
// the user last chose for it); a PDF that another job wrote is replaced only
// after asking; and the user is told where the PDF went.
//
// One record for the whole session, beside the session's printer: which PDF
// each source printed to, and which source wrote each PDF.

#include <QString>
#include <string>

#include "core/host/host.h"

class QPrinter;
class QWidget;

namespace trv::app {

struct PrintSource {
  QString title;  // the job's title: a file's name, or a window's caption
  QString file;   // the file printed, or a name to put its PDF under; its folder
                  // is the working folder when it has none
};

// The PDF a source prints to unless the user chose another: its file's folder
// and name with ".pdf" for the extension (trav.out -> trav.pdf); a source
// without a file takes its title, with characters that do not belong in a
// file name made '_'.
QString DefaultPdfFile(const PrintSource& source);

// Sets the printer up for a job of the source: its title, and, when it prints
// to a PDF file (or there is no printer to print to, so that PDF is all the
// print dialog can offer), the source's PDF.
void PreparePrintJob(QPrinter& printer, const PrintSource& source);

// The print dialog on the prepared printer; true when the user confirmed. The
// choice of PDF is remembered for the source.
bool RunPrintDialog(QPrinter& printer, QWidget* parent, const PrintSource& source);

// The print set-up: the same dialog, whose confirming button reads "OK", for
// it prints nothing.
bool RunPrintSetupDialog(QPrinter& printer, QWidget* parent, const PrintSource& source);

// Before a job printed without a dialog: true when the printer is not on a PDF
// file, the file is new or was written by this source, or the user agreed to
// replace it.
bool ConfirmPdfReplacement(Host& host, const QPrinter& printer, const PrintSource& source);

// After a job that printed: notes the PDF as this source's and returns its
// name; "" for a job that went to a printer.
QString NotePrinted(const QPrinter& printer, const PrintSource& source);

// NotePrinted, and "Printed to <file>." for a job that went to a PDF file.
void SayWherePrinted(Host& host, const QPrinter& printer, const PrintSource& source);

}  // namespace trv::app
