// The module that talks to the system's printers (Qt's printing library), loaded by the program
// the first time a printer is wanted. One choice for the whole program, shared by every window:
// the printer and its page setup are kept in the settings and taken up again by the next run,
// while that printer exists.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <memory>

#include "ui/print/Printers.h"

namespace dk::ui {

namespace {

class SystemPrinter : public Printer {
 public:
  explicit SystemPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  QPagedPaintDevice& device() override { return *printer_; }
  QString name() const override { return printer_->printerName(); }
  void prepare(const QString& jobName) override {
    printer_->setDocName(jobName);
    printer_->setFullPage(true);
    printer_->setPageOrientation(QPageLayout::Portrait);
  }
  void abort() override { printer_->abort(); }
  QPrinter& qprinter() { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

QMarginsF keptMargins(const QVariantList& m) {
  if (m.size() != 4) return {};
  return {m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()};
}

class SystemPrinters : public Printers {
 public:
  SystemPrinters(QSettings& settings, const QPageSize& paper) : settings_(settings), paper_(paper) {
    const QString name = settings_.value("print/printer").toString();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull()) return;
    auto chosen = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    const QPageLayout kept(
        QPageSize(static_cast<QPageSize::PageSizeId>(
            settings_.value("print/pageSize", int(QPageSize::Letter)).toInt())),
        static_cast<QPageLayout::Orientation>(settings_.value("print/orientation", 0).toInt()),
        keptMargins(settings_.value("print/margins").toList()), QPageLayout::Millimeter);
    chosen->setPageLayout(kept);
    chosen_ = std::make_unique<SystemPrinter>(std::move(chosen));
  }

  void setup(QWidget* parent) override {
    std::unique_ptr<SystemPrinter> candidate = systemPrinter();
    if (!candidate) candidate = blankPrinter();
    SystemPrinter& shown = chosen_ ? *chosen_ : *candidate;
    QPrintDialog dialog(&shown.qprinter(), parent);
    dialog.setObjectName("CD1");
    dialog.setWindowTitle("Print Setup");
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Setting up prints nothing yet: the button that keeps the choice says so.
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
    if (dialog.exec() != QDialog::Accepted) return;
    if (&shown == candidate.get()) chosen_ = std::move(candidate);
    QPrinter& chosen = chosen_->qprinter();
    const QPageLayout layout = chosen.pageLayout();
    settings_.setValue("print/printer", chosen.printerName());
    settings_.setValue("print/pageSize", int(layout.pageSize().id()));
    settings_.setValue("print/orientation", int(layout.orientation()));
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    settings_.setValue("print/margins", QVariantList{m.left(), m.top(), m.right(), m.bottom()});
  }

  Printer* printer() override {
    if (chosen_) return chosen_.get();
    fallback_ = systemPrinter();  // printers may come and go while the program runs
    return fallback_.get();
  }

  Printer* askPrinter(QWidget* parent, const QString& title) override {
    auto asked = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (auto* shown = static_cast<SystemPrinter*>(printer())) {
      asked->setPrinterName(shown->qprinter().printerName());
      asked->setPageLayout(shown->qprinter().pageLayout());
    } else {
      asked->setPageSize(paper_);
    }
    asked_ = std::make_unique<SystemPrinter>(std::move(asked));
    QPrintDialog dialog(&asked_->qprinter(), parent);
    dialog.setObjectName("CD1");
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted ? asked_.get() : nullptr;
  }

 private:
  std::unique_ptr<SystemPrinter> systemPrinter() const {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
      if (all.isEmpty()) return nullptr;
      info = all.first();
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(paper_);
    return std::make_unique<SystemPrinter>(std::move(printer));
  }
  std::unique_ptr<SystemPrinter> blankPrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(paper_);
    return std::make_unique<SystemPrinter>(std::move(printer));
  }

  QSettings& settings_;
  QPageSize paper_;
  std::unique_ptr<SystemPrinter> chosen_;
  std::unique_ptr<SystemPrinter> fallback_;
  std::unique_ptr<SystemPrinter> asked_;
};

}  // namespace

}  // namespace dk::ui

extern "C" Q_DECL_EXPORT dk::ui::Printers* drakkenfoldMakePrinters(QSettings& settings,
                                                                   const QPageSize& paper) {
  return new dk::ui::SystemPrinters(settings, paper);
}
