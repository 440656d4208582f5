// The window under a locale with a decimal comma. QApplication calls
// setlocale(LC_ALL, ""), so the C library's own numeric conversions use the comma
// here; the report must still parse the fields' texts and follow only the separator
// read from the locale (at start-up and on a locale change).
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/Unit1.h"
#include "app/tests/GuiTestSupport.h"
#include "tests/ScratchDirectory.h"

using sepic::RecordingMessageBoxes;

namespace {

constexpr char kCommaLocale[] = "ru_RU.UTF-8";
// What PrepareApplication read at start-up, before any test changed the locale.
char16_t separator_at_start_up = 0;

bool CommaLocaleInstalled() {
  const locale_t locale = newlocale(LC_ALL_MASK, kCommaLocale, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

std::string WithCommas(std::string report) {
  std::replace(report.begin(), report.end(), '.', ',');
  return report;
}

void ChangeLocale(const char* name) {
  ::setenv("LC_ALL", name, 1);
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(qApp, &change);
}

}  // namespace

class CommaLocaleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<sepic::ScratchDirectory> directory_;
  RecordingMessageBoxes boxes_;
  std::unique_ptr<sepic::TForm1> form_;

  std::string RunCommand() {
    form_->Button1->click();
    return sepic::ReadBytes(directory_->WithSeparator() + "sepic.txt");
  }

 private slots:
  void init() {
    if (!CommaLocaleInstalled())
      QSKIP("ru_RU.UTF-8 is not installed (localedef -i ru_RU -f UTF-8 ru_RU.UTF-8)");
    ChangeLocale(kCommaLocale);
    directory_ = std::make_unique<sepic::ScratchDirectory>();
    sepic::WindowServices services;
    services.messageBoxes = &boxes_;
    services.executableDirectory = directory_->WithSeparator();
    services.launchProgram = [](const std::vector<std::string>&, const std::string&) {};
    form_ = std::make_unique<sepic::TForm1>(std::move(services));
  }

  void cleanup() {
    form_.reset();
    directory_.reset();
  }

  // The situation the report must withstand: the C library itself reads "12.5" as 12.
  void cLibraryUsesTheComma() {
    QCOMPARE(std::localeconv()->decimal_point, ",");
    QCOMPARE(std::strtod("12.5", nullptr), 12.0);
  }

  void startUpReadTheCommaAndTheReportUsesIt() {
    QCOMPARE(separator_at_start_up, u',');
    QCOMPARE(sepic::SepicApplication::DecimalSeparator(), u',');
    QVERIFY(RunCommand() == WithCommas(sepic::DefaultReport()));
    QVERIFY(boxes_.boxes.back().kind == RecordingMessageBoxes::Kind::Notice);
  }

  void localeChangeRereadsTheSeparator() {
    ChangeLocale("C");
    QCOMPARE(sepic::SepicApplication::DecimalSeparator(), u'.');
    QCOMPARE(std::localeconv()->decimal_point, ",");  // the C library still has the comma
    QVERIFY(RunCommand() == sepic::DefaultReport());

    ChangeLocale(kCommaLocale);
    QCOMPARE(sepic::SepicApplication::DecimalSeparator(), u',');
    QVERIFY(RunCommand() == WithCommas(sepic::DefaultReport()));
  }

  // A locale can be made to hold anything as its decimal point: one that would corrupt
  // the numbers ("12E5" reading as 12e5) is refused as --decimal-separator refuses it,
  // and the report uses the point.
  void refusedLocaleSeparatorFallsBackToThePoint() {
    sepic::ScratchDirectory locales;
    const std::string source = locales.WithSeparator() + "e_TEST";
    const std::string make =
        "sed '/^LC_NUMERIC/,/^END LC_NUMERIC/c\\LC_NUMERIC\\ndecimal_point \"<U0045>\"\\n"
        "thousands_sep \"\"\\ngrouping -1\\nEND LC_NUMERIC' /usr/share/i18n/locales/C >'" +
        source + "' && localedef -f UTF-8 -i '" + source + "' '" + source + ".UTF-8'";
    if (std::system(make.c_str()) != 0) QSKIP("localedef could not make a test locale");
    ::setenv("LOCPATH", locales.path().c_str(), 1);
    ChangeLocale("e_TEST.UTF-8");
    const char16_t separator = sepic::SepicApplication::DecimalSeparator();
    const std::string report = RunCommand();
    ::unsetenv("LOCPATH");
    ChangeLocale(kCommaLocale);
    QCOMPARE(separator, u'.');
    QVERIFY(report == sepic::DefaultReport());
  }

  // A comma typed as the decimal point means the same as a full stop.
  void commaInAFieldIsTheDecimalPoint() {
    form_->Edit(2)->setText("12,5");
    form_->Edit(5)->setText("0,01");
    QVERIFY(RunCommand() == WithCommas(sepic::DefaultReport()));
  }
};

// With LOCPATH set, the C library's newlocale keeps the search path it built: its own
// allocation, not this program's, which the leak checker of sanitized builds must not
// count (the hook is read by the sanitizer runtime only).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}

int main(int argc, char** argv) {
  // Before the application object exists, whose constructor calls setlocale(LC_ALL, "").
  if (CommaLocaleInstalled()) ::setenv("LC_ALL", kCommaLocale, 1);
  RecordingMessageBoxes safetyNetBoxes;
  sepic::SepicApplication application(argc, argv, safetyNetBoxes);
  sepic::PrepareApplication(application);
  separator_at_start_up = sepic::SepicApplication::DecimalSeparator();
  CommaLocaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "CommaLocaleTest.moc"
