#pragma once
// What the program asks of the system's printers. The code that talks to them lives in a module
// of its own (src/printers), loaded by PrinterChoice the first time a printer is wanted: the
// printing library and what it pulls in cost every start of the program a share of its time to
// the first window, and most runs never print.

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QSettings;
class QWidget;

namespace dk::ui {

// One printer to print on: the pages of a job are painted on its device.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual QPagedPaintDevice& device() = 0;
  virtual QString name() const = 0;
  // Set for a job of this name: the whole paper, portrait.
  virtual void prepare(const QString& jobName) = 0;
  // Drops the job begun on the device.
  virtual void abort() = 0;
};

class Printers {
 public:
  virtual ~Printers() = default;
  // "Print Setup": the system's printer dialog, opened modally. The printer chosen with OK is
  // kept, in the settings too; Cancel keeps the earlier choice.
  virtual void setup(QWidget* parent) = 0;
  // The printer "Print" uses: the one chosen in "Print Setup", else the system's default
  // printer; nullptr when none is installed and none was chosen.
  virtual Printer* printer() = 0;
  // A print dialog titled `title` on that printer (or a file, where no printer is installed); the
  // printer to print on, or nullptr when it was cancelled. The choice is not kept.
  virtual Printer* askPrinter(QWidget* parent, const QString& title) = 0;
};

}  // namespace dk::ui

// The module's one entry, by this name: the printers, their choice kept in `settings` and taken up
// from it, a sheet laid on `paper` where no printer says otherwise.
using MakePrinters = dk::ui::Printers*(QSettings& settings, const QPageSize& paper);
inline constexpr char kMakePrinters[] = "drakkenfoldMakePrinters";
