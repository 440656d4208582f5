#include "app/Unit1.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "app/ApplicationTitle.h"
#include "app/MessageBoxes.h"
#include "app/SepicApplication.h"
#include "app/WindowResources.h"
#include "form/WindowDescription.h"

namespace sepic {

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
  if (services_.messageBoxes == nullptr) services_.messageBoxes = &QtMessageBoxes();
  if (!services_.decimalSeparator) services_.decimalSeparator = &SepicApplication::DecimalSeparator;
  LoadWindowResources();
  const FormWords& words = FormTexts(services_.language);
  setWindowTitle(QString::fromUtf8(words.windowCaption));
  setFont(WindowFont());

  // Creation order is focus order: the button first, then the fields.
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setObjectName(QStringLiteral("Panel1"));

  Button1 = new QPushButton(QString::fromUtf8(words.buttonCaption), Panel1);
  Button1->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Enter presses the button while it has the focus; it is nobody's default button,
  // so Enter in a field does nothing.
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  Image1 = new SchematicImage(QString::fromLatin1(kSchematicResource), this);
  Image1->setObjectName(QStringLiteral("Image1"));

  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& description = kFieldDescriptions[i];
    const QString number = QString::number(i + 1);
    QLabel* label = new QLabel(QString::fromUtf8(words.fields[i].label), Panel1);
    label->setObjectName(QStringLiteral("Label") + number);
    QLineEdit* edit = new QLineEdit(QString::fromLatin1(kInputFields[i].defaultText), Panel1);
    edit->setObjectName(QStringLiteral("Edit") + number);
    edit->setGeometry(description.fieldLeft, description.fieldTop, kFieldWidth, kFieldHeight);
    edit->setMaxLength(kFieldMaxLength);
    edit->setToolTip(QString::fromUtf8(words.fields[i].hint));
    label->setBuddy(edit);  // screen readers name the field after its label
    labels_[i] = label;
    edits_[i] = edit;
  }
  PlaceLabels();

  QWidget::setTabOrder(Button1, edits_.front());
  for (std::size_t i = 1; i < kInputCount; ++i) QWidget::setTabOrder(edits_[i - 1], edits_[i]);
  Button1->setFocus();

  resize(kClientWidth, kClientHeight);
  PlacePanelAndImage();  // a hidden window gets its resize event only when shown
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

void TForm1::Button1Click() {
  FieldTexts texts;
  for (std::size_t i = 0; i < kInputCount; ++i) texts[i] = edits_[i]->text().toStdString();
  PressOk(texts, services_, ApplicationTitleUtf8());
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
  if (event->type() == QEvent::FontChange && labels_.back() != nullptr) PlaceLabels();
  QWidget::changeEvent(event);
}

void TForm1::PlaceLabels() {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& description = kFieldDescriptions[i];
    const QSize size = labels_[i]->sizeHint();
    labels_[i]->setGeometry(description.fieldLeft - kLabelGap - size.width(), description.labelTop,
                            size.width(), size.height());
  }
}

}  // namespace sepic
