#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "app/MessageBoxes.h"
#include "app/SchematicImage.h"
#include "app/SepicApplication.h"
#include "app/WindowCommandHost.h"
#include "design/DesignInputs.h"
#include "platform/os/DocumentsDirectory.h"
#include "platform/os/ExecutableDirectory.h"

namespace sepic {

// What the window takes from outside. The defaults are those of the running program;
// tests put a recorder, scratch directories and a recording launcher in their place.
// Button1Click writes the report beside the executable, or in the documents folder
// where that can't be done (WindowReportDirectory).
struct WindowServices {
  MessageBoxes* messageBoxes = &QtMessageBoxes();
  std::string executableDirectory = ExecutableDirectory();
  std::function<FolderLookup()> documentsDirectory = &DocumentsDirectory;  // asked per report
  ProgramLauncher launchProgram = DetachedProgramLauncher();
  std::function<char16_t()> decimalSeparator = &SepicApplication::DecimalSeparator;  // read per report
};

// The main window: the schematic above, the panel with thirteen labelled fields and
// the button "Ок" below. The controls are children of the window (Qt owns them).
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(WindowServices services = {}, QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;
  SchematicImage* Image1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;

  // Label1 ... Label13 and Edit1 ... Edit13, in field order.
  std::array<QLabel*, kInputCount> Labels() const;
  std::array<QLineEdit*, kInputCount> Edits() const;

 public slots:
  // Runs the calculate-and-report command on the fields' texts, inside the exception
  // guard: a fault is shown in the error box and the window carries on unchanged.
  void Button1Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceLabels();
  void PlacePanelAndImage();

  WindowServices services_;
};

// The one main window, created at start-up.
extern TForm1* Form1;

}  // namespace sepic
