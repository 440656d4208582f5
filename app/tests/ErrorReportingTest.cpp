// The application title, the error box's full-stop rule, the exception guard and the
// real message boxes (closed by a timer, so nothing waits for a user).
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "app/ApplicationTitle.h"
#include "app/ExceptionGuard.h"
#include "app/MessageBoxes.h"
#include "app/tests/GuiTestSupport.h"
#include "platform/numeric/FloatingPointFault.h"

using sepic::RecordingMessageBoxes;

namespace {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
  Qt::TextFormat format = Qt::AutoText;
};

// Shows a box through `show` and, from inside its modal loop, records and dismisses it.
template <typename Show>
SeenBox ShowAndDismiss(Show show) {
  SeenBox seen;
  QTimer dismisser;
  QObject::connect(&dismisser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;  // not shown yet: try again on the next tick
    dismisser.stop();
    seen = {box->windowTitle(), box->text(), box->icon(), {}, box->isModal(), box->textFormat()};
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
    box->buttons().front()->click();
  });
  dismisser.start(10);
  show();
  return seen;
}

}  // namespace

class ErrorReportingTest : public QObject {
  Q_OBJECT

 private slots:
  void titleComesFromTheExecutableName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case") << "DESIGN.EXE"
                                << "Design";
    QTest::newRow("cut at the first dot") << "Design.Tool.exe"
                                          << "Design";
    QTest::newRow("lower case first") << "calc.tool.exe"
                                      << "calc";
    QTest::newRow("one letter") << "x.exe"
                                << "x";
    QTest::newRow("no extension") << "sepic"
                                  << "sepic";
    QTest::newRow("mixed") << "SEPIC-Cli"
                           << "Sepic-cli";
    QTest::newRow("leading dot") << ".hidden"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Cyrillic") << QString::fromUtf8("РАСЧЕТ.EXE") << QString::fromUtf8("Расчет");
    QTest::newRow("astral first") << QString::fromUtf8("\U0001D400BC.bin")
                                  << QString::fromUtf8("\U0001D400bc");
  }

  void titleComesFromTheExecutableName() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(sepic::DeriveApplicationTitle(fileName), title);
  }

  void runningProgramsTitle() { QCOMPARE(sepic::ApplicationTitle(), QString("Errorreportingtest")); }

  void guardShowsWhatAnActionThrows_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero divide") << int(sepic::FaultKind::ZeroDivide) << "Floating point division by zero.";
    QTest::newRow("invalid") << int(sepic::FaultKind::Invalid) << "Invalid floating point operation.";
    QTest::newRow("overflow") << int(sepic::FaultKind::Overflow) << "Floating point overflow.";
    QTest::newRow("infeasible")
        << int(sepic::FaultKind::Infeasible)
        << QString::fromUtf8(
               "Потери не оставляют схеме решения при напряжении источника Vin_min: Ai_min "
               "вне допустимых пределов. Уменьшите сопротивления RL1, RL2, Rsw, Rcp, "
               "падение Vd или ток Iout либо повысьте Vin_min.");
  }

  void guardShowsWhatAnActionThrows() {
    QFETCH(int, fault);
    QFETCH(QString, shown);
    RecordingMessageBoxes boxes;
    const bool completed = sepic::RunGuarded(boxes, sepic::Language::Russian, [&] {
      throw sepic::FloatingPointFault(static_cast<sepic::FaultKind>(fault), "Ai_min");
    });
    QVERIFY(!completed);
    QCOMPARE(boxes.boxes.size(), std::size_t{1});
    QVERIFY(boxes.boxes[0].kind == RecordingMessageBoxes::Kind::Error);
    QCOMPARE(boxes.boxes[0].title, sepic::ApplicationTitle());
    QCOMPARE(boxes.boxes[0].text, shown);
  }

  void guardShowsOtherExceptions() {
    RecordingMessageBoxes boxes;
    QVERIFY(!sepic::RunGuarded(boxes, sepic::Language::Russian, [] { throw std::runtime_error("Stop!"); }));
    QVERIFY(
        !sepic::RunGuarded(boxes, sepic::Language::Russian, [] { throw std::runtime_error("Нет файла"); }));
    QVERIFY(!sepic::RunGuarded(boxes, sepic::Language::Russian, [] { throw 42; }));
    QCOMPARE(boxes.boxes.size(), std::size_t{3});
    QCOMPARE(boxes.boxes[0].text, QString("Stop!"));
    QCOMPARE(boxes.boxes[1].text, QString::fromUtf8("Нет файла."));
    QCOMPARE(boxes.boxes[2].text, QString());
    for (const auto& box : boxes.boxes) QCOMPARE(box.title, sepic::ApplicationTitle());
  }

  void guardLetsANormalActionThrough() {
    RecordingMessageBoxes boxes;
    int runs = 0;
    QVERIFY(sepic::RunGuarded(boxes, sepic::Language::Russian, [&] { ++runs; }));
    QCOMPARE(runs, 1);
    QVERIFY(boxes.boxes.empty());
  }

  // Qt's Russian translation is in place, so Qt's own texts (context menus, standard
  // buttons) read as the window does. Its "OK" stays in Latin letters.
  void qtSpeaksRussian() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QString("OK"));
  }

  // The real boxes: the error box with the error icon, the notice without, each with
  // one OK button, modal, the text shown as written.
  void realBoxesHaveTheirIconAndOneButton() {
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");

    const SeenBox error = ShowAndDismiss([] {
      sepic::ShowErrorBox(sepic::QtMessageBoxes(), sepic::ApplicationTitleUtf8(), "Floating point overflow");
    });
    QCOMPARE(error.title, sepic::ApplicationTitle());
    QCOMPARE(error.text, QString("Floating point overflow."));
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.buttons, QStringList{ok});
    QVERIFY(error.modal);
    QCOMPARE(error.format, Qt::PlainText);

    const SeenBox notice =
        ShowAndDismiss([] { sepic::QtMessageBoxes().ShowNotice("Sepic", "Сформирован файл <b>/tmp/x</b>"); });
    QCOMPARE(notice.title, QString("Sepic"));
    QCOMPARE(notice.text, QString::fromUtf8("Сформирован файл <b>/tmp/x</b>"));
    QCOMPARE(notice.icon, QMessageBox::NoIcon);
    QCOMPARE(notice.format, Qt::PlainText);
    QCOMPARE(notice.buttons, QStringList{ok});
  }
};

SEPIC_GUI_TEST_MAIN(ErrorReportingTest)

#include "ErrorReportingTest.moc"
