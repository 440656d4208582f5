#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstddef>

#include "app/SchematicImage.h"
#include "design/DesignInputs.h"
#include "window/WindowCommand.h"

namespace sepic {

// The main window: the schematic above, the panel with thirteen labelled fields and
// the button "Ок" below. The controls are children of the window (Qt owns them).
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Boxes and separator left empty in `services` are Qt's message boxes and the
  // application's separator.
  explicit TForm1(WindowServices services = {}, QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;
  SchematicImage* Image1 = nullptr;

  // Label1 ... Label13 and Edit1 ... Edit13 (their object names), in field order.
  const std::array<QLabel*, kInputCount>& Labels() const { return labels_; }
  const std::array<QLineEdit*, kInputCount>& Edits() const { return edits_; }
  // LabelN and EditN by their number N, from 1.
  QLabel* Label(std::size_t number) const { return labels_.at(number - 1); }
  QLineEdit* Edit(std::size_t number) const { return edits_.at(number - 1); }

 public slots:
  // Runs the window command (PressOk) on the fields' texts: a fault is shown in the
  // error box and the window carries on unchanged.
  void Button1Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceLabels();
  void PlacePanelAndImage();

  WindowServices services_;
  std::array<QLabel*, kInputCount> labels_{};
  std::array<QLineEdit*, kInputCount> edits_{};
};

}  // namespace sepic
