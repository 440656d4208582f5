// The main window: its fields, hints, geometry, keyboard behaviour and the command
// behind "Ок", against a scratch report directory and recorded boxes and launches.
#include <QFile>
#include <QStyle>
#include <QToolTip>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "app/ApplicationTitle.h"
#include "app/Unit1.h"
#include "app/tests/GuiTestSupport.h"
#include "form/WindowDescription.h"
#include "tests/ScratchDirectory.h"

using sepic::Launch;
using sepic::RecordingMessageBoxes;
using sepic::TForm1;

namespace {

constexpr char kReportName[] = "sepic.txt";

// Types `text` into the focused widget one character at a time, each as a key event
// carrying that character (QTest::keyClicks can't send Cyrillic letters).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sepic::ScratchDirectory> directory_;
  RecordingMessageBoxes boxes_;
  std::vector<Launch> launches_;
  std::unique_ptr<TForm1> form_;

  std::string ReportPath() const { return directory_->WithSeparator() + kReportName; }
  bool ReportExists() const { return std::filesystem::exists(ReportPath()); }

  void ShowActive() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // A successful run on the default inputs: its notice is the last of `boxes` boxes, its
  // viewer the last of `launches` launches, and its report is in place.
  void ExpectDefaultReportRun(std::size_t boxes, std::size_t launches) {
    QCOMPARE(boxes_.boxes.size(), boxes);
    const RecordingMessageBoxes::Box& notice = boxes_.boxes.back();
    QVERIFY(notice.kind == RecordingMessageBoxes::Kind::Notice);
    QCOMPARE(notice.title, sepic::ApplicationTitle());
    QCOMPARE(notice.text, QString::fromUtf8("Сформирован файл ") + QString::fromStdString(ReportPath()));
    QCOMPARE(launches_.size(), launches);
    QVERIFY(launches_.back() == (Launch{{"xdg-open", ReportPath()}, directory_->WithSeparator()}));
    QVERIFY(sepic::ReadBytes(ReportPath()) == sepic::DefaultReport());
  }

 private slots:
  void init() {
    directory_ = std::make_unique<sepic::ScratchDirectory>();
    boxes_.boxes.clear();
    launches_.clear();
    sepic::WindowServices services;
    services.messageBoxes = &boxes_;
    services.executableDirectory = directory_->WithSeparator();
    services.launchProgram = [this](const std::vector<std::string>& argv,
                                    const std::string& workingDirectory) {
      launches_.push_back({argv, workingDirectory});
    };
    form_ = std::make_unique<TForm1>(std::move(services));
  }

  void cleanup() {
    form_.reset();
    directory_.reset();
  }

  void fieldsStartWithTheDefaults() {
    const QStringList expected{"12",   "12.5", "13",   "25",  "0.01", "5",     "0.05",
                               "0.05", "0.01", "0.01", "0.4", "5",    "250000"};
    const auto edits = form_->Edits();
    for (std::size_t i = 0; i < edits.size(); ++i)
      QCOMPARE(edits[i]->text(), expected[static_cast<qsizetype>(i)]);
  }

  void typingStopsAtTenCharacters() {
    ShowActive();
    for (QLineEdit* edit : form_->Edits()) {
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, "123456789012345");
      QCOMPARE(edit->text(), QString("1234567890"));
    }
    form_->Edit(2)->clear();
    TypeText(form_->Edit(2), QString::fromUtf8("абвгдеёжзийк"));
    QCOMPARE(form_->Edit(2)->text(), QString::fromUtf8("абвгдеёжзи"));
  }

  void fieldsShowTheirHintsAndNothingElseDoes() {
    ShowActive();
    QCOMPARE(form_->Edit(6)->toolTip(), QString::fromUtf8("ТокНапряжение на выходе СЕПИК максимальное (В)"));
    QCOMPARE(form_->Edit(1)->toolTip(), QString::fromUtf8("Минимальное напряжение источника (В)"));
    QCOMPARE(form_->Edit(13)->toolTip(), QString::fromUtf8("Частота преобразования (Гц)"));
    QSet<QString> hints;
    for (QLineEdit* edit : form_->Edits()) hints.insert(edit->toolTip());
    QCOMPARE(hints.size(), qsizetype{13});
    QVERIFY(!hints.contains(QString()));

    // A pointer resting 500 ms on Edit6 shows its hint as a tooltip.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QHelpEvent onField(QEvent::ToolTip, QPoint(5, 5), form_->Edit(6)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form_->Edit(6), &onField);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), form_->Edit(6)->toolTip());
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    // Labels, the panel, the picture and the button have none, and none is shown for them.
    QList<QWidget*> silent{form_.get(), form_->Panel1, form_->Image1, form_->Button1};
    for (QLabel* label : form_->Labels()) silent.append(label);
    for (QWidget* widget : silent) {
      QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
      QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(widget, &event);
      QVERIFY(!QToolTip::isVisible());
    }
  }

  void windowHasItsCaptionSizeAndLayout() {
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("Расчет параметров SEPIC"));
    QCOMPARE(form_->size(), QSize(445, 405));
    QCOMPARE(form_->Panel1->geometry(), QRect(0, 205, 445, 200));
    QCOMPARE(form_->Panel1->frameShape(), QFrame::Panel);
    QCOMPARE(form_->Panel1->frameShadow(), QFrame::Raised);
    QCOMPARE(form_->Panel1->lineWidth(), 1);
    QCOMPARE(form_->Image1->geometry(), QRect(0, 0, 445, 205));
    QCOMPARE(form_->Image1->pictureSize(), QSize(444, 200));
    // The window's icon is the compiled-in 32x32 RGBA picture.
    QFile raw(":/sepic/sepic-icon.rgba");
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll().size(), 32 * 32 * 4);
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(form_->Button1->text(), QString::fromUtf8("Ок"));
    QCOMPARE(form_->Button1->geometry(), QRect(354, 155, 70, 25));
    QVERIFY(!form_->Button1->isDefault());
    QCOMPARE(form_->Edit(1)->geometry(), QRect(75, 21, 70, 21));
    QCOMPARE(form_->Edit(10)->geometry(), QRect(221, 101, 70, 21));
    QCOMPARE(form_->Edit(13)->geometry(), QRect(354, 21, 70, 21));
    for (QLineEdit* edit : form_->Edits()) QCOMPARE(edit->parentWidget(), form_->Panel1);
    QCOMPARE(form_->Label(12)->y(), form_->Edit(12)->y() + 5);
    QCOMPARE(form_->Label(13)->text(), QString::fromUtf8("F (Гц)"));
  }

  // Each label ends 6 pixels left of its field and shows its whole caption, with the
  // window's font and with a much larger one.
  void labelsStayRightAlignedToTheirFields() {
    for (const int pointSize : {8, 14}) {
      QFont font = form_->font();
      font.setPointSize(pointSize);
      form_->setFont(font);
      const auto labels = form_->Labels();
      const auto edits = form_->Edits();
      for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->x() + labels[i]->width(), edits[i]->x() - 6);
        QVERIFY(labels[i]->width() >= labels[i]->fontMetrics().horizontalAdvance(labels[i]->text()));
        QCOMPARE(labels[i]->parentWidget(), form_->Panel1);
      }
    }
  }

  void panelStaysAtTheBottomWhenResized() {
    ShowActive();
    form_->resize(800, 600);
    QTRY_COMPARE(form_->Panel1->geometry(), QRect(0, 400, 800, 200));
    QCOMPARE(form_->Image1->geometry(), QRect(0, 0, 800, 400));
    QCOMPARE(form_->Button1->geometry(), QRect(354, 155, 70, 25));
    QCOMPARE(form_->Edit(7)->geometry(), QRect(221, 21, 70, 21));

    // The picture stays unscaled at the top-left; the rest shows the window background.
    const QImage image = form_->Image1->grab().toImage();
    QCOMPARE(image.size(), QSize(800, 400));
    QVERIFY(qGray(image.pixel(50, 78)) < 64);  // the main line, just right of Vin
    QCOMPARE(image.pixelColor(50, 150), QColor(Qt::white));
    QCOMPARE(image.pixelColor(443, 199), QColor(Qt::white));
    const QColor background = form_->palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(444, 100), background);
    QCOMPARE(image.pixelColor(600, 300), background);
  }

  void buttonHasTheFocusAndTabWalksTheFields() {
    ShowActive();
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    for (QLineEdit* edit : form_->Edits()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), edit);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form_->Edit(13));
  }

  void keyAtStartRunsTheCommand_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void keyAtStartRunsTheCommand() {
    QFETCH(int, key);
    ShowActive();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    ExpectDefaultReportRun(1, 1);
  }

  void enterOrEscapeInAFieldDoesNothing() {
    ShowActive();
    QTest::mouseClick(form_->Edit(3), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form_->Edit(3));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::keyClick(form_->Edit(3), key);
    }
    form_->Button1->setFocus();
    QTest::keyClick(form_->Button1, Qt::Key_Escape);
    QVERIFY(boxes_.boxes.empty());
    QVERIFY(launches_.empty());
    QVERIFY(!ReportExists());
    QVERIFY(form_->isVisible());
  }

  // A zero Vin_min divides by zero: the error box, nothing written, the fields as typed;
  // a valid value then computes normally again.
  void faultShowsTheErrorBoxAndLeavesTheReport() {
    ShowActive();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ExpectDefaultReportRun(1, 1);
    const auto writtenAt = std::filesystem::last_write_time(ReportPath());

    for (const QString& zero : {QString("0"), QString(), QString::fromUtf8("абв")}) {
      form_->Edit(1)->clear();
      form_->Edit(1)->setFocus();
      TypeText(form_->Edit(1), zero);
      QTest::mouseClick(form_->Button1, Qt::LeftButton);
      const RecordingMessageBoxes::Box& box = boxes_.boxes.back();
      QVERIFY(box.kind == RecordingMessageBoxes::Kind::Error);
      QCOMPARE(box.title, sepic::ApplicationTitle());
      QCOMPARE(box.text, QString("Floating point division by zero."));
      QCOMPARE(form_->Edit(1)->text(), zero);
      QCOMPARE(form_->Edit(2)->text(), QString("12.5"));
    }
    QCOMPARE(boxes_.boxes.size(), std::size_t{4});
    QCOMPARE(launches_.size(), std::size_t{1});
    QVERIFY(sepic::ReadBytes(ReportPath()) == sepic::DefaultReport());
    QVERIFY(std::filesystem::last_write_time(ReportPath()) == writtenAt);

    form_->Edit(1)->setText("11");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(boxes_.boxes.back().kind == RecordingMessageBoxes::Kind::Notice);
    QCOMPARE(launches_.size(), std::size_t{2});
    const std::string report = sepic::ReadBytes(ReportPath());
    QVERIFY(report.find("Vin_min=11 ") != std::string::npos);
    QVERIFY(report != sepic::DefaultReport());

    form_->Edit(1)->setText("12");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ExpectDefaultReportRun(6, 3);
  }

  void unwritableDirectoryShowsTheFileError() {
    form_->Button1->click();
    std::filesystem::remove(ReportPath());
    std::filesystem::create_directory(ReportPath());
    form_->Button1->click();
    const RecordingMessageBoxes::Box& box = boxes_.boxes.back();
    QVERIFY(box.kind == RecordingMessageBoxes::Kind::Notice);
    QCOMPARE(box.text, QString::fromUtf8("Ошибка открытия файла ") + QString::fromStdString(ReportPath()));
    QCOMPARE(launches_.size(), std::size_t{1});
  }

  // Installed where the user can't write, or with no readable executable path, the
  // window writes into the documents folder; it never falls back to the root folder.
  void reportGoesToDocumentsWhenTheProgramsFolderIsClosed() {
    const std::string installed = directory_->WithSeparator() + "bin/";
    const std::string documents = directory_->WithSeparator() + "Documents";
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(documents);
    ::chmod(installed.c_str(), 0555);
    for (const std::string& executableDirectory : {installed, std::string()}) {
      sepic::WindowServices services;
      services.messageBoxes = &boxes_;
      services.executableDirectory = executableDirectory;
      services.documentsDirectory = [&] { return sepic::FolderLookup{documents, {}}; };
      services.launchProgram = [this](const std::vector<std::string>& argv,
                                      const std::string& workingDirectory) {
        launches_.push_back({argv, workingDirectory});
      };
      TForm1 form(std::move(services));
      form.Button1->click();
      const std::string report = documents + "/" + kReportName;
      QCOMPARE(boxes_.boxes.back().text,
               QString::fromUtf8("Сформирован файл ") + QString::fromStdString(report));
      QVERIFY(launches_.back() == (Launch{{"xdg-open", report}, documents + "/"}));
      QVERIFY(sepic::ReadBytes(report) == sepic::DefaultReport());
      QVERIFY(!std::filesystem::exists(installed + kReportName));
      std::filesystem::remove(report);
    }

    sepic::WindowServices nowhere;
    nowhere.messageBoxes = &boxes_;
    nowhere.executableDirectory = "";
    nowhere.documentsDirectory = [] { return sepic::FolderLookup{{}, "The home folder is unknown"}; };
    nowhere.launchProgram = [this](const std::vector<std::string>& argv,
                                   const std::string& workingDirectory) {
      launches_.push_back({argv, workingDirectory});
    };
    TForm1 form(std::move(nowhere));
    const std::size_t launches = launches_.size();
    form.Button1->click();
    QCOMPARE(boxes_.boxes.back().text, QString::fromUtf8("Ошибка открытия файла sepic.txt"));
    QCOMPARE(launches_.size(), launches);
  }

  // Started in English: every word of the window, its boxes and the report; the same
  // places, and labels still right-aligned to their fields.
  void englishWindowSpeaksEnglishThroughout() {
    sepic::WindowServices services;
    services.messageBoxes = &boxes_;
    services.executableDirectory = directory_->WithSeparator();
    services.launchProgram = [this](const std::vector<std::string>& argv,
                                    const std::string& workingDirectory) {
      launches_.push_back({argv, workingDirectory});
    };
    services.language = sepic::Language::English;
    TForm1 form(std::move(services));
    QCOMPARE(form.windowTitle(), QString("SEPIC parameter calculation"));
    QCOMPARE(form.Button1->text(), QString("OK"));
    QCOMPARE(form.Label(1)->text(), QString("Vin_min (V)"));
    QCOMPARE(form.Label(7)->text(), QString("RL1 (Ohm)"));
    QCOMPARE(form.Label(13)->text(), QString("F (Hz)"));
    QCOMPARE(form.Edit(6)->toolTip(), QString("Maximum SEPIC output current (A)"));
    for (std::size_t i = 1; i <= sepic::kInputCount; ++i) {
      QCOMPARE(form.Label(i)->geometry().right() + 1 + sepic::kLabelGap, form.Edit(i)->geometry().left());
      // The longer English labels still clear every field.
      for (const QLineEdit* edit : form.Edits())
        QVERIFY(!form.Label(i)->geometry().intersects(edit->geometry()));
    }

    form.Button1->click();
    QCOMPARE(boxes_.boxes.back().text, QString("Created file ") + QString::fromStdString(ReportPath()));
    QVERIFY(sepic::ReadBytes(ReportPath()) == sepic::ReadBytes(SEPIC_TEST_DATA_DIR "/default-report-en.txt"));
    form.Edit(1)->setText("0");
    form.Button1->click();
    QCOMPARE(boxes_.boxes.back().text, QString("Floating point division by zero."));
    QCOMPARE(launches_.size(), std::size_t{1});
  }
};

SEPIC_GUI_TEST_MAIN(MainWindowTest)

#include "MainWindowTest.moc"
