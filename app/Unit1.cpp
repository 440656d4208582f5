#include "app/Unit1.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "app/ExceptionGuard.h"
#include "app/WindowResources.h"
#include "command/CalculateAndReport.h"
#include "command/WindowReportDirectory.h"
#include "form/WindowDescription.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/WritableDirectory.h"

namespace sepic {

TForm1* Form1 = nullptr;

namespace {

QFont WindowFont() {
  QFont font;
  for (const char* family : kFontFamilies) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      font.setFamily(QString::fromLatin1(family));
      break;
    }
  }
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(kFontPointSize);
  return font;
}

}  // namespace

TForm1::TForm1(WindowServices services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
  LoadWindowResources();
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setFont(WindowFont());

  // Creation order is focus order: the button first, then the fields.
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setObjectName(QStringLiteral("Panel1"));

  Button1 = new QPushButton(QString::fromUtf8(kButtonCaption), Panel1);
  Button1->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Enter presses the button while it has the focus; it is nobody's default button,
  // so Enter in a field does nothing.
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  Image1 = new SchematicImage(QString::fromLatin1(kSchematicResource), this);
  Image1->setObjectName(QStringLiteral("Image1"));

  std::array<QLabel**, kInputCount> labels{&Label1, &Label2, &Label3,  &Label4,  &Label5,  &Label6, &Label7,
                                           &Label8, &Label9, &Label10, &Label11, &Label12, &Label13};
  std::array<QLineEdit**, kInputCount> edits{&Edit1, &Edit2, &Edit3,  &Edit4,  &Edit5,  &Edit6, &Edit7,
                                             &Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13};
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& description = kFieldDescriptions[i];
    const QString number = QString::number(i + 1);
    QLabel* label = new QLabel(QString::fromUtf8(description.labelCaption), Panel1);
    label->setObjectName(QStringLiteral("Label") + number);
    QLineEdit* edit = new QLineEdit(QString::fromLatin1(kInputFields[i].defaultText), Panel1);
    edit->setObjectName(QStringLiteral("Edit") + number);
    edit->setGeometry(description.fieldLeft, description.fieldTop, kFieldWidth, kFieldHeight);
    edit->setMaxLength(kFieldMaxLength);
    edit->setToolTip(QString::fromUtf8(description.hint));
    label->setBuddy(edit);  // screen readers name the field after its label
    *labels[i] = label;
    *edits[i] = edit;
  }
  PlaceLabels();

  QWidget::setTabOrder(Button1, Edit1);
  for (std::size_t i = 1; i < kInputCount; ++i) QWidget::setTabOrder(*edits[i - 1], *edits[i]);
  Button1->setFocus();

  resize(kClientWidth, kClientHeight);
  PlacePanelAndImage();  // a hidden window gets its resize event only when shown
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

std::array<QLabel*, kInputCount> TForm1::Labels() const {
  return {Label1, Label2, Label3,  Label4,  Label5,  Label6, Label7,
          Label8, Label9, Label10, Label11, Label12, Label13};
}

std::array<QLineEdit*, kInputCount> TForm1::Edits() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13};
}

void TForm1::Button1Click() {
  RunGuarded(*services_.messageBoxes, [this] {
    FieldTexts texts;
    const auto edits = Edits();
    for (std::size_t i = 0; i < kInputCount; ++i) texts[i] = edits[i]->text().toStdString();
    WindowCommandHost host(*services_.messageBoxes, services_.launchProgram);
    const char16_t separator = services_.decimalSeparator();
    const FolderLookup folder = WindowReportDirectory(services_.executableDirectory, &IsWritableDirectory,
                                                      services_.documentsDirectory);
    if (folder.directory.empty()) {
      // Nowhere to write, and never the root folder: a fault still comes first, as
      // in any run; then the file-error message names the report alone.
      ReportBytes(texts, separator, ReportEncoding::Cp1251);
      host.ShowNotice(kFileErrorMessage + std::string(kReportFileName));
      return;
    }
    CalculateAndReport(texts, folder.directory, host, SystemFileSystem(), {separator});
  });
}

void TForm1::resizeEvent(QResizeEvent* event) {
  PlacePanelAndImage();
  QWidget::resizeEvent(event);
}

void TForm1::PlacePanelAndImage() {
  // Panel1 is aligned to the bottom at its fixed height; Image1 takes what remains.
  Panel1->setGeometry(0, height() - kPanelHeight, width(), kPanelHeight);
  Image1->setGeometry(0, 0, width(), std::max(0, height() - kPanelHeight));
}

void TForm1::changeEvent(QEvent* event) {
  // The labels stay right-aligned to their fields with any font (none yet while the
  // constructor sets the window's font).
  if (event->type() == QEvent::FontChange && Label13 != nullptr) PlaceLabels();
  QWidget::changeEvent(event);
}

void TForm1::PlaceLabels() {
  const auto labels = Labels();
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& description = kFieldDescriptions[i];
    const QSize size = labels[i]->sizeHint();
    labels[i]->setGeometry(description.fieldLeft - kLabelGap - size.width(), description.labelTop,
                           size.width(), size.height());
  }
}

}  // namespace sepic
