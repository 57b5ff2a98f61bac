#include "ui/print/PrinterChoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/context/Prompter.h"
#include "ui/print/SheetRenderer.h"

namespace dk::ui {

PrinterChoice::PrinterChoice(QSettings& settings, Prompter& prompter, QStringList places)
    : settings_(settings), prompter_(prompter), places_(std::move(places)) {}

// The printers go before the module that made them.
PrinterChoice::~PrinterChoice() { printers_.reset(); }

QStringList PrinterChoice::modulePlaces() {
  const QString file = QStringLiteral(DRAKKENFOLD_PRINTERS_FILE);
  QStringList places{QCoreApplication::applicationDirPath() + '/' + file};
  const QString built = QStringLiteral(DRAKKENFOLD_PRINTERS_BUILT);
  if (!places.contains(built)) places << built;
  return places;
}

Printers* PrinterChoice::printers() {
  if (printers_) return printers_.get();
  QString why;
  for (const QString& place : places_) {
    if (!QFileInfo::exists(place)) continue;
    module_.setFileName(place);
    if (!module_.load()) {
      why = module_.errorString();
      continue;
    }
    if (auto* make = reinterpret_cast<MakePrinters*>(module_.resolve(kMakePrinters))) {
      printers_.reset(make(settings_, sheetPageSize()));
      return printers_.get();
    }
    why = module_.errorString();
    module_.unload();
  }
  if (why.isEmpty()) why = "the file " + QStringLiteral(DRAKKENFOLD_PRINTERS_FILE) + " is missing";
  prompter_.showMessage("Printing is not available: " + why.toStdString() +
                            ". Reinstall the program to print; saving as PDF works without it.",
                        MessageIcon::Critical);
  return nullptr;
}

void PrinterChoice::setup(QWidget* parent) {
  if (Printers* p = printers()) p->setup(parent);
}

Printer* PrinterChoice::printer() {
  Printers* p = printers();
  return p ? p->printer() : nullptr;
}

Printer* PrinterChoice::askPrinter(QWidget* parent, const QString& title) {
  Printers* p = printers();
  return p ? p->askPrinter(parent, title) : nullptr;
}

}  // namespace dk::ui
