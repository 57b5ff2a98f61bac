#pragma once
// The printers "Print", "Print All" and "Print Setup" use: one choice for the whole program,
// shared by every window. The code that talks to the system's printers is a module beside the
// program (see Printers.h), loaded the first time one of these is asked for.

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "ui/print/Printers.h"

class QSettings;

namespace dk {
class Prompter;
}

namespace dk::ui {

class PrinterChoice {
 public:
  // The module is looked for in `places`, in turn.
  PrinterChoice(QSettings& settings, Prompter& prompter, QStringList places = modulePlaces());
  ~PrinterChoice();

  // "Print Setup": the system's printer dialog, opened modally (see Printers).
  void setup(QWidget* parent);

  // The printer to print on, or nullptr when none is installed and none was chosen.
  Printer* printer();

  // A print dialog titled `title`; the printer to print on, or nullptr when it was cancelled.
  Printer* askPrinter(QWidget* parent, const QString& title);

  // Where the module is looked for: beside the program, then where the build made it.
  static QStringList modulePlaces();

 private:
  // The module's printers; nullptr, after saying why, when the module cannot be loaded (each
  // try says so again: an installation mended while the program runs is taken up).
  Printers* printers();

  QSettings& settings_;
  Prompter& prompter_;
  QStringList places_;
  QLibrary module_;
  std::unique_ptr<Printers> printers_;
};

}  // namespace dk::ui
